#pragma once

namespace Kestrune::Maths {

/// Blends out the jump that a newly arrived sample causes.
template <typename TTime, typename TData>
class IInterpolatorErrorCorrection {
public:
    virtual ~IInterpolatorErrorCorrection() = default;
    /// Whether a correction is running.
    virtual bool isEnabled() const = 0;
    virtual TData Apply(const TTime& currentTime, const TData& currentData) = 0;
    /// Starts a correction from what was shown (`interpolatedData`) to what is now computed for the
    /// same moment (`correctedData`).
    virtual void Reset(const TTime& startTime, const TData& interpolatedData, const TData& correctedData) = 0;
};

} // namespace Kestrune::Maths
