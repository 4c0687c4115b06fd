/*
 * Registers the camera interfaces and the camera rig class with the engine's registry.
 */
#include "engine/lang/Registry.h"
#include "framework/services/ServicesTypeLists.h"
#include "framework/services/cameramanagement/IAnimatableCameraProxy.h"
#include "framework/services/cameramanagement/ICameraControlProxy.h"
#include "framework/services/cameramanagement/ICameraProxy.h"
#include "framework/services/cameramanagement/ISphericalCameraControlProxy.h"
#include "framework/services/cameramanagement/SphericalCameraControl.h"

namespace Kestrune {

void RegisterCameraManagementTypes(Engine::Registry& registry) {
    registry.Interface<CameraManagement::ICameraProxy>();
    registry.Interface<CameraManagement::ICameraControlProxy>();
    registry.Interface<CameraManagement::ISphericalCameraControlProxy>();
    registry.Interface<CameraManagement::IAnimatableCameraProxy>();
    // Comes after the interfaces, two of which this class declares as its own:
    // ISphericalCameraControlProxy and IAnimatableCameraProxy.
    registry.Class<CameraManagement::SphericalCameraControl>();
}

} // namespace Kestrune
