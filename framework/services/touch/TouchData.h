#pragma once
// One finger's record as the touch manager keeps it from frame to frame: the platform's values of
// this frame, where the touch began, whether it is and has stayed over the UI, and whether it has
// moved far enough (0.05 inch from where it began) to count as intentional. A record is reused for
// the same finger in later frames, so listeners copy what they keep.

#include <string>

#include "engine/input/Touch.h"
#include "engine/lang/Reflected.h"
#include "engine/math/Vector2.h"

namespace Kestrune {

/// One finger's record (see the top of this header).
class TouchData : public Engine::Reflected {
    ENGINE_REFLECTED(TouchData, Engine::Reflected)

public:
    /// The distance from the start, in inches, beyond which a touch has moved on purpose.
    static constexpr float intentionalMovementThresholdInInches = 0.05f;

    /// A record of nothing yet (not initialised).
    TouchData() = default;
    /// A record that starts with this touch.
    TouchData(const Engine::Touch& touch, const Engine::Vector2& touchOffset, bool isOverUi = false);

    /// Takes this frame's values of the touch.
    void UpdateTouchData(const Engine::Touch& touch, const Engine::Vector2& touchOffset, bool isOverUi = false);

    /// The phase is neither ended nor cancelled.
    bool IsActive() const { return Phase != Engine::TouchPhase::Ended && Phase != Engine::TouchPhase::Cancelled; }
    /// Pressure is not detected: always false.
    bool WasPressureExceeded(float pressureThreshold) const;
    /// Pressure is not detected: always false.
    bool WasPressureReleased(float pressureThreshold) const;
    std::string ToString() const override;

    float AltitudeAngle = 0.0f;
    float AzimuthAngle = 0.0f;
    Engine::Vector2 DeltaPosition;
    float DeltaTime = 0.0f;
    int FingerId = 0;
    int PointerId = 0;
    float MaximumPossiblePressure = 0.0f;
    Engine::TouchPhase Phase = Engine::TouchPhase::Began;
    /// The screen position plus the manager's touch offset.
    Engine::Vector2 Position;
    Engine::Vector2 positionUnaffectedByOffset;
    float Pressure = 0.0f;
    float Radius = 0.0f;
    float RadiusVariance = 0.0f;
    Engine::Vector2 RawPosition;
    int TapCount = 0;
    Engine::TouchType TypeOfTouch = Engine::TouchType::Direct;
    bool isInitialised = false;
    /// The position without offset at began.
    Engine::Vector2 startPosition;
    bool IsOverUi = false;
    bool HasAlwaysBeenOverUi = false;
    bool DidBeginOverUi = false;
    bool wasOverUiLastFrame = false;
    float previousPressure = 0.0f;
    bool HasBeenIntentionallyMovedDuringLifespan = false;
};

} // namespace Kestrune
