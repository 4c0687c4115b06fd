#pragma once
// An estimate of a remote clock's time from timed requests to it, independent of the device's wall
// clock. A caller starts an acquisition, asks the remote clock, and completes the acquisition with
// the answer (in whatever unit and origin it likes; the estimate comes back in the same). The
// remote clock is taken to have answered halfway through the request, so half the request's
// duration is the sample's uncertainty; the sample with the smallest uncertainty wins. That
// uncertainty grows with the steady time elapsed since its sample (MaximumDriftRate, the most
// the two clocks may drift apart), so an old best sample is in time replaced by a fresh one from a
// slower request. Requests that took over MaximumAcquistionDuration are ignored.
//
// Samples are taken and read under one lock, so an acquisition may complete on any thread. A
// TrustedTime is held by a std::shared_ptr: each acquisition keeps its owner alive until it completes.

#include <limits>
#include <memory>
#include <mutex>

#include "engine/lang/Reflected.h"

namespace Kestrune::Timing {

/// An estimate of a remote clock (see the top of this header).
class TrustedTime : public Engine::Reflected, public std::enable_shared_from_this<TrustedTime> {
    ENGINE_REFLECTED(TrustedTime, Engine::Reflected)

public:
    /// Seconds of drift per second (0.25 s per hour).
    static constexpr double MaximumDriftRate = 6.944444444444444e-05;
    /// The longest request, in seconds, whose answer is used.
    static constexpr double MaximumAcquistionDuration = 30.0;

    /// One request to the remote clock.
    class IAcquisition {
    public:
        virtual ~IAcquisition() = default;
        /// Takes the remote clock's answer. ArgumentOutOfRangeException when it is not finite.
        virtual void Complete(double endTime) = 0;
    };

    /// The acquisition StartAcquisition hands out.
    class AcquisitionHandle : public IAcquisition {
    public:
        AcquisitionHandle(std::shared_ptr<TrustedTime> owner, double time) : Owner(std::move(owner)), Time(time) {}
        void Complete(double endTime) override;

        /// The estimate the answer goes to.
        std::shared_ptr<TrustedTime> Owner;
        /// The steady time at which the request started.
        double Time;
    };

    /// No sample yet.
    TrustedTime() = default;

    /// Starts a request at the current steady time. InvalidOperationException when this object is
    /// not held by a std::shared_ptr.
    std::shared_ptr<IAcquisition> StartAcquisition();
    /// True and the estimated remote time once a sample has been taken; otherwise false and 0.
    bool TryGetRealTime(double& realTime);
    /// The remote time minus the steady time, from the best sample.
    double SteadyDifference() const;

private:
    void EndAcquisition(double startTime, double endTime);

    double minimumAcquisitionOffset = std::numeric_limits<double>::infinity();
    double minimumAcquisitionOffsetSteadyTime = 0.0;
    double steadyDifference_ = 0.0;
    mutable std::mutex lock_;
};

} // namespace Kestrune::Timing
