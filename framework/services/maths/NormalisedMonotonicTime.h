#pragma once

#include <string>

#include "framework/services/maths/INormalisedTime.h"
#include "framework/services/maths/MonotonicInterpolationTime.h"

namespace Kestrune::Maths {

/// Where a steady time lies between a start and a later end.
class NormalisedMonotonicTime final : public INormalisedTime {
public:
    /// ArgumentException ("Start and end-time are identical - cannot create a normalised time from
    /// this.") unless the start is earlier than the end.
    NormalisedMonotonicTime(const MonotonicInterpolationTime& startTime, const MonotonicInterpolationTime& currentTime,
                            const MonotonicInterpolationTime& endTime);

    /// (current - start) / (end - start) in seconds.
    float normalisedValue() const override;
    /// "{startTime=<start>, currentTime=<current>, endTime=<end>, normalisedValue=<value>}".
    std::string ToString() const;

    MonotonicInterpolationTime startTime;
    MonotonicInterpolationTime currentTime;
    MonotonicInterpolationTime endTime;
};

} // namespace Kestrune::Maths
