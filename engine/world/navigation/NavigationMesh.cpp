/*
 * Keeps one shared list of enabled surfaces and one of enabled obstacles, and answers point and
 * path queries from the surfaces. Both queries check their input, then have Locate ask each live
 * surface's graph for its nearest point and keep the closest. A path is then searched in that one
 * surface's graph alone. Surfaces and obstacles join and leave through the Add and Remove methods,
 * which their enable and disable steps call.
 */
#include "engine/world/navigation/NavigationMesh.h"

#include <algorithm>
#include <cmath>

#include "engine/world/navigation/NavigationObstacle.h"
#include "engine/world/navigation/NavigationSurface.h"

namespace Engine {

namespace {

// Refs only: the engine owns the components. Entries whose objects were dropped without their
// disable step (an engine reset) read as dead and are skipped and pruned.
std::vector<Ref<NavigationSurface>>& SurfaceList() {
    // Built on the first call, so a caller that runs during static initialisation still finds a
    // constructed list.
    static std::vector<Ref<NavigationSurface>> surfaces;
    return surfaces;
}
std::vector<Ref<NavigationObstacle>>& ObstacleList() {
    static std::vector<Ref<NavigationObstacle>> obstacles;
    return obstacles;
}

template <typename T>
std::vector<Ref<T>> Live(std::vector<Ref<T>>& list) {
    // Dead entries leave the shared list itself, but the caller gets a copy, so adding or removing
    // a component while looping over the result does not invalidate the loop.
    std::erase_if(list, [](const Ref<T>& entry) { return !entry; });
    return list;
}

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
// AllAreas (-1) has every bit set and passes; masks of 0 or 2 fail.
bool HoldsGround(std::int32_t areaMask) { return (areaMask & 1) != 0; }

} // namespace

NavigationMesh::Place NavigationMesh::Locate(const Vector3& point, float reach) {
    Place best;
    for (const Ref<NavigationSurface>& surface : Live(SurfaceList())) {
        const Detail::NavigationGraph::Location found = surface->Graph().Nearest(point, reach);
        // Distances of 1.5 and then 0.5 leave the second surface; on a tie the strict comparison
        // keeps the one enabled first.
        if (found && (!best || found.distance < best.location.distance)) {
            best.surface = surface;
            best.location = found;
        }
    }
    return best;
}

bool NavigationMesh::SamplePosition(const Vector3& sourcePosition, NavigationHit& hit, float maxDistance, std::int32_t areaMask) {
    // Reset before the checks, so an early return leaves no earlier answer in a reused `hit`.
    hit = NavigationHit{};
    if (!HoldsGround(areaMask) || !Finite(sourcePosition) || !std::isfinite(maxDistance) || maxDistance < 0) return false;
    const Place place = Locate(sourcePosition, maxDistance);
    if (!place) return false;
    hit.hit = true;
    hit.position = place.location.position;
    hit.distance = place.location.distance;
    return true;
}

bool NavigationMesh::CalculatePath(const Vector3& sourcePosition, const Vector3& targetPosition, std::int32_t areaMask,
                                   NavigationPath& path) {
    path = NavigationPath{};
    if (!HoldsGround(areaMask) || !Finite(sourcePosition) || !Finite(targetPosition)) return false;
    const Place start = Locate(sourcePosition, kPlacementReach);
    if (!start) return false;
    bool reached = false;
    // Only the start is held to kPlacementReach; the target goes to the graph as given.
    path.corners = start.surface->Graph().FindPath(start.location, targetPosition, reached);
    if (path.corners.empty()) return false;
    path.status = reached ? NavigationPathStatus::Complete : NavigationPathStatus::Partial;
    return true;
}

std::vector<Ref<NavigationSurface>> NavigationMesh::Surfaces() { return Live(SurfaceList()); }
std::vector<Ref<NavigationObstacle>> NavigationMesh::Obstacles() { return Live(ObstacleList()); }

void NavigationMesh::AddSurface(NavigationSurface& surface) {
    SurfaceList().push_back(Ref<NavigationSurface>(&surface));
    ++version_;
}

void NavigationMesh::RemoveSurface(NavigationSurface& surface) {
    const Ref<NavigationSurface> entry(&surface);
    std::erase(SurfaceList(), entry);
    ++version_;
}

void NavigationMesh::AddObstacle(NavigationObstacle& obstacle) { ObstacleList().push_back(Ref<NavigationObstacle>(&obstacle)); }

void NavigationMesh::RemoveObstacle(NavigationObstacle& obstacle) { std::erase(ObstacleList(), Ref<NavigationObstacle>(&obstacle)); }

} // namespace Engine
