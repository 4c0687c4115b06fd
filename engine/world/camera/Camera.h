#pragma once
// A camera: looks along its transform's forward axis (z) with y up, through a perspective (vertical
// field of view in degrees) or orthographic (half the view's height in world units) projection.
// Its viewport `rect` is in viewport space (0..1 on both axes, origin bottom left) of the screen;
// the pixel rect and, unless set, the aspect follow the screen's size as it is at each query, so a
// screen change reaches every camera at once.
//
// Spaces: viewport (x, y in 0..1 across the camera's rect, z = distance along forward from the
// camera), screen (pixels, origin bottom left of the screen, z as in viewport). Conversions use
// the transform's position and rotation (not its scale). Points at z = 0 in perspective sit at the
// camera itself: they project to infinity, and back to the camera's position.
//
// allowHDR, allowMSAA, useOcclusionCulling and depthTextureMode are rendering settings kept for
// those who read them.
//
// Camera::main() is the first enabled camera on an active object tagged "MainCamera", in the order
// the cameras were enabled; allCameras() lists every enabled one. depth, clearFlags, cullingMask
// and backgroundColor are settings for those who read them (nothing draws headless).

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math/Colour.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/render/RenderTexture.h"
#include "engine/world/camera/CameraClearFlags.h"
#include "engine/world/camera/DepthTextureMode.h"

namespace Engine {

/// A camera (see the top of this header).
class Camera : public Behaviour {
    ENGINE_COMPONENT(Camera, Behaviour)
    static void Reflect(::Engine::TypeBuilder<Camera>& builder);

public:
    /// The tag that marks the main camera.
    static constexpr const char* kMainCameraTag = "MainCamera";

    Camera() = default;

    /// The first enabled camera tagged "MainCamera", or empty.
    static Ref<Camera> main();
    /// Every enabled camera on an active object, in the order they were enabled.
    static std::vector<Ref<Camera>> allCameras();
    static std::int32_t allCamerasCount() { return static_cast<std::int32_t>(allCameras().size()); }

    /// Vertical field of view in degrees (60 by default; perspective only).
    float fieldOfView = 60.0f;
    /// Orthographic instead of perspective.
    bool orthographic = false;
    /// Half the view's height in world units (5 by default; orthographic only).
    float orthographicSize = 5.0f;
    /// The clip planes' distances along forward.
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    /// The viewport on the screen, in viewport space.
    Rect rect{0.0f, 0.0f, 1.0f, 1.0f};
    /// Drawing order among cameras (lower first).
    float depth = 0.0f;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    /// The layers the camera draws (every layer by default).
    std::int32_t cullingMask = -1;
    Colour backgroundColor{0.19215687f, 0.3019608f, 0.4745098f, 0.0f};
    /// High-dynamic-range rendering, multi-sample anti-aliasing and occlusion culling (all on by default).
    bool allowHDR = true;
    bool allowMSAA = true;
    bool useOcclusionCulling = true;
    /// The extra textures rendered (none by default).
    DepthTextureMode depthTextureMode = DepthTextureMode::None;

    /// The texture the camera renders into instead of the screen (none: the screen); not stored.
    Ref<RenderTexture> targetTexture;
    /// Renders the camera once now, also while it is disabled. Headless nothing is drawn: the
    /// target texture, when set, counts the render.
    void Render();
    /// The renders made by Render().
    std::int32_t renderCount() const { return renderCount_; }

    /// The viewport in screen pixels (rect clamped to 0..1, times the screen's size).
    Rect pixelRect() const;
    std::int32_t pixelWidth() const;
    std::int32_t pixelHeight() const;
    /// Width over height: the one set with SetAspect, else the pixel rect's (1 for an empty rect).
    float aspect() const;
    void SetAspect(float aspect);
    /// Back to the pixel rect's aspect.
    void ResetAspect();

    /// World space to camera space (right handed: the camera looks down -z), and the projection.
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 projectionMatrix() const;

    Vector3 WorldToViewportPoint(const Vector3& position) const;
    Vector3 ViewportToWorldPoint(const Vector3& position) const;
    Vector3 WorldToScreenPoint(const Vector3& position) const;
    Vector3 ScreenToWorldPoint(const Vector3& position) const;
    Vector3 ScreenToViewportPoint(const Vector3& position) const;
    Vector3 ViewportToScreenPoint(const Vector3& position) const;
    /// The ray from the near plane through a screen point (its z is ignored): from the camera's
    /// eye in perspective, along forward in orthographic.
    Ray ScreenPointToRay(const Vector3& position) const;
    Ray ViewportPointToRay(const Vector3& position) const;

protected:
    void EnableStep() override;
    void DisableStep() override;

private:
    std::optional<float> aspect_;
    std::int32_t renderCount_ = 0;
};

} // namespace Engine
