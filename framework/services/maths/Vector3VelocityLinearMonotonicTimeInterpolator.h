#pragma once

#include "framework/services/maths/MonotonicInterpolationTime.h"
#include "framework/services/maths/Vector3VelocityLinearInterpolator.h"

namespace Kestrune::Maths {

/// The linear interpolator on the steady clock; a single sample moves along its velocity.
class Vector3VelocityLinearMonotonicTimeInterpolator : public Vector3VelocityLinearInterpolator<MonotonicInterpolationTime> {
    using Base = Vector3VelocityLinearInterpolator<MonotonicInterpolationTime>;

public:
    Vector3VelocityLinearMonotonicTimeInterpolator(const MonotonicInterpolationTime& initialTime, const PositionVelocity& initialData)
        : Base(initialTime, initialData) {}

protected:
    /// position + velocity * the seconds from the sample to `currentTime`; velocity unchanged.
    PositionVelocity ExtrapolateFromSinglePoint(const TimeDataPair& singlePoint, const MonotonicInterpolationTime& currentTime) override;
};

} // namespace Kestrune::Maths
