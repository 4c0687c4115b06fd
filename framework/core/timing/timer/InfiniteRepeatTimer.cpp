/*
 * Raises the expiry callbacks before moving the expiry on by one duration, so handlers still read
 * the expiry just passed.
 */
#include "framework/core/timing/timer/InfiniteRepeatTimer.h"

namespace Kestrune::Timing::Timer {

InfiniteRepeatTimer::InfiniteRepeatTimer(Engine::TimeSpan duration, Callbacks callbacks)
    : BaseTimer(duration, std::make_unique<Callbacks>(std::move(callbacks))) {}

TimerState InfiniteRepeatTimer::HandleExpiry() {
    callbacks->onExpiry.Raise(*this);
    Restart();
    return TimerState::Restarting;
}

} // namespace Kestrune::Timing::Timer
