#pragma once
// Two fingers moving up or down together: the change of the mean height of the two touches since
// the previous update. The record links to the zoom and rotate records of the same gesture (weakly:
// the touch manager owns all three).

#include <memory>

#include "engine/lang/Reflected.h"
#include "engine/math/Vector2.h"

namespace Kestrune {

class InputZoomData;
class InputRotateData;

/// A two-finger tilt (see the top of this header).
class InputTiltData : public Engine::Reflected {
    ENGINE_REFLECTED(InputTiltData, Engine::Reflected)

public:
    InputTiltData() = default;
    /// Starts at the touches' tilt value, with a zero delta and no links.
    InputTiltData(const Engine::Vector2& touch1Position, const Engine::Vector2& touch2Position);
    /// A ready delta, without links.
    explicit InputTiltData(float tiltValue);

    /// The delta since the previous touch update; links the other two records.
    void UpdateTilt(const Engine::Vector2& touch1Position, const Engine::Vector2& touch2Position,
                    const std::shared_ptr<InputZoomData>& currentZoomData, const std::shared_ptr<InputRotateData>& currentRotateData);
    /// A ready delta; links the other two records.
    void UpdateTilt(float tiltValue, const std::shared_ptr<InputZoomData>& currentZoomData,
                    const std::shared_ptr<InputRotateData>& currentRotateData);

    /// The mean y of the two positions.
    static float GetTouchTilt(const Engine::Vector2& touch1Position, const Engine::Vector2& touch2Position);

    float DeltaTilt() const { return deltaTilt_; }
    /// The linked records, or null.
    std::shared_ptr<InputZoomData> ZoomData() const { return zoomData_.lock(); }
    std::shared_ptr<InputRotateData> RotateData() const { return rotateData_.lock(); }

    float previousTiltValue = 0.0f;

private:
    float deltaTilt_ = 0.0f;
    std::weak_ptr<InputZoomData> zoomData_;
    std::weak_ptr<InputRotateData> rotateData_;
};

} // namespace Kestrune
