/*
 * Looks up the camera once on creation; enabling and each frame then go through Refresh, which
 * does nothing without a camera.
 */
#include "framework/services/geometry/HorizontalFov.h"

#include <cmath>

#include "engine/world/camera/Camera.h"

namespace Kestrune {

void HorizontalFov::CreationStep() {
    Behaviour::CreationStep();
    targetCamera = GetComponent<Engine::Camera>();
    if (!targetCamera) SetEnabled(false);
}

void HorizontalFov::EnableStep() {
    Behaviour::EnableStep();
    Refresh();
}

void HorizontalFov::FrameStep() {
    Behaviour::FrameStep();
    Refresh();
}

void HorizontalFov::Refresh() {
    if (!targetCamera) return;
    const float pixelWidth = static_cast<float>(targetCamera->pixelWidth());
    const float pixelHeight = static_cast<float>(targetCamera->pixelHeight());
    // Works on half angles, in radians inside the functions: 90 degrees across at 1920 x 1080
    // gives 2 * atan(1080 / 1920), about 58.7 degrees.
    targetCamera->fieldOfView =
        2.0f * std::atan(pixelHeight / (pixelWidth / std::tan(fieldOfView * 0.5f * 0.017453292f))) * 57.29578f;
}

} // namespace Kestrune
