#pragma once
// Fits a camera's viewport to a UI rectangle (a 3D view inside a panel frame): on start, and again
// every frame, the viewport becomes the screen bounds of the rectangle's four corners (projected
// through the canvas' camera, or taken as pixels on an overlay canvas) over the screen's size.
// Missing any of its three references at start, it disables itself. A screen of no size leaves the
// viewport as it is.

#include "engine/lang/Reflected.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/world/camera/Camera.h"

namespace Kestrune::Ui {

/// A camera viewport that follows a UI rectangle (see the top of this header).
class CameraViewportFitter : public Engine::Behaviour {
    ENGINE_COMPONENT(CameraViewportFitter, Engine::Behaviour)

public:
    Engine::Ref<Engine::UI::RectTransform> rectTransform;
    Engine::Ref<Engine::UI::Canvas> canvas;
    Engine::Ref<Engine::Camera> targetCamera;

    /// Sets the camera's viewport from the rectangle now.
    void Refresh();

protected:
    Engine::Routine FirstFrameStep() override;
    void FrameStep() override;

private:
    static void Reflect(Engine::TypeBuilder<CameraViewportFitter>& builder);
};

} // namespace Kestrune::Ui
