/*
 * Blends two samples of position (item1) and velocity (item2) by one normalised time taken from
 * the base. The two are not tied together: the returned velocity is a mix of the stored
 * velocities, not the slope of the line between the positions.
 */
#pragma once

#include <string>

#include "framework/services/maths/BaseInterpolator.h"
#include "framework/services/maths/PositionVelocity.h"

namespace Kestrune::Maths {

/// Straight-line interpolation of positions and of velocities, each on its own.
template <typename TTime>
class Vector3VelocityLinearInterpolator : public BaseInterpolator<TTime, PositionVelocity> {
    using Base = BaseInterpolator<TTime, PositionVelocity>;

public:
    Vector3VelocityLinearInterpolator(const TTime& initialTime, const PositionVelocity& initialData) : Base(initialTime, initialData) {}
    using Base::Interpolate;

protected:
    void Log(const std::string&) override {}
    PositionVelocity Interpolate(const typename Base::TimeDataPair& from, const typename Base::TimeDataPair& to,
                                 const TTime& currentTime) override {
        const float u = this->CalculateNormalisedTimeValue(from, to, currentTime);
        // Positions 0 and 10 with velocities 2 and 4 give position 5 and velocity 3 at u = 0.5,
        // however far apart in time the samples are.
        PositionVelocity result(from.data.item1 + (to.data.item1 - from.data.item1) * u,
                                from.data.item2 + (to.data.item2 - from.data.item2) * u);
        // The mark shows the position alone; the velocity is not drawn.
        if (BaseInterpolator<>::renderDebugLines)
            DebugHelper::DrawCrosshair(result.item1, 0.05f, BaseInterpolator<>::resultDebugLineAttributes);
        return result;
    }
};

} // namespace Kestrune::Maths
