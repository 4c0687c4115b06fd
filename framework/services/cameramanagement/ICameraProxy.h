#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "framework/core/maths/Angle.h"
#include "framework/core/maths/Normal.h"
#include "engine/lang/Reflected.h"
#include "framework/core/pattern/IProxy.h"

namespace Engine {
class Camera;
}

namespace Kestrune::CameraManagement {

/// A camera as its users see it: the component, where it is and how it looks, and its coordinate
/// conversions.
class ICameraProxy : public Pattern::IProxy {
    ENGINE_INTERFACES(Pattern::IProxy);

public:
    virtual Engine::Ref<Engine::Camera> cameraComponent() const = 0;
    virtual Engine::Vector3 cameraPosition() const = 0;
    virtual Engine::Quaternion cameraRotation() const = 0;
    /// The vertical field of view.
    virtual Maths::Angle cameraFieldOfView() const = 0;
    /// Takes the other camera's world position, world rotation and field of view.
    virtual void CopyFromCamera(const Engine::Camera& otherCamera) = 0;
    virtual Engine::Vector3 WorldToViewportPoint(const Engine::Vector3& worldSpace) const = 0;
    virtual Engine::Vector3 ViewportToWorldPoint(const Engine::Vector3& viewportSpace) const = 0;
    virtual Engine::Vector3 WorldSpaceToLocalSpace(const Engine::Vector3& worldSpace) const = 0;
    virtual Engine::Vector3 LocalSpaceToWorldSpace(const Engine::Vector3& localSpace) const = 0;
    virtual Engine::Vector3 WorldSpaceToScreenSpace(const Engine::Vector3& worldSpace) const = 0;
    virtual Engine::Vector3 ScreenSpaceToWorldSpace(const Engine::Vector3& screenSpace) const = 0;
    virtual Maths::Normal WorldSpaceToLocalSpace(const Maths::Normal& worldSpace) const = 0;
    virtual Maths::Normal LocalSpaceToWorldSpace(const Maths::Normal& localSpace) const = 0;
    virtual Engine::Ray ScreenPointToRay(const Engine::Vector2& screenSpace) const = 0;
};

} // namespace Kestrune::CameraManagement
