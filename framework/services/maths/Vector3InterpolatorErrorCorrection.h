#pragma once
// Blends a 3D value from where the old course left it to the new course, linearly over a fixed
// duration: while running the result is current + difference * (1 - u). A zero duration ends at
// the first use.

#include "engine/lang/TimeSpan.h"
#include "engine/math/Vector3.h"
#include "framework/services/maths/BaseInterpolatorErrorCorrection.h"
#include "framework/services/maths/MonotonicInterpolationTime.h"

namespace Kestrune::Maths {

/// See the top of this header.
class Vector3InterpolatorErrorCorrection : public BaseInterpolatorErrorCorrection<MonotonicInterpolationTime, Engine::Vector3> {
    using Base = BaseInterpolatorErrorCorrection<MonotonicInterpolationTime, Engine::Vector3>;

public:
    explicit Vector3InterpolatorErrorCorrection(Engine::TimeSpan duration) : errorCorrectionDuration(duration) {}
    using Base::Apply;

    void Reset(const MonotonicInterpolationTime& start, const Engine::Vector3& interpolatedData,
               const Engine::Vector3& correctedData) override;

    /// The offset still to blend out at the start: shown minus recomputed.
    Engine::Vector3 difference;
    Engine::TimeSpan errorCorrectionDuration;

protected:
    bool Apply(const MonotonicInterpolationTime& currentTime, const Engine::Vector3& currentData, Engine::Vector3& correctedData) override;
    MonotonicInterpolationTime CalculateEndTime(const MonotonicInterpolationTime& start) override { return start.Add(errorCorrectionDuration); }
};

} // namespace Kestrune::Maths
