#pragma once
// Ray casts against the colliders of the physics world, and its settings.
//
// The world keeps each collider's shape as of its last synchronisation: when the collider enters
// (enabled on an active object), when its own shape changes, at every physics step, on
// SyncTransforms() and, while autoSyncTransforms() is true (the default), before every query. A
// synchronisation compares each collider's transform chain (local values up to the root, and the
// object's layer) with the one it saw last and refreshes only what changed; the broad phase
// (BoundingVolumeTree) then leads a ray to the few colliders it can meet.
//
// Casts are exact for boxes, spheres and capsules; a ray that starts inside a collider does not hit
// it. A layer mask keeps colliders whose object's layer bit is set. Triggers are hit unless the
// query says Ignore, or says UseGlobal while queriesHitTriggers() is false. Hits at the same
// distance come in the order the colliders entered the world. Main thread only.

#include <cstdint>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/math/Ray.h"
#include "engine/world/physics/RaycastHit.h"

namespace Engine {

/// Whether a query hits triggers.
enum class QueryTriggerInteraction : std::int32_t { UseGlobal = 0, Ignore = 1, Collide = 2 };

/// Ray casts and physics settings (see the top of this header).
class Physics {
public:
    Physics() = delete;

    /// The layer that default casts leave out.
    static constexpr std::int32_t IgnoreRaycastLayer = 2;
    /// Every layer but "Ignore Raycast" (layer 2).
    static constexpr std::int32_t DefaultRaycastLayers = ~(1 << IgnoreRaycastLayer);
    static constexpr std::int32_t AllLayers = -1;

    /// The nearest hit along the ray within maxDistance.
    static bool Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance = Mathf::Infinity,
                        std::int32_t layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction queryTriggerInteraction = QueryTriggerInteraction::UseGlobal);
    /// Whether anything is hit.
    static bool Raycast(const Ray& ray, float maxDistance = Mathf::Infinity, std::int32_t layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction queryTriggerInteraction = QueryTriggerInteraction::UseGlobal);
    /// The nearest hit from origin along direction (normalised).
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hitInfo, float maxDistance = Mathf::Infinity,
                        std::int32_t layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction queryTriggerInteraction = QueryTriggerInteraction::UseGlobal);
    /// Every collider hit (its nearest point), nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Mathf::Infinity,
                                              std::int32_t layerMask = DefaultRaycastLayers,
                                              QueryTriggerInteraction queryTriggerInteraction = QueryTriggerInteraction::UseGlobal);

    /// Whether queries with UseGlobal hit triggers (true by default).
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool value);
    /// Whether every query first synchronises the world with the transforms (true by default).
    static bool autoSyncTransforms();
    static void SetAutoSyncTransforms(bool value);
    /// Synchronises the world with the transforms now.
    static void SyncTransforms();
    /// Back to the default settings (tests).
    static void ResetSettings();
};

} // namespace Engine
