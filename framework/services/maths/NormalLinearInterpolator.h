/*
 * Supplies BaseInterpolator with the blend between two direction samples; the weight comes from
 * the base's CalculateNormalisedTimeValue.
 */
#pragma once

#include <string>

#include "framework/core/maths/Normal.h"
#include "framework/services/maths/BaseInterpolator.h"

namespace Kestrune::Maths {

/// Spherical interpolation of unit directions, not limited to 0..1.
template <typename TTime>
class NormalLinearInterpolator : public BaseInterpolator<TTime, Normal> {
    using Base = BaseInterpolator<TTime, Normal>;

public:
    NormalLinearInterpolator(const TTime& initialTime, const Normal& initialData) : Base(initialTime, initialData) {}
    using Base::Interpolate;

protected:
    // Discards the text it is given.
    void Log(const std::string&) override {}
    // An overload declared here hides inherited ones of the same name, hence the using-declaration
    // above. The this-> is needed because the base depends on TTime.
    Normal Interpolate(const typename Base::TimeDataPair& from, const typename Base::TimeDataPair& to, const TTime& currentTime) override {
        return Normal::SlerpUnclamped(from.data, to.data, this->CalculateNormalisedTimeValue(from, to, currentTime));
    }
};

} // namespace Kestrune::Maths
