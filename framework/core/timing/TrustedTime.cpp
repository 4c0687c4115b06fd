/*
 * Keeps the best estimate of the offset between a remote clock and the steady clock.
 * StartAcquisition stamps the start time into a handle, whose Complete passes it with the answer
 * to EndAcquisition. That either drops the sample or replaces all three stored values together,
 * and TryGetRealTime adds the offset to the present steady time.
 */
#include "framework/core/timing/TrustedTime.h"

#include <cmath>

#include "engine/lang/Exception.h"
#include "framework/core/timing/SteadyTime.h"

namespace Kestrune::Timing {

void TrustedTime::AcquisitionHandle::Complete(double endTime) {
    if (!std::isfinite(endTime)) throw Engine::ArgumentOutOfRangeException("endTime", "The remote time must be a finite number.");
    Owner->EndAcquisition(Time, endTime);
}

std::shared_ptr<TrustedTime::IAcquisition> TrustedTime::StartAcquisition() {
    std::shared_ptr<TrustedTime> self = weak_from_this().lock();
    if (!self) throw Engine::InvalidOperationException("A TrustedTime takes samples only while a std::shared_ptr holds it.");
    return std::make_shared<AcquisitionHandle>(std::move(self), SteadyTime::Now());
}

void TrustedTime::EndAcquisition(double startTime, double endTime) {
    const std::lock_guard<std::mutex> guard(lock_);
    const double now = SteadyTime::Now();
    const double duration = now - startTime;
    if (duration > MaximumAcquistionDuration) return;
    const double half = duration * 0.5;
    // The best sample's uncertainty grows with the time since it was taken: a threshold that shrank
    // instead would refuse every sample once the best one had aged past offset / drift rate.
    const double threshold = minimumAcquisitionOffset + (now - minimumAcquisitionOffsetSteadyTime) * MaximumDriftRate;
    // The first sample passes because the stored offset starts at infinity. Later, a best of 0.05
    // s that is an hour old admits anything under 0.30 s.
    if (!(half < threshold)) return;
    minimumAcquisitionOffsetSteadyTime = now;
    // Started at 100, answered 5000, completed at 102: half is 1 and the difference 4899, so
    // steady time 110 reads as 5009.
    steadyDifference_ = half + endTime - now;
    minimumAcquisitionOffset = half;
}

bool TrustedTime::TryGetRealTime(double& realTime) {
    const std::lock_guard<std::mutex> guard(lock_);
    // Zero means no sample has been accepted yet.
    if (minimumAcquisitionOffsetSteadyTime > 0.0) {
        realTime = SteadyTime::Now() + steadyDifference_;
        return true;
    }
    realTime = 0.0;
    return false;
}

double TrustedTime::SteadyDifference() const {
    const std::lock_guard<std::mutex> guard(lock_);
    return steadyDifference_;
}

} // namespace Kestrune::Timing
