/*
 * Maps a UI rectangle's corners to a normalised camera viewport. The first frame checks the
 * references and disables the component if one is unset; after that FrameStep calls Refresh each
 * frame, which checks them again because the objects may have gone.
 */
#include "ui/widgets/CameraViewportFitter.h"

#include <algorithm>

#include "engine/lang/Registry.h"
#include "engine/platform/Screen.h"

namespace Kestrune::Ui {

Engine::Routine CameraViewportFitter::FirstFrameStep() {
    if (!rectTransform || !targetCamera || !canvas)
        SetEnabled(false);
    else
        Refresh();
    return Behaviour::FirstFrameStep();
}

void CameraViewportFitter::FrameStep() {
    Behaviour::FrameStep();
    Refresh();
}

void CameraViewportFitter::Refresh() {
    if (!rectTransform || !targetCamera || !canvas) return; // gone since start
    const float screenWidth = static_cast<float>(Engine::Screen::width());
    const float screenHeight = static_cast<float>(Engine::Screen::height());
    // Leaves before the viewport is reset below, so the last fit survives, and the divisions never
    // see 0.
    if (!(screenWidth > 0.0f) || !(screenHeight > 0.0f)) return;
    Engine::Camera& camera = *targetCamera;
    // The empty viewport first, so the projection below does not depend on the last fit.
    camera.rect = Engine::Rect(1.0f, 1.0f, -1.0f, -1.0f);
    Engine::Vector3 corners[4];
    rectTransform->GetWorldCorners(corners);
    const Engine::Camera* eye = canvas->worldCamera().TryGet();
    // The bounds start inverted, so corners within the screen replace them in whatever order they
    // come. On a screen 1920 wide, corners at x 480 and 1440 give 0.25 and 0.75, so the viewport
    // starts at 0.25 and is 0.5 wide.
    float xMin = 1.0f, yMin = 1.0f, xMax = 0.0f, yMax = 0.0f;
    for (const Engine::Vector3& corner : corners) {
        const Engine::Vector3 screen = eye != nullptr ? eye->WorldToScreenPoint(corner) : corner;
        const float x = screen.x / screenWidth;
        const float y = screen.y / screenHeight;
        xMin = std::min(xMin, x);
        yMin = std::min(yMin, y);
        xMax = std::max(xMax, x);
        yMax = std::max(yMax, y);
    }
    camera.rect = Engine::Rect(xMin, yMin, xMax - xMin, yMax - yMin);
}

void CameraViewportFitter::Reflect(Engine::TypeBuilder<CameraViewportFitter>& builder) {
    builder.Field("rectTransform", &CameraViewportFitter::rectTransform);
    builder.Field("canvas", &CameraViewportFitter::canvas);
    builder.Field("targetCamera", &CameraViewportFitter::targetCamera);
}

} // namespace Kestrune::Ui
