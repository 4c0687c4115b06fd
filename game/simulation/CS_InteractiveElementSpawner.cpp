/*
 * Runs a countdown in FrameStep that, once it is out and there is room, has Spawn copy a random
 * template, place the copy and list its kind. CreationStep and DestructionStep keep instance_ on
 * one live spawner, and CS_InteractiveObject goes through it to RemoveFromList when an object
 * disappears. ObjectsOnScreen links the two sides: Spawn adds to it, RemoveFromList takes from it,
 * and its size holds back the next spawn. Initialise has to supply idleManager before the
 * countdown moves at all.
 */
#include "game/simulation/CS_InteractiveElementSpawner.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/lang/Registry.h"
#include "engine/log/Logger.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneObjectTemplate.h"
#include "game/simulation/CS_InteractiveObject.h"
#include "game/simulation/CS_SpawnableAreas.h"
#include "game/simulation/IdleGameManager.h"

namespace Game {

namespace {

constexpr const char* kLogCategory = "Game.CS_InteractiveElementSpawner";

} // namespace

void CS_InteractiveElementSpawner::Reflect(Engine::TypeBuilder<CS_InteractiveElementSpawner>& builder) {
    builder.Field("RubbishArea", &CS_InteractiveElementSpawner::RubbishArea);
    builder.Field("PigeonArea", &CS_InteractiveElementSpawner::PigeonArea);
    builder.Field("SpillageArea", &CS_InteractiveElementSpawner::SpillageArea);
    builder.Field("BagArea", &CS_InteractiveElementSpawner::BagArea);
    builder.Field("ObjectParent", &CS_InteractiveElementSpawner::ObjectParent);
    builder.Field("ObjectArchetypes", &CS_InteractiveElementSpawner::ObjectArchetypes);
    builder.Field("iMaxOfflineMinutes", &CS_InteractiveElementSpawner::iMaxOfflineMinutes);
}

void CS_InteractiveElementSpawner::CreationStep() {
    Engine::Behaviour::CreationStep();
    // A second spawner takes its whole scene object with it, not just the component, and leaves
    // instance_ with the first.
    if (instance_ && instance_ != Engine::Ref<CS_InteractiveElementSpawner>(this)) {
        Engine::Object::Destroy(sceneObject());
        return;
    }
    instance_ = Engine::Ref<CS_InteractiveElementSpawner>(this);
}

void CS_InteractiveElementSpawner::DestructionStep() {
    // The comparison matters for a rejected duplicate: its destruction must not clear the
    // reference to the spawner that stays.
    if (instance_ == Engine::Ref<CS_InteractiveElementSpawner>(this)) instance_ = {};
    Engine::Behaviour::DestructionStep();
}

Engine::Routine CS_InteractiveElementSpawner::FirstFrameStep() {
    fTimer = c_fInitialTime;
    return Engine::Behaviour::FirstFrameStep();
}

void CS_InteractiveElementSpawner::Initialise(const Engine::Ref<IdleGameManager>& manager) {
    idleManager = manager;
    if (isActiveAndEnabled()) ObjectsOnScreen.clear();
}

void CS_InteractiveElementSpawner::RemoveFromList(ObjectType type) {
    // Entries are kinds, not objects, so with two pigeons listed it does not matter which entry
    // goes; the count per kind is what stays right.
    const auto found = std::find(ObjectsOnScreen.begin(), ObjectsOnScreen.end(), type);
    if (found != ObjectsOnScreen.end()) ObjectsOnScreen.erase(found);
}

void CS_InteractiveElementSpawner::ResetTimer(ObjectType) { fTimer = c_fMaxTime; }

Engine::Vector3 CS_InteractiveElementSpawner::GetRandomRotationEuler() {
    return Engine::Vector3(0.0f, static_cast<float>(Engine::Random::Range(0, 360)), 0.0f);
}

Engine::Ref<CS_SpawnableAreas> CS_InteractiveElementSpawner::AreaOf(ObjectType type) const {
    switch (type) {
        case ObjectType::UNATTENDEDBAG:
            return BagArea;
        case ObjectType::LEAKYPIPE:
        case ObjectType::SPILAGE:
            return SpillageArea;
        case ObjectType::PIGEON:
            return PigeonArea;
        default:
            return RubbishArea;
    }
}

void CS_InteractiveElementSpawner::FrameStep() {
    // Without a manager the timer stands still too, so the first wait is counted from the time
    // Initialise has run.
    if (!idleManager) return;
    fTimer -= Engine::Time::deltaTime();
    // The size is cast to a signed number so that a limit of 0 or below stops spawning; compared
    // as unsigned, -1 would become a huge limit.
    if (fTimer <= 0.0f && static_cast<std::int32_t>(ObjectsOnScreen.size()) < iMaxOfflineMinutes) Spawn();
}

void CS_InteractiveElementSpawner::Spawn() {
    // Restarted first: a spawn that is skipped (or fails) waits for the next turn like any other.
    fTimer = c_fMaxTime;
    const auto skip = [this](const std::string& why) {
        Engine::Logger::Default().Log(Engine::LogType::Warning, kLogCategory, "No ambient object spawned: " + why, this);
    };
    if (ObjectArchetypes.empty()) return skip("CS_InteractiveElementSpawner.ObjectArchetypes is empty");
    // The upper bound is left out: three templates give 0, 1 or 2. The empty check above has to
    // come first, as an empty list has no index to draw.
    const auto index = static_cast<std::size_t>(Engine::Random::Range(0, static_cast<std::int32_t>(ObjectArchetypes.size())));
    const Engine::Ref<Engine::SceneObjectTemplate>& archetype = ObjectArchetypes[index];
    if (!archetype) return skip("CS_InteractiveElementSpawner.ObjectArchetypes[" + std::to_string(index) + "] is not set");

    // The kind is known from the component on the copy, so the copy is made before its area can be
    // chosen, and each failure below has to destroy it.
    const Engine::Ref<Engine::SceneObject> spawned = Engine::Resources::Instantiate(archetype, ObjectParent);
    const Engine::Ref<CS_InteractiveObject> object = spawned->GetComponent<CS_InteractiveObject>();
    if (!object) {
        Engine::Object::DestroyImmediate(spawned);
        return skip("the template " + archetype->name() + " carries no CS_InteractiveObject on its root");
    }
    const Engine::Ref<CS_SpawnableAreas> area = AreaOf(object->objectType);
    const std::optional<Engine::Vector3> point = area ? area->GetRandomPointInArea() : std::nullopt;
    if (!point) {
        // Read before the copy is destroyed, because object lives on that copy.
        const std::string kind = Game::ToString(object->objectType);
        Engine::Object::DestroyImmediate(spawned);
        return skip(area ? "no point found in the area of " + kind : "no area is set for " + kind);
    }
    spawned->transform()->SetPositionAndRotation(*point, Engine::Quaternion::Euler(GetRandomRotationEuler()));
    // Listed last, so a skipped spawn does not use up a place on screen.
    ObjectsOnScreen.push_back(object->objectType);
}

} // namespace Game
