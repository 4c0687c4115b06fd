#pragma once
// Two fingers pinching: the change of the distance between the two touches since the previous
// update (outward positive), its sum over the gesture's life, and the midpoint. Links to the tilt
// and rotate records of the same gesture (weakly: the touch manager owns all three).

#include <memory>

#include "engine/lang/Reflected.h"
#include "engine/math/Vector3.h"

namespace Kestrune {

class InputTiltData;
class InputRotateData;

/// A two-finger zoom (see the top of this header).
class InputZoomData : public Engine::Reflected {
    ENGINE_REFLECTED(InputZoomData, Engine::Reflected)

public:
    /// Takes part in no computation.
    static constexpr float handheldDamping = 0.5f;

    InputZoomData() = default;
    /// Starts at the touches' distance, with a zero delta, the midpoint as centre and no links.
    InputZoomData(const Engine::Vector3& touch1Position, const Engine::Vector3& touch2Position);
    /// A ready delta centred on the platform's pointer, without links.
    explicit InputZoomData(float zoomValue);

    /// The delta since the previous touch update; links the other two records.
    void UpdateZoom(const Engine::Vector3& touch1Position, const Engine::Vector3& touch2Position,
                    const std::shared_ptr<InputTiltData>& currentTiltData, const std::shared_ptr<InputRotateData>& currentRotateData);
    /// A ready delta centred on the platform's pointer; links the other two records.
    void UpdateZoom(float zoomValue, const std::shared_ptr<InputTiltData>& currentTiltData,
                    const std::shared_ptr<InputRotateData>& currentRotateData);

    /// The distance between the two positions.
    float GetTouchMagnitude(const Engine::Vector3& touch1Position, const Engine::Vector3& touch2Position) const;

    float DeltaZoom() const { return deltaZoom_; }
    /// The sum of every delta since creation.
    float LifespanDeltaZoom() const { return lifespanDeltaZoom_; }
    Engine::Vector3 ZoomCentre() const { return zoomCentre_; }
    std::shared_ptr<InputTiltData> TiltData() const { return tiltData_.lock(); }
    std::shared_ptr<InputRotateData> RotateData() const { return rotateData_.lock(); }

    float PreviousZoomValue = 0.0f;

private:
    void Link(const std::shared_ptr<InputTiltData>& currentTiltData, const std::shared_ptr<InputRotateData>& currentRotateData);

    float deltaZoom_ = 0.0f;
    float lifespanDeltaZoom_ = 0.0f;
    Engine::Vector3 zoomCentre_;
    std::weak_ptr<InputTiltData> tiltData_;
    std::weak_ptr<InputRotateData> rotateData_;
};

} // namespace Kestrune
