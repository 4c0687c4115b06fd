/*
 * Turns the children of a scene object into the waypoints of the smooth path on that same object,
 * and registers the accuracy setting and the conversion by name.
 */
#include "game/simulation/SplinePathConvertor.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/lang/Exception.h"
#include "engine/lang/Registry.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/world/paths/SmoothPath.h"

namespace Game {

void SplinePathConvertor::Reflect(Engine::TypeBuilder<SplinePathConvertor>& builder) {
    builder.Field("PathAccuracy", &SplinePathConvertor::PathAccuracy);
    builder.Method("ConvertPointsToPath", &SplinePathConvertor::ConvertPointsToPath);
}

void SplinePathConvertor::ConvertPointsToPath() {
    const Engine::Ref<Engine::SmoothPath> path = sceneObject()->GetComponent<Engine::SmoothPath>();
    if (!path) return;
    // Checked before the divisions below, since 0 would divide by zero.
    if (PathAccuracy < 1)
        throw Engine::InvalidOperationException("SplinePathConvertor.PathAccuracy is " + std::to_string(PathAccuracy) +
                                                ", it takes every PathAccuracy-th child and must be at least 1");
    const std::int32_t n = transform()->childCount();
    const std::int32_t k = PathAccuracy;
    std::vector<Engine::SmoothPath::Waypoint> waypoints;
    // Without this guard, no children and k = 2 would give a count of 1 and ask for child -1.
    if (n > 0) {
        // For k = 1 both remainders are 0, so the count is n; comparing with a plain 1 would add a
        // waypoint.
        const std::int32_t count = n / k + (n % k == 1 % k ? 0 : 1);
        waypoints.reserve(static_cast<std::size_t>(count));
        for (std::int32_t i = 0; i < count; ++i) {
            // With n = 6 and k = 3 the count is 3 and the children are 0, 3 and 5, the last
            // clamped from 6.
            const std::int32_t child = std::min(k * i, n - 1);
            waypoints.push_back({transform()->GetChild(child)->localPosition(), 0.0f});
        }
    }
    path->SetWaypoints(std::move(waypoints));
}

} // namespace Game
