#pragma once
// Two fingers twisting, or panning sideways together: per update, the larger (by size) of the
// change of the angle between the touches and the change of their midpoint's x read as an angle
// (half the screen's width counts as 90 degrees). Angles in degrees. Links to the tilt and zoom
// records of the same gesture (weakly: the touch manager owns all three).

#include <memory>

#include "engine/lang/Reflected.h"
#include "engine/math/Vector2.h"

namespace Kestrune {

class InputTiltData;
class InputZoomData;

/// A two-finger rotation (see the top of this header).
class InputRotateData : public Engine::Reflected {
    ENGINE_REFLECTED(InputRotateData, Engine::Reflected)

public:
    InputRotateData() = default;
    /// Starts at the touches' values, with a zero delta and no links.
    InputRotateData(const Engine::Vector2& touch1Position, const Engine::Vector2& touch2Position);
    /// A ready delta, without links.
    explicit InputRotateData(float rotateValue);

    /// The delta since the previous touch update; links the other two records.
    void UpdateRotate(const Engine::Vector2& touch1Position, const Engine::Vector2& touch2Position,
                      const std::shared_ptr<InputTiltData>& currentTiltData, const std::shared_ptr<InputZoomData>& currentZoomData);
    /// A ready delta; links the other two records.
    void UpdateRotate(float rotateValue, const std::shared_ptr<InputTiltData>& currentTiltData,
                      const std::shared_ptr<InputZoomData>& currentZoomData);

    /// Pixels of midpoint movement per degree: the screen's width x 0.5 / 90.
    static float PanRotationScale();
    /// The angle of touch2Position - touch1Position, atan2 in degrees.
    static float GetTouchRotate(const Engine::Vector2& touch1Position, const Engine::Vector2& touch2Position);
    /// The midpoint's x over PanRotationScale; 0 on a screen of no width, where there is no scale.
    static float GetTouchPanRotate(const Engine::Vector2& touch1Position, const Engine::Vector2& touch2Position);

    float DeltaRotate() const { return deltaRotate_; }
    std::shared_ptr<InputTiltData> TiltData() const { return tiltData_.lock(); }
    std::shared_ptr<InputZoomData> ZoomData() const { return zoomData_.lock(); }

    float previousRotateValue = 0.0f;
    float previousPanRotateValue = 0.0f;

private:
    /// The shortest signed difference between two angles in degrees.
    static float ShortestDifference(float from, float to);

    float deltaRotate_ = 0.0f;
    std::weak_ptr<InputTiltData> tiltData_;
    std::weak_ptr<InputZoomData> zoomData_;
};

} // namespace Kestrune
