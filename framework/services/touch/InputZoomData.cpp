/*
 * Tracks a pinch as the change in distance between two touches, along with a running total and a
 * centre point. Touch updates and ready-made deltas feed the same total, but only touch updates
 * move the stored distance.
 */
#include "framework/services/touch/InputZoomData.h"

#include "engine/input/Input.h"
#include "framework/services/touch/InputRotateData.h"
#include "framework/services/touch/InputTiltData.h"

namespace Kestrune {

// The distance is stored first so that UpdateZoom finds no change; otherwise the whole starting
// distance would enter the delta and the lifetime total.
InputZoomData::InputZoomData(const Engine::Vector3& touch1Position, const Engine::Vector3& touch2Position) {
    PreviousZoomValue = GetTouchMagnitude(touch1Position, touch2Position);
    UpdateZoom(touch1Position, touch2Position, nullptr, nullptr);
}

// The total starts at zoomValue, since the update adds it to zero.
InputZoomData::InputZoomData(float zoomValue) { UpdateZoom(zoomValue, nullptr, nullptr); }

void InputZoomData::UpdateZoom(const Engine::Vector3& touch1Position, const Engine::Vector3& touch2Position,
                               const std::shared_ptr<InputTiltData>& currentTiltData,
                               const std::shared_ptr<InputRotateData>& currentRotateData) {
    const float distance = GetTouchMagnitude(touch1Position, touch2Position);
    deltaZoom_ = distance - PreviousZoomValue;
    PreviousZoomValue = distance;
    Link(currentTiltData, currentRotateData);
    zoomCentre_ = (touch1Position + touch2Position) * 0.5f;
    // The sum is signed, so pinching back cancels out: distances 100, 140, 110 give deltas 40 and
    // -30 and a total of 10.
    lifespanDeltaZoom_ += deltaZoom_;
}

void InputZoomData::UpdateZoom(float zoomValue, const std::shared_ptr<InputTiltData>& currentTiltData,
                               const std::shared_ptr<InputRotateData>& currentRotateData) {
    // PreviousZoomValue stays as it is, so the next touch update measures from the last touch
    // distance.
    deltaZoom_ = zoomValue;
    zoomCentre_ = Engine::Input::mousePosition();
    lifespanDeltaZoom_ += deltaZoom_;
    Link(currentTiltData, currentRotateData);
}

float InputZoomData::GetTouchMagnitude(const Engine::Vector3& touch1Position, const Engine::Vector3& touch2Position) const {
    return (touch2Position - touch1Position).magnitude();
}

// Null arguments clear the links, after which TiltData() and RotateData() return null.
void InputZoomData::Link(const std::shared_ptr<InputTiltData>& currentTiltData, const std::shared_ptr<InputRotateData>& currentRotateData) {
    tiltData_ = currentTiltData;
    rotateData_ = currentRotateData;
}

} // namespace Kestrune
