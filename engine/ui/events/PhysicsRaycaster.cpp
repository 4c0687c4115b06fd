/*
 * Turns the colliders under a pointer into UI hits by casting a ray from the camera on the same
 * object. The camera supplies the ray, the range and half of the layer mask; without an enabled
 * camera nothing is appended. Ordering against other raycasters is left to the event system.
 */
#include "engine/ui/events/PhysicsRaycaster.h"

#include "engine/lang/Registry.h"
#include "engine/math/Ray.h"
#include "engine/platform/Screen.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/world/camera/Camera.h"
#include "engine/world/physics/Collider.h"
#include "engine/world/physics/Physics.h"
#include "engine/world/physics/RaycastHit.h"

namespace Engine::UI {

void PhysicsRaycaster::Reflect(TypeBuilder<PhysicsRaycaster>& builder) {
    builder.Field("m_EventMask", &PhysicsRaycaster::m_EventMask).Stored();
}

Ref<Camera> PhysicsRaycaster::eventCamera() const { return GetComponent<Camera>(); }

std::int32_t PhysicsRaycaster::finalEventMask() const {
    const Ref<Camera> camera = eventCamera();
    // A layer must be both drawn by the camera and wanted here: culling mask 6 and event mask 3
    // leave 2. Without a camera the mask is 0.
    return camera ? (camera->cullingMask & m_EventMask) : 0;
}

void PhysicsRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) {
    const Ref<Camera> camera = eventCamera();
    if (!camera || !camera->isActiveAndEnabled()) return;
    const Vector2 screen = eventData.position;
    if (screen.x < 0.0f || screen.y < 0.0f || screen.x > static_cast<float>(Screen::width()) ||
        screen.y > static_cast<float>(Screen::height()))
        return;
    const Ray ray = camera->ScreenPointToRay(Vector3(screen.x, screen.y, 0.0f));
    const float range = camera->farClipPlane - camera->nearClipPlane;
    const std::vector<RaycastHit> hits = Physics::RaycastAll(ray, range, finalEventMask());
    float index = 0.0f;
    for (const RaycastHit& hit : hits) {
        // Skipped before the index is counted, so the indices of the appended hits have no gaps.
        if (!hit.collider) continue;
        RaycastResult result;
        result.gameObject = hit.collider->sceneObject();
        result.module = Ref<BaseRaycaster>(this);
        result.distance = hit.distance;
        result.index = index++;
        result.worldPosition = hit.point;
        result.worldNormal = hit.normal;
        result.screenPosition = screen;
        resultAppendList.push_back(std::move(result));
    }
}

} // namespace Engine::UI
