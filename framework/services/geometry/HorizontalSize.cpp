/*
 * Looks up the camera once on creation; enabling and each frame then go through Refresh, which
 * does nothing without a camera.
 */
#include "framework/services/geometry/HorizontalSize.h"

#include "engine/world/camera/Camera.h"

namespace Kestrune {

void HorizontalSize::CreationStep() {
    Behaviour::CreationStep();
    targetCamera = GetComponent<Engine::Camera>();
    if (!targetCamera) SetEnabled(false);
}

void HorizontalSize::EnableStep() {
    Behaviour::EnableStep();
    Refresh();
}

void HorizontalSize::FrameStep() {
    Behaviour::FrameStep();
    Refresh();
}

void HorizontalSize::Refresh() {
    if (!targetCamera) return;
    const float pixelWidth = static_cast<float>(targetCamera->pixelWidth());
    const float pixelHeight = static_cast<float>(targetCamera->pixelHeight());
    // Scales half the width to half the height: size 5 at 1920 x 1080 gives 2.8125.
    targetCamera->orthographicSize = size * pixelHeight / pixelWidth;
}

} // namespace Kestrune
