#pragma once

#include "engine/lang/Event.h"

namespace Kestrune::Maths {

/// An interpolator with an optional error correction, the last value it produced and an event for
/// every new one.
template <typename TTime, typename TData>
class IInterpolation {
public:
    virtual ~IInterpolation() = default;
    /// Raised with the time and the value of every calculation.
    virtual Engine::Event<const TTime&, const TData&>& onUpdate() = 0;
    virtual const TData& currentData() const = 0;
    virtual void Reset(const TTime& time, const TData& data) = 0;
    virtual void AddDataPoint(const TTime& time, const TData& data) = 0;
    virtual void ResetErrorCorrection(const TTime& time) = 0;
    virtual void CalculateInterpolatedData(const TTime& time) = 0;
};

} // namespace Kestrune::Maths
