/*
 * Turns two touch positions into one signed rotation delta per update. A twist angle and a
 * sideways pan, both in degrees, are compared with the readings stored by the previous touch
 * update, and the larger change wins. The float overload bypasses the readings and leaves them as
 * they were, so a later touch update still measures from the last touch positions.
 */
#include "framework/services/touch/InputRotateData.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/platform/Screen.h"
#include "framework/services/touch/InputTiltData.h"
#include "framework/services/touch/InputZoomData.h"

namespace Kestrune {

// Both previous values are seeded before the body runs, so UpdateRotate compares the positions
// with themselves and the first delta is zero, not the whole angle.
InputRotateData::InputRotateData(const Engine::Vector2& touch1Position, const Engine::Vector2& touch2Position)
    : previousRotateValue(GetTouchRotate(touch1Position, touch2Position)),
      previousPanRotateValue(GetTouchPanRotate(touch1Position, touch2Position)) {
    UpdateRotate(touch1Position, touch2Position, nullptr, nullptr);
}

InputRotateData::InputRotateData(float rotateValue) : deltaRotate_(rotateValue) {}

void InputRotateData::UpdateRotate(const Engine::Vector2& touch1Position, const Engine::Vector2& touch2Position,
                                   const std::shared_ptr<InputTiltData>& currentTiltData,
                                   const std::shared_ptr<InputZoomData>& currentZoomData) {
    const float rotate = GetTouchRotate(touch1Position, touch2Position);
    const float pan = GetTouchPanRotate(touch1Position, touch2Position);
    const float rotateDelta = ShortestDifference(previousRotateValue, rotate);
    const float panDelta = ShortestDifference(previousPanRotateValue, pan);
    previousRotateValue = rotate;
    previousPanRotateValue = pan;
    // Sizes are compared but the sign is kept: a twist of -5 against a pan of 3 gives -5. On a tie
    // the pan is taken.
    deltaRotate_ = std::fabs(rotateDelta) > std::fabs(panDelta) ? rotateDelta : panDelta;
    tiltData_ = currentTiltData;
    zoomData_ = currentZoomData;
}

void InputRotateData::UpdateRotate(float rotateValue, const std::shared_ptr<InputTiltData>& currentTiltData,
                                   const std::shared_ptr<InputZoomData>& currentZoomData) {
    deltaRotate_ = rotateValue;
    tiltData_ = currentTiltData;
    zoomData_ = currentZoomData;
}

// A screen 1080 pixels wide gives 540 / 90 = 6 pixels per degree, so a midpoint moving 30 pixels
// right counts as 5 degrees.
float InputRotateData::PanRotationScale() { return static_cast<float>(Engine::Screen::width()) * 0.5f / 90.0f; }

float InputRotateData::GetTouchRotate(const Engine::Vector2& touch1Position, const Engine::Vector2& touch2Position) {
    const Engine::Vector2 direction = (touch2Position - touch1Position).normalized();
    return Engine::Mathf::Atan2(direction.y, direction.x) * Engine::Mathf::Rad2Deg;
}

float InputRotateData::GetTouchPanRotate(const Engine::Vector2& touch1Position, const Engine::Vector2& touch2Position) {
    const float scale = PanRotationScale();
    // A screen of no width has no scale: an infinite pan value would make every delta NaN.
    if (scale == 0.0f) return 0.0f;
    return (touch1Position.x + touch2Position.x) * 0.5f / scale;
}

// The result lies above -180 and up to 180. From 170 to -170 the raw -340 wraps to 20; from 10 to
// 0 the raw -10 wraps to 350 and becomes -10.
float InputRotateData::ShortestDifference(float from, float to) {
    float difference = Engine::Mathf::Repeat(to - from, 360.0f);
    if (difference > 180.0f) difference -= 360.0f;
    return difference;
}

} // namespace Kestrune
