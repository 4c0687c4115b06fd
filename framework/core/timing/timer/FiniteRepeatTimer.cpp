/*
 * Counts down the remaining repeats on each expiry and so chooses between a restart and
 * completion.
 */
#include "framework/core/timing/timer/FiniteRepeatTimer.h"

namespace Kestrune::Timing::Timer {

FiniteRepeatTimer::FiniteRepeatTimer(Engine::TimeSpan duration, std::int32_t numRepeats, Callbacks callbacks)
    : BaseTimer(duration, std::make_unique<Callbacks>(std::move(callbacks))), numRepeats_(numRepeats), repeatsRemaining_(numRepeats) {}

TimerState FiniteRepeatTimer::HandleExpiry() {
    callbacks->onExpiry.Raise(*this);
    // Tested before the decrement: numRepeats 2 is seen as 2, 1 and 0, so the third expiry
    // completes.
    if (repeatsRemaining_ <= 0) {
        RepeatCallbacks().onComplete.Raise(*this);
        return TimerState::Finished;
    }
    --repeatsRemaining_;
    Restart();
    return TimerState::Restarting;
}

} // namespace Kestrune::Timing::Timer
