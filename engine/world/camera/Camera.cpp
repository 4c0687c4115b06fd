/*
 * Keeps one process-wide list of enabled cameras and converts points between world, viewport and
 * screen space. The enable and disable steps maintain the list, and lookups prune dead entries
 * before reading it. The pixel rect is worked out from the screen size at each query, the aspect
 * from the pixel rect unless one was set, and the projections from the aspect, so no derived value
 * can go stale. World to screen conversions and screen rays are chained through viewport space,
 * which keeps the pixel arithmetic in two mirrored methods.
 */
#include "engine/world/camera/Camera.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/platform/Screen.h"

namespace Engine {

namespace {

// The enabled cameras in the order they were enabled; dead entries (an engine reset drops objects
// without their disable steps) are skipped and pruned.
std::vector<Ref<Camera>>& Enabled() {
    static std::vector<Ref<Camera>> cameras;
    return cameras;
}

void Prune() {
    std::vector<Ref<Camera>>& cameras = Enabled();
    std::erase_if(cameras, [](const Ref<Camera>& camera) { return !camera; });
}

} // namespace

Ref<Camera> Camera::main() {
    Prune();
    // Pruning first matters here: every entry left refers to a live object, so it can be
    // dereferenced without a test.
    for (const Ref<Camera>& camera : Enabled())
        if (camera->CompareTag(kMainCameraTag)) return camera;
    return {};
}

std::vector<Ref<Camera>> Camera::allCameras() {
    Prune();
    return Enabled();
}

void Camera::Render() {
    ++renderCount_;
    if (RenderTexture* target = targetTexture.TryGet()) ++target->renderCount;
}

// Appending gives the list its enabling order, so a camera that is disabled and enabled again
// moves to the back and may stop being the main one.
void Camera::EnableStep() {
    Behaviour::EnableStep();
    Prune();
    Enabled().emplace_back(this);
}

void Camera::DisableStep() {
    std::vector<Ref<Camera>>& cameras = Enabled();
    const Ref<Camera> self(this);
    std::erase(cameras, self);
    Behaviour::DisableStep();
}

Rect Camera::pixelRect() const {
    const float width = static_cast<float>(Screen::width());
    const float height = static_cast<float>(Screen::height());
    const float xMin = std::clamp(rect.xMin(), 0.0f, 1.0f);
    const float yMin = std::clamp(rect.yMin(), 0.0f, 1.0f);
    const float xMax = std::clamp(rect.xMax(), 0.0f, 1.0f);
    const float yMax = std::clamp(rect.yMax(), 0.0f, 1.0f);
    // The larger of both ends is used so that an inverted rect collapses to zero size instead of a
    // negative one. A rect from x 0.5 with width 1 on a 1920 pixel screen is cut to 0.5..1, giving
    // pixels 960 to 1920.
    return Rect::MinMaxRect(xMin * width, yMin * height, std::max(xMin, xMax) * width, std::max(yMin, yMax) * height);
}

std::int32_t Camera::pixelWidth() const { return static_cast<std::int32_t>(Mathf::Round(pixelRect().width())); }

std::int32_t Camera::pixelHeight() const { return static_cast<std::int32_t>(Mathf::Round(pixelRect().height())); }

float Camera::aspect() const {
    if (aspect_) return *aspect_;
    const Rect pixels = pixelRect();
    // Written as negated comparisons so that a NaN size also falls back to 1.
    if (!(pixels.width() > 0.0f) || !(pixels.height() > 0.0f)) return 1.0f;
    return pixels.width() / pixels.height();
}

void Camera::SetAspect(float aspect) { aspect_ = aspect; }

void Camera::ResetAspect() { aspect_.reset(); }

Matrix4x4 Camera::worldToCameraMatrix() const {
    const Ref<Transform> own = transform();
    const Matrix4x4 view = Matrix4x4::Rotate(Quaternion::Inverse(own->rotation())) * Matrix4x4::Translate(-own->position());
    // Applied last, the flip turns forward into -z: a point 5 units ahead of the camera ends up at
    // z = -5.
    return Matrix4x4::Scale(Vector3(1.0f, 1.0f, -1.0f)) * view;
}

Matrix4x4 Camera::projectionMatrix() const {
    if (!orthographic) return Matrix4x4::Perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
    const float halfWidth = orthographicSize * aspect();
    return Matrix4x4::Ortho(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& position) const {
    const Ref<Transform> own = transform();
    const Vector3 local = Quaternion::Inverse(own->rotation()) * (position - own->position());
    // Half the view's height at the point's depth: at 60 degrees and z = 10 it is tan(30°) * 10,
    // about 5.77. In perspective it turns negative behind the camera, which mirrors x and y, so
    // callers must look at the returned z before trusting them.
    const float halfHeight = orthographic ? orthographicSize : Mathf::Tan(fieldOfView * 0.5f * Mathf::Deg2Rad) * local.z;
    const float halfWidth = halfHeight * aspect();
    return Vector3(0.5f + local.x / halfWidth * 0.5f, 0.5f + local.y / halfHeight * 0.5f, local.z);
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& position) const {
    const Ref<Transform> own = transform();
    // The inverse of WorldToViewportPoint: position.z is the depth at which the view's size is
    // measured, so it decides how far x and y spread in perspective.
    const float halfHeight = orthographic ? orthographicSize : Mathf::Tan(fieldOfView * 0.5f * Mathf::Deg2Rad) * position.z;
    const float halfWidth = halfHeight * aspect();
    const Vector3 local((position.x - 0.5f) * 2.0f * halfWidth, (position.y - 0.5f) * 2.0f * halfHeight, position.z);
    return own->position() + own->rotation() * local;
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& position) const {
    const Rect pixels = pixelRect();
    // An empty pixel rect divides by 1 instead of 0, so the result stays finite.
    const float width = pixels.width() > 0.0f ? pixels.width() : 1.0f;
    const float height = pixels.height() > 0.0f ? pixels.height() : 1.0f;
    return Vector3((position.x - pixels.x()) / width, (position.y - pixels.y()) / height, position.z);
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& position) const {
    const Rect pixels = pixelRect();
    return Vector3(pixels.x() + position.x * pixels.width(), pixels.y() + position.y * pixels.height(), position.z);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& position) const { return ViewportToScreenPoint(WorldToViewportPoint(position)); }

Vector3 Camera::ScreenToWorldPoint(const Vector3& position) const { return ViewportToWorldPoint(ScreenToViewportPoint(position)); }

Ray Camera::ViewportPointToRay(const Vector3& position) const {
    const Ref<Transform> own = transform();
    const Vector3 onNear = ViewportToWorldPoint(Vector3(position.x, position.y, nearClipPlane));
    if (orthographic) return Ray(onNear, own->forward());
    // The direction runs from the eye to the point on the near plane, so perspective needs a
    // nearClipPlane other than 0 to have a direction at all.
    return Ray(onNear, onNear - own->position());
}

Ray Camera::ScreenPointToRay(const Vector3& position) const { return ViewportPointToRay(ScreenToViewportPoint(position)); }

} // namespace Engine
