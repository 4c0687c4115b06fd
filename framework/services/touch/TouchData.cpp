/*
 * Copies the platform's values of a finger into its record each frame and derives whether it has
 * stayed over the UI and whether it has moved on purpose. Construction and later frames share one
 * update, whose Began branch starts a reused record afresh. The last frame's UI answer and
 * pressure are carried into the next update.
 */
#include "framework/services/touch/TouchData.h"

#include "framework/core/reflection/TypeHelper.h"
#include "framework/services/device/ScreenSizeHelper.h"

namespace Kestrune {

TouchData::TouchData(const Engine::Touch& touch, const Engine::Vector2& touchOffset, bool isOverUi) {
    HasAlwaysBeenOverUi = false;
    DidBeginOverUi = false;
    isInitialised = true;
    UpdateTouchData(touch, touchOffset, isOverUi);
}

void TouchData::UpdateTouchData(const Engine::Touch& touch, const Engine::Vector2& touchOffset, bool isOverUi) {
    AltitudeAngle = touch.altitudeAngle;
    AzimuthAngle = touch.azimuthAngle;
    DeltaPosition = touch.deltaPosition;
    DeltaTime = touch.deltaTime;
    FingerId = touch.fingerId;
    PointerId = touch.fingerId;
    MaximumPossiblePressure = touch.maximumPossiblePressure;
    Phase = touch.phase;
    Position = touch.position;
    positionUnaffectedByOffset = touch.position;
    // Must run before Pressure is overwritten, or last frame's value is lost.
    previousPressure = Pressure;
    Pressure = touch.pressure;
    Radius = touch.radius;
    RadiusVariance = touch.radiusVariance;
    RawPosition = touch.rawPosition;
    TapCount = touch.tapCount;
    TypeOfTouch = touch.type;

    bool overUi = isOverUi;
    if (Phase == Engine::TouchPhase::Began) {
        HasAlwaysBeenOverUi = isOverUi;
        DidBeginOverUi = isOverUi;
        startPosition = positionUnaffectedByOffset;
        HasBeenIntentionallyMovedDuringLifespan = false;
    } else if (Phase == Engine::TouchPhase::Ended || Phase == Engine::TouchPhase::Cancelled) {
        // A lifting finger is no longer over anything: it keeps the answer of its last frame down.
        overUi = wasOverUiLastFrame;
    }
    // Movement is measured below without the offset, so a change of offset is not taken for a
    // move.
    Position += touchOffset;
    if (!overUi) HasAlwaysBeenOverUi = false;
    IsOverUi = overUi;
    // Once set, the flag stays until the next Began, even if the finger returns. At 200 pixels per
    // inch, 8 pixels are 0.04 inch and do not count, while 12 are 0.06 and do.
    if (!HasBeenIntentionallyMovedDuringLifespan) {
        const float inches = Helper::ScreenSizeHelper::ConvertPixelsToInches(Engine::Vector2::Distance(startPosition, positionUnaffectedByOffset));
        if (inches > intentionalMovementThresholdInInches) HasBeenIntentionallyMovedDuringLifespan = true;
    }
    wasOverUiLastFrame = overUi;
}

bool TouchData::WasPressureExceeded(float) const { return false; }

bool TouchData::WasPressureReleased(float) const { return false; }

std::string TouchData::ToString() const { return TypeHelper::GetDebugString(*this); }

} // namespace Kestrune
