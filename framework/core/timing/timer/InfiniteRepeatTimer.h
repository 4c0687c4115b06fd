#pragma once

#include "framework/core/timing/timer/BaseTimer.h"

namespace Kestrune::Timing::Timer {

/// A timer that expires for ever: onExpiry, then a restart anchored on the expiry, Restarting.
class InfiniteRepeatTimer final : public BaseTimer<InfiniteRepeatTimer> {
    ENGINE_REFLECTED(InfiniteRepeatTimer, BaseTimer<InfiniteRepeatTimer>)

public:
    /// The expiry and cancel callbacks.
    class Callbacks : public BaseTimer<InfiniteRepeatTimer>::Callbacks {};

    /// A timer of that period, not started. ArgumentOutOfRangeException for a negative duration.
    InfiniteRepeatTimer(Engine::TimeSpan duration, Callbacks callbacks);

protected:
    TimerState HandleExpiry() override;
};

} // namespace Kestrune::Timing::Timer
