#pragma once
// A camera rig: a behaviour whose scene object owns a camera in its hierarchy and moves only when a
// caller places it, directly or on a sphere around a pivot, looking at the pivot. The rig's own
// transform moves and the camera follows as part of its hierarchy; the rig's position and rotation
// are the ones it reports. No per-frame work, input, damping or limits. It also forwards the
// camera's coordinate conversions and a few camera settings, and drives an animator on the camera.

#include "engine/object/Ref.h"
#include "engine/world/camera/DepthTextureMode.h"
#include "framework/core/enginewrapper/EngineBehaviour.h"
#include "framework/services/cameramanagement/IAnimatableCameraProxy.h"
#include "framework/services/cameramanagement/ISphericalCameraControlProxy.h"

namespace Engine {
class Animator;
class Camera;
} // namespace Engine

namespace Kestrune::CameraManagement {

/// The camera rig (see the top of this header).
class SphericalCameraControl : public EngineWrapper::EngineBehaviour,
                               public ISphericalCameraControlProxy,
                               public IAnimatableCameraProxy {
    ENGINE_COMPONENT(SphericalCameraControl, EngineWrapper::EngineBehaviour)
    ENGINE_INTERFACES(ISphericalCameraControlProxy, IAnimatableCameraProxy);

public:
    /// The engine's tag of the main camera.
    static constexpr const char* MainCameraTag = "MainCamera";
    /// The name of the camera object made for a rig that has none.
    static constexpr const char* CreatedCameraName = "main_camera";

    void UpdateCamera(const Engine::Vector3& pivotPosition, const Maths::Normal& lookAtDirection, float sphereRadius) override;
    void UpdateCamera(const Engine::Vector3& pivotPosition, const Maths::Normal& lookAtDirection, float sphereRadius,
                      Maths::Angle fieldOfview) override;
    void UpdateCamera(const Engine::Vector3& position, const Engine::Quaternion& rotation) override;
    void UpdateCamera(const Engine::Vector3& position, const Engine::Quaternion& rotation, Maths::Angle fieldOfView) override;
    Engine::Ref<Engine::Camera> cameraComponent() const override;
    /// The rig's world position and rotation (not the camera object's, which may sit at an offset).
    Engine::Vector3 cameraPosition() const override;
    Engine::Quaternion cameraRotation() const override;
    Maths::Angle cameraFieldOfView() const override;
    void CopyFromCamera(const Engine::Camera& otherCamera) override;
    Engine::Vector3 WorldToViewportPoint(const Engine::Vector3& worldSpace) const override;
    Engine::Vector3 ViewportToWorldPoint(const Engine::Vector3& viewportSpace) const override;
    /// The camera transform's inverse point transform (position, rotation and scale).
    Engine::Vector3 WorldSpaceToLocalSpace(const Engine::Vector3& worldSpace) const override;
    Engine::Vector3 LocalSpaceToWorldSpace(const Engine::Vector3& localSpace) const override;
    Engine::Vector3 WorldSpaceToScreenSpace(const Engine::Vector3& worldSpace) const override;
    Engine::Vector3 ScreenSpaceToWorldSpace(const Engine::Vector3& screenSpace) const override;
    /// The camera transform's inverse direction transform (rotation only).
    Maths::Normal WorldSpaceToLocalSpace(const Maths::Normal& worldSpace) const override;
    Maths::Normal LocalSpaceToWorldSpace(const Maths::Normal& localSpace) const override;
    /// The camera's ray through the screen point at depth 0.
    Engine::Ray ScreenPointToRay(const Engine::Vector2& screenSpace) const override;
    // The animation operations need an animator (found at creation or added by MarkAsAnimatable):
    // without one they are an InvalidOperationException naming the rig.
    void SetRuntimeAnimatorController(const Engine::Ref<Engine::AnimatorController>& runtimeAnimatorController) override;
    void SetAnimationTrigger(std::int32_t id) override;
    void SetAnimationValue(std::int32_t id, bool value) override;
    void SetAnimationValue(std::int32_t id, float value) override;
    void SetAnimationValue(std::int32_t id, std::int32_t value) override;

    /// Tags the camera's object as the main camera.
    void MarkAsMain();
    /// Adds an animator to the camera's object and keeps it.
    void MarkAsAnimatable();
    /// The animator on the camera's object, or empty.
    const Engine::Ref<Engine::Animator>& animator() const { return animator_; }
    /// Each switches its feature off, whatever `enabled` says: none of them can switch it on.
    void SetHDREnabled(bool enabled);
    void SetMSAAEnabled(bool enabled);
    void SetOcclusionCullingEnabled(bool enabled);
    Engine::DepthTextureMode depthTextureMode() const;
    void SetDepthTextureMode(Engine::DepthTextureMode mode);

    /// pivotPosition - lookAtDirection x sphereRadius.
    static Engine::Vector3 CalculatePositionOnSphere(const Engine::Vector3& pivotPosition, const Maths::Normal& lookAtDirection,
                                                     float sphereRadius);

protected:
    /// Finds the first camera on the rig's object or below it, else makes one on a new child.
    void CreationStep() override;

private:
    Engine::Camera& MainCamera() const;
    Engine::Animator& Animator() const;

    Engine::Ref<Engine::Camera> mainCamera;
    Engine::Ref<Engine::Animator> animator_;
};

} // namespace Kestrune::CameraManagement
