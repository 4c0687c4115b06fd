#pragma once
// Keeps a perspective camera's horizontal field of view whatever the screen's aspect, by setting its
// vertical one from the viewport's pixel size when enabled and every frame.
// Without a camera on its scene object the component disables itself on creation.

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace Engine {
class Camera;
}

namespace Kestrune {

/// See the top of this header.
class HorizontalFov : public Engine::Behaviour {
    ENGINE_COMPONENT(HorizontalFov, Engine::Behaviour)
    static void Reflect(::Engine::TypeBuilder<HorizontalFov>& builder);

public:
    HorizontalFov() = default;

    /// The camera on the same scene object, found on creation.
    Engine::Ref<Engine::Camera> targetCamera;
    /// The horizontal field of view to keep, in degrees.
    float fieldOfView = 45.0f;

    /// Sets the camera from the current viewport.
    void Refresh();

protected:
    void CreationStep() override;
    void EnableStep() override;
    void FrameStep() override;
};

} // namespace Kestrune
