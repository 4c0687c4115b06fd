#include "game/simulation/CS_SpawnableAreas.h"

#include "engine/lang/Registry.h"
#include "engine/math/Bounds.h"
#include "engine/math/Random.h"
#include "engine/object/SceneObject.h"
#include "engine/world/physics/Collider.h"
#include "game/simulation/CS_Gamemanager.h"

namespace Game {

void CS_SpawnableAreas::Reflect(Engine::TypeBuilder<CS_SpawnableAreas>& builder) {
    builder.Field("colliders", &CS_SpawnableAreas::colliders);
}

std::optional<Engine::Vector3> CS_SpawnableAreas::GetRandomPointInArea() const {
    if (colliders.empty()) return std::nullopt;
    const Engine::Ref<CS_Gamemanager> director = CS_Gamemanager::Instance();
    const bool departuresOnly = director && !director->LeftSectionUnlocked();
    for (std::int32_t attempt = 0; attempt < kMaxAttempts; ++attempt) {
        const auto index = static_cast<std::size_t>(Engine::Random::Range(0, static_cast<std::int32_t>(colliders.size())));
        const std::optional<Engine::Vector3> point = GetRandomPointInCollider(colliders[index]);
        if (point && (!departuresOnly || point->x >= 0.0f)) return point;
    }
    return std::nullopt;
}

std::optional<Engine::Vector3> CS_SpawnableAreas::GetRandomPointInCollider(const Engine::Ref<Engine::Collider>& collider) {
    // A collider out of the world has an empty box at the origin: nothing to draw from.
    if (!collider || !collider->enabled() || !collider->sceneObject()->activeInHierarchy()) return std::nullopt;
    const Engine::Bounds box = collider->bounds();
    const Engine::Vector3 low = box.min();
    const Engine::Vector3 high = box.max();
    for (std::int32_t attempt = 0; attempt < kMaxAttempts; ++attempt) {
        const Engine::Vector3 point(Engine::Random::Range(low.x, high.x), Engine::Random::Range(low.y, high.y),
                                    Engine::Random::Range(low.z, high.z));
        if (collider->ClosestPoint(point) == point) return point;
    }
    return std::nullopt;
}

} // namespace Game
