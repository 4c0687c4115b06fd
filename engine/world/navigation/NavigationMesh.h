#pragma once
// The navigation mesh: the ground of every enabled navigation surface, with the queries game code
// asks of it (nearest mesh point within a radius, paths). Surfaces and obstacles enter it while they
// are enabled on active objects. Every change of the set of surfaces moves Version() on, which tells
// agents to find their place again.
//
// Surfaces stand side by side: a path stays on the surface it starts on. Areas are not authored:
// all ground is area 0, so a query finds it when its area mask holds bit 0 (AllAreas does).
// Obstacles are recorded while enabled; carving them out of the ground is not done, so paths and
// agents ignore them. Main thread only.

#include <cstdint>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/world/navigation/NavigationGraph.h"
#include "engine/world/navigation/NavigationHit.h"
#include "engine/world/navigation/NavigationPath.h"

namespace Engine {

class NavigationAgent;
class NavigationObstacle;
class NavigationSurface;

/// The navigation mesh's queries (see the top of this header).
class NavigationMesh {
public:
    /// The area mask of every area.
    static constexpr std::int32_t AllAreas = -1;
    /// How far from the mesh a path's start may lie (CalculatePath) and an agent may stand to be
    /// placed on it: the nearest mesh point within this distance is taken.
    static constexpr float kPlacementReach = 2.0f;

    /// The mesh point nearest `sourcePosition` within `maxDistance` (inclusive) in the areas of
    /// `areaMask`: true and `hit` filled, or false and `hit` without a hit (NavigationHit).
    /// A non-finite position or a negative or non-finite distance gives no hit.
    static bool SamplePosition(const Vector3& sourcePosition, NavigationHit& hit, float maxDistance, std::int32_t areaMask);

    /// The path from the mesh point nearest `sourcePosition` (within kPlacementReach) towards
    /// `targetPosition`: Complete or Partial, true; Invalid with no corners, false, when the source
    /// is off the mesh, a position is not finite or the mask excludes the ground.
    static bool CalculatePath(const Vector3& sourcePosition, const Vector3& targetPosition, std::int32_t areaMask, NavigationPath& path);

    /// The enabled surfaces, in the order they were enabled.
    static std::vector<Ref<NavigationSurface>> Surfaces();
    /// The enabled obstacles, in the order they were enabled.
    static std::vector<Ref<NavigationObstacle>> Obstacles();
    /// Moves on whenever a surface joins, leaves or changes its ground.
    static std::uint64_t Version() { return version_; }

private:
    friend class NavigationAgent;
    friend class NavigationObstacle;
    friend class NavigationSurface;

    /// A point on one surface's ground.
    struct Place {
        Ref<NavigationSurface> surface;
        Detail::NavigationGraph::Location location;
        explicit operator bool() const { return static_cast<bool>(location); }
    };
    /// The nearest ground point within `reach` over all surfaces.
    static Place Locate(const Vector3& point, float reach);

    static void AddSurface(NavigationSurface& surface);
    static void RemoveSurface(NavigationSurface& surface);
    static void SurfaceChanged() { ++version_; }
    static void AddObstacle(NavigationObstacle& obstacle);
    static void RemoveObstacle(NavigationObstacle& obstacle);

    static inline std::uint64_t version_ = 1;
};

} // namespace Engine
