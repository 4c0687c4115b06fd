/*
 * Fades out the jump in position and velocity when one course replaces another. Reset stores both
 * gaps, and Apply adds what is left of them to the current data until the duration is over.
 */
#pragma once
// The correction of Vector3InterpolatorErrorCorrection on a position and its velocity alike.

#include "engine/lang/TimeSpan.h"
#include "engine/math/Vector3.h"
#include "framework/services/maths/BaseInterpolatorErrorCorrection.h"
#include "framework/services/maths/MonotonicInterpolationTime.h"
#include "framework/services/maths/PositionVelocity.h"

namespace Kestrune::Maths {

/// See the top of this header.
class Vector3VelocityInterpolatorErrorCorrection : public BaseInterpolatorErrorCorrection<MonotonicInterpolationTime, PositionVelocity> {
    using Base = BaseInterpolatorErrorCorrection<MonotonicInterpolationTime, PositionVelocity>;

public:
    explicit Vector3VelocityInterpolatorErrorCorrection(Engine::TimeSpan duration) : errorCorrectionDuration(duration) {}
    using Base::Apply;

    void Reset(const MonotonicInterpolationTime& start, const PositionVelocity& interpolatedData,
               const PositionVelocity& correctedData) override;

    // Interpolated minus corrected position, set by Reset.
    Engine::Vector3 valueDifference;
    // The same for the velocity; it is taken from the stored velocities, not derived from
    // valueDifference.
    Engine::Vector3 velocityDifference;
    Engine::TimeSpan errorCorrectionDuration;

protected:
    // Returns true, with correctedData equal to currentData, once the normalised time reaches 1,
    // and false before that.
    bool Apply(const MonotonicInterpolationTime& currentTime, const PositionVelocity& currentData, PositionVelocity& correctedData) override;
    MonotonicInterpolationTime CalculateEndTime(const MonotonicInterpolationTime& start) override { return start.Add(errorCorrectionDuration); }
};

} // namespace Kestrune::Maths
