/*
 * Describes the fields of the two camera-fitting components to the type builder and registers both
 * classes. The strings are the field names the registry sees.
 */
#include "engine/lang/Registry.h"
#include "engine/world/camera/Camera.h"
#include "framework/services/ServicesTypeLists.h"
#include "framework/services/geometry/HorizontalFov.h"
#include "framework/services/geometry/HorizontalSize.h"

namespace Kestrune {

void HorizontalFov::Reflect(Engine::TypeBuilder<HorizontalFov>& builder) {
    // Marked private for reflection although the C++ member is public; HorizontalSize does the
    // same.
    builder.Field("targetCamera", &HorizontalFov::targetCamera).Private();
    builder.Field("fieldOfView", &HorizontalFov::fieldOfView);
}

void HorizontalSize::Reflect(Engine::TypeBuilder<HorizontalSize>& builder) {
    builder.Field("targetCamera", &HorizontalSize::targetCamera).Private();
    builder.Field("size", &HorizontalSize::size);
}

void RegisterGeometryTypes(Engine::Registry& registry) {
    registry.Class<HorizontalFov>();
    registry.Class<HorizontalSize>();
}

} // namespace Kestrune
