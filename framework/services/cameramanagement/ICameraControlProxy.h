#pragma once

#include "engine/lang/Reflected.h"
#include "framework/services/cameramanagement/ICameraProxy.h"

namespace Kestrune::CameraManagement {

/// A camera that callers place directly.
class ICameraControlProxy : public ICameraProxy {
    ENGINE_INTERFACES(ICameraProxy);

public:
    /// World position, then world rotation.
    virtual void UpdateCamera(const Engine::Vector3& position, const Engine::Quaternion& rotation) = 0;
    /// The same, then the vertical field of view.
    virtual void UpdateCamera(const Engine::Vector3& position, const Engine::Quaternion& rotation, Maths::Angle fieldOfView) = 0;
};

} // namespace Kestrune::CameraManagement
