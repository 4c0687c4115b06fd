#pragma once

namespace Kestrune::Maths {

/// Produces a value at any time from samples at discrete times.
template <typename TTime, typename TData>
class IInterpolator {
public:
    virtual ~IInterpolator() = default;
    virtual void Reset(const TTime& initialTime, const TData& initialData) = 0;
    virtual void AddDataPoint(const TTime& time, const TData& data) = 0;
    virtual TData Interpolate(const TTime& time) = 0;
};

} // namespace Kestrune::Maths
