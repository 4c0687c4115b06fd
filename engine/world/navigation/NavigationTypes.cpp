/*
 * Describes the navigation types to the reflection system and registers them. Each Reflect ties
 * names to members, and RegisterNavigationTypes hands the types to the registry. The triangle and
 * the surface expose plain fields, while the agent and the obstacle expose getter and setter
 * pairs, so a value written through those properties passes through the same setter that code
 * would call.
 */
#include "engine/world/navigation/NavigationTypes.h"

#include "engine/lang/Registry.h"
#include "engine/world/navigation/NavigationAgent.h"
#include "engine/world/navigation/NavigationObstacle.h"
#include "engine/world/navigation/NavigationPath.h"
#include "engine/world/navigation/NavigationSurface.h"
#include "engine/world/navigation/NavigationTriangle.h"

namespace Engine {

void NavigationTriangle::Reflect(TypeBuilder<NavigationTriangle>& builder) {
    builder.Field("a", &NavigationTriangle::a);
    builder.Field("b", &NavigationTriangle::b);
    builder.Field("c", &NavigationTriangle::c);
}

void NavigationSurface::Reflect(TypeBuilder<NavigationSurface>& builder) {
    // Bound straight to the private vector, so no setter of the surface runs when the field itself
    // is written.
    builder.Field("triangles", &NavigationSurface::triangles_).Private().Stored();
}

void NavigationAgent::Reflect(TypeBuilder<NavigationAgent>& builder) {
    // Each name here is paired with accessors, not with the stored member; a rule added to a
    // setter therefore also applies to values written by reflection.
    builder.Property("speed", &NavigationAgent::speed, &NavigationAgent::SetSpeed).Stored();
    builder.Property("acceleration", &NavigationAgent::acceleration, &NavigationAgent::SetAcceleration).Stored();
    builder.Property("stoppingDistance", &NavigationAgent::stoppingDistance, &NavigationAgent::SetStoppingDistance).Stored();
    builder.Property("autoBraking", &NavigationAgent::autoBraking, &NavigationAgent::SetAutoBraking).Stored();
}

void NavigationObstacle::Reflect(TypeBuilder<NavigationObstacle>& builder) {
    builder.Property("shape", &NavigationObstacle::shape, &NavigationObstacle::SetShape).Stored();
    builder.Property("center", &NavigationObstacle::center, &NavigationObstacle::SetCenter).Stored();
    builder.Property("size", &NavigationObstacle::size, &NavigationObstacle::SetSize).Stored();
    builder.Property("carve", &NavigationObstacle::carve, &NavigationObstacle::SetCarve).Stored();
}

// The enums are registered with their enumerator names, so a new enumerator has to be added to the
// list here as well.
void RegisterNavigationTypes(Registry& registry) {
    registry.Struct<NavigationTriangle>();
    registry.Enum<NavigationPathStatus>(ENGINE_ENUM_NAMES(Complete, Partial, Invalid));
    registry.Enum<NavigationObstacleShape>(ENGINE_ENUM_NAMES(Capsule, Box));
    registry.Class<NavigationSurface>();
    registry.Class<NavigationAgent>();
    registry.Class<NavigationObstacle>();
}

} // namespace Engine
