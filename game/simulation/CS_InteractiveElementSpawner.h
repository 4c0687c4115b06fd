#pragma once
// The scene's one spawner of ambient objects. Once the game idle manager has initialised it, it
// spawns the first object c_fInitialTime seconds after it started and then one every c_fMaxTime
// seconds while fewer than iMaxOfflineMinutes objects are on screen; while the screen is full the
// timer runs on below 0, so the next object comes on the first frame a place is free.
//
// A spawn picks a template of ObjectArchetypes uniformly, makes it under ObjectParent, places it at
// a random point of the area of its kind (UNATTENDEDBAG: BagArea; LEAKYPIPE and SPILAGE:
// SpillageArea; PIGEON: PigeonArea; any other: RubbishArea), turned about the vertical axis by a
// whole number of degrees, and lists its kind in ObjectsOnScreen. A template without a
// CS_InteractiveObject, or an area that gives no point (none set, or no point found in bounded
// tries), skips that spawn: the copy is destroyed, the skip logged and the timer restarted.

#include <cstdint>
#include <vector>

#include "engine/lang/Reflected.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "game/simulation/GameEnumerations.h"

namespace Engine {
class SceneObjectTemplate;
class Transform;
} // namespace Engine

namespace Game {

class CS_SpawnableAreas;
class IdleGameManager;

/// The ambient object spawner (see the top of this header).
class CS_InteractiveElementSpawner : public Engine::Behaviour {
    ENGINE_COMPONENT(CS_InteractiveElementSpawner, Engine::Behaviour)
    static void Reflect(Engine::TypeBuilder<CS_InteractiveElementSpawner>& builder);

public:
    /// Seconds between spawns, and before the first.
    static constexpr float c_fMaxTime = 60.0f;
    static constexpr float c_fInitialTime = 120.0f;

    /// The one spawner; empty before one was created or after it was destroyed.
    static Engine::Ref<CS_InteractiveElementSpawner> Instance() { return instance_; }

    /// Where each kind may appear.
    Engine::Ref<CS_SpawnableAreas> RubbishArea;
    Engine::Ref<CS_SpawnableAreas> PigeonArea;
    Engine::Ref<CS_SpawnableAreas> SpillageArea;
    Engine::Ref<CS_SpawnableAreas> BagArea;
    /// Parent of spawned objects.
    Engine::Ref<Engine::Transform> ObjectParent;
    /// The kinds that can appear (templates whose root carries a CS_InteractiveObject).
    std::vector<Engine::Ref<Engine::SceneObjectTemplate>> ObjectArchetypes;
    /// Most objects on screen at once (so named).
    std::int32_t iMaxOfflineMinutes = 10;
    /// One entry per object on screen.
    std::vector<ObjectType> ObjectsOnScreen;
    /// Time left to the next spawn.
    float fTimer = 0.0f;
    /// Set by Initialise; nothing spawns without it.
    Engine::Ref<IdleGameManager> idleManager;

    /// Stores the manager and, when the spawner is active and enabled, empties ObjectsOnScreen.
    void Initialise(const Engine::Ref<IdleGameManager>& manager);
    /// Removes one entry of that kind, if there is one.
    void RemoveFromList(ObjectType type);
    /// fTimer = c_fMaxTime (not used by the game).
    void ResetTimer(ObjectType type);
    /// (0, a whole number from 0 to 359, 0).
    static Engine::Vector3 GetRandomRotationEuler();
    /// The area of a kind (see the top of this header).
    Engine::Ref<CS_SpawnableAreas> AreaOf(ObjectType type) const;

protected:
    void CreationStep() override;
    Engine::Routine FirstFrameStep() override;
    void FrameStep() override;
    void DestructionStep() override;

private:
    void Spawn();
    static inline Engine::Ref<CS_InteractiveElementSpawner> instance_;
};

} // namespace Game
