/*
 * Moves a lone sample along its velocity for the time that has passed since it was taken.
 */
#include "framework/services/maths/Vector3VelocityLinearMonotonicTimeInterpolator.h"

namespace Kestrune::Maths {

PositionVelocity Vector3VelocityLinearMonotonicTimeInterpolator::ExtrapolateFromSinglePoint(const TimeDataPair& singlePoint,
                                                                                             const MonotonicInterpolationTime& currentTime) {
    const float seconds = static_cast<float>(currentTime.TimeSince(singlePoint.time).TotalSeconds());
    // Position 1 with velocity 2 gives 2 after 0.5 s; the distance is not capped.
    return PositionVelocity(singlePoint.data.item1 + singlePoint.data.item2 * seconds, singlePoint.data.item2);
}

} // namespace Kestrune::Maths
