#pragma once
// Keeps half the view width of an orthographic camera whatever the screen's aspect, by setting
// its orthographic size from the viewport's pixel size when enabled and every frame.
// Without a camera on its scene object the component disables itself on creation.

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace Engine {
class Camera;
}

namespace Kestrune {

/// See the top of this header.
class HorizontalSize : public Engine::Behaviour {
    ENGINE_COMPONENT(HorizontalSize, Engine::Behaviour)
    static void Reflect(::Engine::TypeBuilder<HorizontalSize>& builder);

public:
    HorizontalSize() = default;

    /// The camera on the same scene object, found on creation.
    Engine::Ref<Engine::Camera> targetCamera;
    /// Half the view's width to keep, in world units.
    float size = 5.0f;

    /// Sets the camera from the current viewport.
    void Refresh();

protected:
    void CreationStep() override;
    void EnableStep() override;
    void FrameStep() override;
};

} // namespace Kestrune
