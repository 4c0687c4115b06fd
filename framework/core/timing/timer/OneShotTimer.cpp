/*
 * Only passes its callbacks on; the inherited HandleExpiry already finishes after one expiry.
 */
#include "framework/core/timing/timer/OneShotTimer.h"

namespace Kestrune::Timing::Timer {

OneShotTimer::OneShotTimer(Engine::TimeSpan duration, Callbacks callbacks)
    : BaseTimer(duration, std::make_unique<Callbacks>(std::move(callbacks))) {}

} // namespace Kestrune::Timing::Timer
