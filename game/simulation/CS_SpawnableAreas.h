#pragma once
// An authored area where ambient objects may appear: the union of its colliders. A point is drawn
// by choosing one collider uniformly and a point uniformly in its bounding box until the point lies
// inside the collider; while the arrivals section is locked only points at x >= 0 (the departures
// half) are taken. Every draw is bounded: a collider that encloses little of its box (or a disabled
// one, whose box is empty) and an area wholly on the locked side answer no point after
// kMaxAttempts tries, and the caller skips the spawn.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/lang/Reflected.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace Engine {
class Collider;
} // namespace Engine

namespace Game {

/// A spawn area (see the top of this header).
class CS_SpawnableAreas : public Engine::Behaviour {
    ENGINE_COMPONENT(CS_SpawnableAreas, Engine::Behaviour)
    static void Reflect(Engine::TypeBuilder<CS_SpawnableAreas>& builder);

public:
    /// Tries of each draw (a collider for the area, a point for a collider) before giving up.
    static constexpr std::int32_t kMaxAttempts = 32;

    /// The colliders that make up the area.
    std::vector<Engine::Ref<Engine::Collider>> colliders;

    /// A point of the area, at x >= 0 while the arrivals section is locked; none after kMaxAttempts.
    std::optional<Engine::Vector3> GetRandomPointInArea() const;
    /// A point inside the collider; none for an empty collider or after kMaxAttempts.
    static std::optional<Engine::Vector3> GetRandomPointInCollider(const Engine::Ref<Engine::Collider>& collider);
};

} // namespace Game
