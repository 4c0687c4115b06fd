#pragma once

#include "framework/core/timing/timer/BaseTimer.h"

namespace Kestrune::Timing::Timer {

/// A timer that expires once: onExpiry, then Finished.
class OneShotTimer final : public BaseTimer<OneShotTimer> {
    ENGINE_REFLECTED(OneShotTimer, BaseTimer<OneShotTimer>)

public:
    /// The expiry and cancel callbacks.
    class Callbacks : public BaseTimer<OneShotTimer>::Callbacks {};

    /// A timer of that duration, not started. ArgumentOutOfRangeException for a negative duration.
    OneShotTimer(Engine::TimeSpan duration, Callbacks callbacks);
};

} // namespace Kestrune::Timing::Timer
