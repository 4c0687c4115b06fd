#pragma once

#include "engine/lang/Reflected.h"
#include "framework/services/cameramanagement/ICameraControlProxy.h"

namespace Kestrune::CameraManagement {

/// A camera placed on a sphere around a pivot, looking at the pivot.
class ISphericalCameraControlProxy : public ICameraControlProxy {
    ENGINE_INTERFACES(ICameraControlProxy);

public:
    using ICameraControlProxy::UpdateCamera;
    /// Looks along the direction from the point `sphereRadius` behind the pivot.
    virtual void UpdateCamera(const Engine::Vector3& pivotPosition, const Maths::Normal& lookAtDirection, float sphereRadius) = 0;
    /// The same, then the vertical field of view.
    virtual void UpdateCamera(const Engine::Vector3& pivotPosition, const Maths::Normal& lookAtDirection, float sphereRadius,
                              Maths::Angle fieldOfview) = 0;
};

} // namespace Kestrune::CameraManagement
