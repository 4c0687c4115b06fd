/*
 * Supplies BaseInterpolator with the blend between two rotation samples, weighted by the base's
 * CalculateNormalisedTimeValue.
 */
#pragma once

#include <string>

#include "engine/math/Quaternion.h"
#include "framework/services/maths/BaseInterpolator.h"

namespace Kestrune::Maths {

/// Spherical interpolation of rotations, not limited to 0..1.
template <typename TTime>
class QuaternionLinearInterpolator : public BaseInterpolator<TTime, Engine::Quaternion> {
    using Base = BaseInterpolator<TTime, Engine::Quaternion>;

public:
    QuaternionLinearInterpolator(const TTime& initialTime, const Engine::Quaternion& initialData) : Base(initialTime, initialData) {}
    using Base::Interpolate;

protected:
    // Overrides the base's hook with an empty body, so messages passed to it go nowhere.
    void Log(const std::string&) override {}
    // Without the using-declaration above, this overload would hide the inherited ones of the same
    // name. The this-> makes the compiler look the name up in the dependent base.
    Engine::Quaternion Interpolate(const typename Base::TimeDataPair& from, const typename Base::TimeDataPair& to,
                                   const TTime& currentTime) override {
        return Engine::Quaternion::SlerpUnclamped(from.data, to.data, this->CalculateNormalisedTimeValue(from, to, currentTime));
    }
};

} // namespace Kestrune::Maths
