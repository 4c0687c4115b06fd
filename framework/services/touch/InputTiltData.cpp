/*
 * Measures how far the mean height of two touches moves between updates. Each touch update
 * replaces the stored height after taking the difference, while the float overload sets the delta
 * directly and leaves that height alone. Both overloads refresh the weak links to the gesture's
 * other records.
 */
#include "framework/services/touch/InputTiltData.h"

#include "framework/services/touch/InputRotateData.h"
#include "framework/services/touch/InputZoomData.h"

namespace Kestrune {

InputTiltData::InputTiltData(const Engine::Vector2& touch1Position, const Engine::Vector2& touch2Position)
    : previousTiltValue(GetTouchTilt(touch1Position, touch2Position)) {}

InputTiltData::InputTiltData(float tiltValue) : deltaTilt_(tiltValue) {}

void InputTiltData::UpdateTilt(const Engine::Vector2& touch1Position, const Engine::Vector2& touch2Position,
                               const std::shared_ptr<InputZoomData>& currentZoomData,
                               const std::shared_ptr<InputRotateData>& currentRotateData) {
    const float tilt = GetTouchTilt(touch1Position, touch2Position);
    // The old height must be read before the next line overwrites it. Touches at y 100 and 200,
    // then 120 and 220, give 170 - 150 = 20.
    deltaTilt_ = tilt - previousTiltValue;
    previousTiltValue = tilt;
    zoomData_ = currentZoomData;
    rotateData_ = currentRotateData;
}

void InputTiltData::UpdateTilt(float tiltValue, const std::shared_ptr<InputZoomData>& currentZoomData,
                               const std::shared_ptr<InputRotateData>& currentRotateData) {
    deltaTilt_ = tiltValue;
    zoomData_ = currentZoomData;
    rotateData_ = currentRotateData;
}

float InputTiltData::GetTouchTilt(const Engine::Vector2& touch1Position, const Engine::Vector2& touch2Position) {
    return (touch1Position.y + touch2Position.y) * 0.5f;
}

} // namespace Kestrune
