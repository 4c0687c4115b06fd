/*
 * Converts screen points to a rectangle's local coordinates and tests hits with the result; since
 * the hit test is built on the conversion, a point with no place on the plane counts as outside.
 * The camera comes from the raycast stored in the pointer event, and an empty one selects the
 * conversion without a ray.
 */
#include "engine/ui/controls/PointerGeometry.h"

#include <cmath>

#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/world/camera/Camera.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/events/BaseRaycaster.h"
#include "engine/ui/events/PointerEventData.h"

namespace Engine::UI {

namespace {

Ref<Camera> CameraOf(const RaycastResult& result) { return result.module ? result.module->eventCamera() : Ref<Camera>(); }

} // namespace

bool PointerGeometry::ScreenPointToLocalPointInRectangle(const RectTransform& rect, const Vector2& screenPoint, const Ref<Camera>& camera,
                                                         Vector2& localPoint) {
    const Vector3 planePoint = rect.position();
    Vector3 world(screenPoint.x, screenPoint.y, planePoint.z);
    if (camera) {
        const Ray ray = camera->ScreenPointToRay(Vector3(screenPoint.x, screenPoint.y, 0.0f));
        const Vector3 normal = rect.forward();
        const float facing = Vector3::Dot(ray.direction(), normal);
        // A ray almost parallel to the plane would divide by nearly zero below. On a miss
        // `localPoint` is left unwritten.
        if (std::fabs(facing) < 1e-6f) return false;
        const float distance = Vector3::Dot(planePoint - ray.origin(), normal) / facing;
        // A negative distance means the plane is behind the ray: from z 0 looking along +z, a
        // plane at z -10 gives -10.
        if (distance < 0.0f) return false;
        world = ray.GetPoint(distance);
    }
    localPoint = Vector2(rect.InverseTransformPoint(world));
    return true;
}

bool PointerGeometry::RectangleContainsScreenPoint(const RectTransform& rect, const Vector2& screenPoint, const Ref<Camera>& camera) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
    return rect.rect().Contains(local);
}

Ref<Camera> PointerGeometry::PressEventCamera(const PointerEventData& eventData) { return CameraOf(eventData.pointerPressRaycast); }

Ref<Camera> PointerGeometry::EnterEventCamera(const PointerEventData& eventData) { return CameraOf(eventData.pointerCurrentRaycast); }

} // namespace Engine::UI
