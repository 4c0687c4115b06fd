/*
 * Names the stored properties of the smooth path, its waypoints and the cart, and registers these
 * types together with their abstract base, SplinePath. Cart values written by reflection go
 * through its validating setters.
 */
#include "engine/world/paths/PathTypes.h"

#include "engine/lang/Registry.h"
#include "engine/world/paths/PathCart.h"
#include "engine/world/paths/SmoothPath.h"
#include "engine/world/paths/SplinePath.h"

namespace Engine {

void SmoothPath::Waypoint::Reflect(TypeBuilder<Waypoint>& builder) {
    builder.Field("position", &Waypoint::position);
    builder.Field("roll", &Waypoint::roll);
}

void SmoothPath::Reflect(TypeBuilder<SmoothPath>& builder) {
    // The list is exposed as a whole: writing it replaces all waypoints through SetWaypoints, not
    // one at a time.
    builder.Property("waypoints", &SmoothPath::waypoints, &SmoothPath::SetWaypoints).Stored();
}

void PathCart::Reflect(TypeBuilder<PathCart>& builder) {
    builder.Property("path", &PathCart::path, &PathCart::SetPath).Stored();
    builder.Property("position", &PathCart::position, &PathCart::SetPosition).Stored();
    builder.Property("speed", &PathCart::speed, &PathCart::SetSpeed).Stored();
}

void RegisterPathTypes(Registry& registry) {
    registry.Class<SplinePath>();
    registry.Class<SmoothPath>();
    registry.Struct<SmoothPath::Waypoint>();
    registry.Class<PathCart>();
}

} // namespace Engine
