#pragma once

#include <cstdint>

#include "framework/core/timing/timer/BaseTimer.h"

namespace Kestrune::Timing::Timer {

/// A timer that expires numRepeats + 1 times: onExpiry each time, restarting (anchored on the
/// expiry) while repeats remain, then onComplete and Finished after the last expiry.
class FiniteRepeatTimer final : public BaseTimer<FiniteRepeatTimer> {
    ENGINE_REFLECTED(FiniteRepeatTimer, BaseTimer<FiniteRepeatTimer>)

public:
    /// The expiry, completion and cancel callbacks.
    class Callbacks : public BaseTimer<FiniteRepeatTimer>::Callbacks {
    public:
        void AddOnComplete(TimerAction handler) { onComplete.Add(std::move(handler)); }
        void RemoveOnComplete(const TimerAction& handler) { onComplete.Remove(handler); }

        Engine::Event<FiniteRepeatTimer&> onComplete;
    };

    /// A timer of that period and number of repeats, not started. ArgumentOutOfRangeException for a
    /// negative duration.
    FiniteRepeatTimer(Engine::TimeSpan duration, std::int32_t numRepeats, Callbacks callbacks);

    std::int32_t numRepeats() const { return numRepeats_; }
    std::int32_t repeatsRemaining() const { return repeatsRemaining_; }
    /// The callbacks as this class's.
    Callbacks& RepeatCallbacks() const { return static_cast<Callbacks&>(*callbacks); }

protected:
    TimerState HandleExpiry() override;

private:
    std::int32_t numRepeats_;
    std::int32_t repeatsRemaining_;
};

} // namespace Kestrune::Timing::Timer
