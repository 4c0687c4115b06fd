/*
 * Supplies the straight-line step for BaseInterpolator. The base works out the normalised time
 * from the two samples, and Interpolate mixes their points by it, with no state of its own.
 */
#pragma once

#include <string>

#include "engine/math/Vector3.h"
#include "framework/services/maths/BaseInterpolator.h"

namespace Kestrune::Maths {

/// Straight-line interpolation of 3D points.
template <typename TTime>
class Vector3LinearInterpolator : public BaseInterpolator<TTime, Engine::Vector3> {
    using Base = BaseInterpolator<TTime, Engine::Vector3>;

public:
    Vector3LinearInterpolator(const TTime& initialTime, const Engine::Vector3& initialData) : Base(initialTime, initialData) {}
    using Base::Interpolate;

protected:
    // The messages passed to this override are dropped.
    void Log(const std::string&) override {}
    Engine::Vector3 Interpolate(const typename Base::TimeDataPair& from, const typename Base::TimeDataPair& to,
                                const TTime& currentTime) override {
        const float u = this->CalculateNormalisedTimeValue(from, to, currentTime);
        // From 2 to 6 at u = 0.25 gives 3. The formula does not limit u, so a value above 1 would
        // continue along the same line.
        const Engine::Vector3 result = from.data + (to.data - from.data) * u;
        if (BaseInterpolator<>::renderDebugLines) DebugHelper::DrawCrosshair(result, 0.05f, BaseInterpolator<>::resultDebugLineAttributes);
        return result;
    }
};

} // namespace Kestrune::Maths
