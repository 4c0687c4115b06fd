/*
 * Places a camera by moving the scene object above it and passes camera and animator requests on
 * to the components found or made at creation. CreationStep has to run first, because it fills the
 * camera reference that most other methods reach through MainCamera(). Placement writes to the
 * rig's own transform, while field of view, coordinate conversions and settings go to the camera
 * component. Animation calls go through Animator(), which throws until an animator has been found
 * or MarkAsAnimatable has added one.
 */
#include "framework/services/cameramanagement/SphericalCameraControl.h"

#include "engine/animation/animator/Animator.h"
#include "engine/lang/Exception.h"
#include "engine/math/Quaternion.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/world/camera/Camera.h"
#include "framework/core/hierarchy/HierarchyHelper.h"

namespace Kestrune::CameraManagement {

// An existing camera is preferred, and its own object is searched for an animator. A camera made
// here sits on a new object under the rig, so there is no animator to look for and the method
// returns early; animator_ then stays empty until MarkAsAnimatable.
void SphericalCameraControl::CreationStep() {
    EngineBehaviour::CreationStep();
    mainCamera = sceneObject()->GetComponentInChildren<Engine::Camera>(true);
    if (!mainCamera) {
        const Engine::Ref<Engine::SceneObject> cameraObject = Hierarchy::HierarchyHelper::CreateSceneObject(CreatedCameraName, transform());
        mainCamera = cameraObject->AddComponent<Engine::Camera>();
        return;
    }
    animator_ = mainCamera->sceneObject()->GetComponent<Engine::Animator>();
}

// Resolves the reference on each call and turns an empty one into an exception that names the rig.
// Callers use the result at once and do not keep it.
Engine::Animator& SphericalCameraControl::Animator() const {
    Engine::Animator* animator = animator_.TryGet();
    if (animator == nullptr)
        throw Engine::InvalidOperationException("The camera rig '" + name() + "' has no animator: call MarkAsAnimatable first");
    return *animator;
}

void SphericalCameraControl::MarkAsAnimatable() { animator_ = MainCamera().sceneObject()->AddComponent<Engine::Animator>(); }

void SphericalCameraControl::SetRuntimeAnimatorController(const Engine::Ref<Engine::AnimatorController>& runtimeAnimatorController) {
    Animator().SetRuntimeAnimatorController(runtimeAnimatorController);
}

void SphericalCameraControl::SetAnimationTrigger(std::int32_t id) { Animator().SetTrigger(id); }

void SphericalCameraControl::SetAnimationValue(std::int32_t id, bool value) { Animator().SetBool(id, value); }

void SphericalCameraControl::SetAnimationValue(std::int32_t id, float value) { Animator().SetFloat(id, value); }

void SphericalCameraControl::SetAnimationValue(std::int32_t id, std::int32_t value) { Animator().SetInteger(id, value); }

Engine::Camera& SphericalCameraControl::MainCamera() const {
    Engine::Camera* camera = mainCamera.TryGet();
    if (camera == nullptr) throw Engine::InvalidOperationException("The camera rig '" + name() + "' has no camera");
    return *camera;
}

// With the pivot at (0, 1, 0), direction (0, 0, 1) and radius 5 the result is (0, 1, -5): five
// units behind the pivot, looking forward at it. A negative radius lands on the far side, with the
// pivot behind the view.
Engine::Vector3 SphericalCameraControl::CalculatePositionOnSphere(const Engine::Vector3& pivotPosition, const Maths::Normal& lookAtDirection,
                                                                  float sphereRadius) {
    return pivotPosition - lookAtDirection.ToVector3() * sphereRadius;
}

void SphericalCameraControl::UpdateCamera(const Engine::Vector3& pivotPosition, const Maths::Normal& lookAtDirection, float sphereRadius) {
    // A direction along world up has no up axis of its own: the engine's look rotation then turns
    // the least from world forward.
    transform()->SetRotation(Engine::Quaternion::LookRotation(lookAtDirection.ToVector3(), Engine::Vector3::up()));
    transform()->SetPosition(CalculatePositionOnSphere(pivotPosition, lookAtDirection, sphereRadius));
}

void SphericalCameraControl::UpdateCamera(const Engine::Vector3& pivotPosition, const Maths::Normal& lookAtDirection, float sphereRadius,
                                          Maths::Angle fieldOfview) {
    // The rig moves before MainCamera() is asked for, so if that throws for a missing camera the
    // new position and rotation have already been applied.
    UpdateCamera(pivotPosition, lookAtDirection, sphereRadius);
    // The camera component stores its field of view in degrees, hence the conversion here and the
    // reverse one in cameraFieldOfView.
    MainCamera().fieldOfView = fieldOfview.ToDegrees();
}

void SphericalCameraControl::UpdateCamera(const Engine::Vector3& position, const Engine::Quaternion& rotation) {
    transform()->SetPosition(position);
    transform()->SetRotation(rotation);
}

void SphericalCameraControl::UpdateCamera(const Engine::Vector3& position, const Engine::Quaternion& rotation, Maths::Angle fieldOfView) {
    UpdateCamera(position, rotation);
    MainCamera().fieldOfView = fieldOfView.ToDegrees();
}

// Hands out the reference as it is, so unlike the methods that use MainCamera() it does not throw
// when there is no camera.
Engine::Ref<Engine::Camera> SphericalCameraControl::cameraComponent() const { return mainCamera; }

Engine::Vector3 SphericalCameraControl::cameraPosition() const { return transform()->position(); }

Engine::Quaternion SphericalCameraControl::cameraRotation() const { return transform()->rotation(); }

Maths::Angle SphericalCameraControl::cameraFieldOfView() const { return Maths::Angle::FromDegrees(MainCamera().fieldOfView); }

// The rig takes the other camera's pose, not the camera object below it: a camera that sits at an
// offset from the rig keeps that offset.
void SphericalCameraControl::CopyFromCamera(const Engine::Camera& otherCamera) {
    const Engine::Ref<Engine::Transform> other = otherCamera.transform();
    UpdateCamera(other->position(), other->rotation(), Maths::Angle::FromDegrees(otherCamera.fieldOfView));
}

Engine::Vector3 SphericalCameraControl::WorldToViewportPoint(const Engine::Vector3& worldSpace) const {
    return MainCamera().WorldToViewportPoint(worldSpace);
}

Engine::Vector3 SphericalCameraControl::ViewportToWorldPoint(const Engine::Vector3& viewportSpace) const {
    return MainCamera().ViewportToWorldPoint(viewportSpace);
}

// Relative to the camera object, not the rig. With an unrotated, unscaled rig at the origin and
// its camera offset by (0, 0, -2), the world origin becomes (0, 0, 2), although cameraPosition()
// reports (0, 0, 0).
Engine::Vector3 SphericalCameraControl::WorldSpaceToLocalSpace(const Engine::Vector3& worldSpace) const {
    return MainCamera().transform()->InverseTransformPoint(worldSpace);
}

Engine::Vector3 SphericalCameraControl::LocalSpaceToWorldSpace(const Engine::Vector3& localSpace) const {
    return MainCamera().transform()->TransformPoint(localSpace);
}

Engine::Vector3 SphericalCameraControl::WorldSpaceToScreenSpace(const Engine::Vector3& worldSpace) const {
    return MainCamera().WorldToScreenPoint(worldSpace);
}

Engine::Vector3 SphericalCameraControl::ScreenSpaceToWorldSpace(const Engine::Vector3& screenSpace) const {
    return MainCamera().ScreenToWorldPoint(screenSpace);
}

// Rotation alone keeps a unit vector at unit length, so the result can be wrapped as already
// normalised.
Maths::Normal SphericalCameraControl::WorldSpaceToLocalSpace(const Maths::Normal& worldSpace) const {
    return Maths::Normal::FromNormalisedVector(MainCamera().transform()->InverseTransformDirection(worldSpace.ToVector3()));
}

Maths::Normal SphericalCameraControl::LocalSpaceToWorldSpace(const Maths::Normal& localSpace) const {
    return Maths::Normal::FromNormalisedVector(MainCamera().transform()->TransformDirection(localSpace.ToVector3()));
}

Engine::Ray SphericalCameraControl::ScreenPointToRay(const Engine::Vector2& screenSpace) const {
    return MainCamera().ScreenPointToRay(Engine::Vector3(screenSpace.x, screenSpace.y, 0.0f));
}

void SphericalCameraControl::MarkAsMain() { MainCamera().sceneObject()->SetTag(MainCameraTag); }

void SphericalCameraControl::SetHDREnabled(bool) { MainCamera().allowHDR = false; }

void SphericalCameraControl::SetMSAAEnabled(bool) { MainCamera().allowMSAA = false; }

void SphericalCameraControl::SetOcclusionCullingEnabled(bool) { MainCamera().useOcclusionCulling = false; }

Engine::DepthTextureMode SphericalCameraControl::depthTextureMode() const { return MainCamera().depthTextureMode; }

void SphericalCameraControl::SetDepthTextureMode(Engine::DepthTextureMode mode) { MainCamera().depthTextureMode = mode; }

} // namespace Kestrune::CameraManagement
