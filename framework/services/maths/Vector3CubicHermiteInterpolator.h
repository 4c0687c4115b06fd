#pragma once
// The cubic Hermite curve through the two newest samples with their velocities as tangents. The
// tangents are used as stored and the velocity is the derivative per unit of the normalised time:
// neither is scaled by the time between the samples.

#include <string>

#include "framework/services/maths/BaseInterpolator.h"
#include "framework/services/maths/PositionVelocity.h"

namespace Kestrune::Maths {

/// See the top of this header.
template <typename TTime>
class Vector3CubicHermiteInterpolator : public BaseInterpolator<TTime, PositionVelocity> {
    using Base = BaseInterpolator<TTime, PositionVelocity>;

public:
    Vector3CubicHermiteInterpolator(const TTime& initialTime, const PositionVelocity& initialData) : Base(initialTime, initialData) {}
    using Base::Interpolate;

protected:
    void Log(const std::string&) override {}
    PositionVelocity Interpolate(const typename Base::TimeDataPair& from, const typename Base::TimeDataPair& to,
                                 const TTime& currentTime) override {
        const float t = this->CalculateNormalisedTimeValue(from, to, currentTime);
        return PositionVelocity(CalculateValue(from.data, to.data, t), CalculateVelocity(from.data, to.data, t));
    }

private:
    static Engine::Vector3 CalculateValue(const PositionVelocity& snapshot0, const PositionVelocity& snapshot1, float t) {
        const float t2 = t * t;
        const float t3 = t2 * t;
        return (2.0f * t3 - 3.0f * t2 + 1.0f) * snapshot0.item1 + (t3 - 2.0f * t2 + t) * snapshot0.item2 +
               (3.0f * t2 - 2.0f * t3) * snapshot1.item1 + (t3 - t2) * snapshot1.item2;
    }
    static Engine::Vector3 CalculateVelocity(const PositionVelocity& snapshot0, const PositionVelocity& snapshot1, float t) {
        const float t2 = t * t;
        return (6.0f * t2 - 6.0f * t) * snapshot0.item1 + (3.0f * t2 - 4.0f * t + 1.0f) * snapshot0.item2 +
               (6.0f * t - 6.0f * t2) * snapshot1.item1 + (3.0f * t2 - 2.0f * t) * snapshot1.item2;
    }
};

} // namespace Kestrune::Maths
