#pragma once

#include <memory>

#include "framework/services/maths/INormalisedTime.h"

namespace Kestrune::Maths {

/// A time that interpolation can place between two others.
class IInterpolationTime {
public:
    virtual ~IInterpolationTime() = default;
    /// The normalised position of `currentTime` between this time (the start) and `endTime`.
    virtual std::shared_ptr<const INormalisedTime> CreateNormalisedTime(const IInterpolationTime& endTime,
                                                                        const IInterpolationTime& currentTime) const = 0;
    /// Below, equal to or above 0 as this time is earlier than, equal to or later than `other`;
    /// InvalidCastException for another kind of time.
    virtual int CompareTo(const IInterpolationTime& other) const = 0;
};

} // namespace Kestrune::Maths
