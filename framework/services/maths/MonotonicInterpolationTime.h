#pragma once

#include <memory>
#include <string>

#include "engine/lang/TimeSpan.h"
#include "framework/core/timing/MonotonicTime.h"
#include "framework/services/maths/IInterpolationTime.h"

namespace Kestrune::Maths {

/// An interpolation time on the steady clock; never changed after construction.
class MonotonicInterpolationTime final : public IInterpolationTime {
public:
    /// The steady clock's origin.
    MonotonicInterpolationTime() = default;
    explicit MonotonicInterpolationTime(Timing::MonotonicTime initialTime) : monotonicTime(initialTime) {}

    /// Equal times give the constant 1; otherwise a NormalisedMonotonicTime, which refuses an end
    /// before this time. InvalidCastException unless both arguments are monotonic times.
    std::shared_ptr<const INormalisedTime> CreateNormalisedTime(const IInterpolationTime& endTime,
                                                                const IInterpolationTime& currentTime) const override;
    int CompareTo(const IInterpolationTime& other) const override;
    int CompareTo(const MonotonicInterpolationTime& otherTime) const;

    /// This time minus `startTime` (negative when that is later).
    Engine::TimeSpan TimeSince(const MonotonicInterpolationTime& startTime) const { return monotonicTime.TimeSince(startTime.monotonicTime); }
    /// A new time that much later.
    MonotonicInterpolationTime Add(Engine::TimeSpan duration) const { return MonotonicInterpolationTime(monotonicTime.Add(duration)); }
    /// The time span's text ("[-][d.]hh:mm:ss[.fffffff]").
    std::string ToString() const { return monotonicTime.ToString(); }

    Timing::MonotonicTime monotonicTime;
};

} // namespace Kestrune::Maths
