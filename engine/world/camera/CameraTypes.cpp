/*
 * Describes Camera and the enums used with it to the type registry. RegisterCameraTypes registers
 * the enums ahead of the class, and Reflect lists the camera's stored fields under their names.
 */
#include "engine/world/camera/CameraTypes.h"

#include "engine/lang/Registry.h"
#include "engine/platform/Screen.h"
#include "engine/world/camera/Camera.h"
#include "engine/world/camera/CameraClearFlags.h"
#include "engine/world/camera/DepthTextureMode.h"

namespace Engine {

// Only fields listed here are stored, so a new setting on Camera needs its own line. The target
// texture, the aspect set by SetAspect and the render count are left out and stay runtime state.
// The strings are the names the fields are registered under, separate from the C++ members, so
// renaming a member does not change them.
void Camera::Reflect(TypeBuilder<Camera>& builder) {
    builder.Field("fieldOfView", &Camera::fieldOfView).Stored();
    builder.Field("orthographic", &Camera::orthographic).Stored();
    builder.Field("orthographicSize", &Camera::orthographicSize).Stored();
    builder.Field("nearClipPlane", &Camera::nearClipPlane).Stored();
    builder.Field("farClipPlane", &Camera::farClipPlane).Stored();
    builder.Field("rect", &Camera::rect).Stored();
    builder.Field("depth", &Camera::depth).Stored();
    builder.Field("clearFlags", &Camera::clearFlags).Stored();
    builder.Field("cullingMask", &Camera::cullingMask).Stored();
    builder.Field("backgroundColor", &Camera::backgroundColor).Stored();
    builder.Field("allowHDR", &Camera::allowHDR).Stored();
    builder.Field("allowMSAA", &Camera::allowMSAA).Stored();
    builder.Field("useOcclusionCulling", &Camera::useOcclusionCulling).Stored();
    builder.Field("depthTextureMode", &Camera::depthTextureMode).Stored();
}

void RegisterCameraTypes(Registry& registry) {
    registry.Enum<CameraClearFlags>(ENGINE_ENUM_NAMES(Skybox, SolidColor, Depth, Nothing));
    // Marked as flags because its values are separate bits: Depth with MotionVectors is 1 | 4 = 5.
    // The other two enums are single choices.
    registry.Enum<DepthTextureMode>(ENGINE_ENUM_NAMES(None, Depth, DepthNormals, MotionVectors)).FlagsEnum();
    // The screen's orientation is authored in camera-facing and UI data (engine/platform has no
    // authored types of its own to sit beside).
    registry.Enum<ScreenOrientation>(ENGINE_ENUM_NAMES(Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation));
    registry.Class<Camera>();
}

} // namespace Engine
