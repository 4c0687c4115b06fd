#pragma once
// A one-shot timer measured on the engine's scaled game time (Engine::Time::time, as of the start
// of the frame), so it runs slower or faster with the time scale and can be paused. Its clock starts
// at construction; Start only sets the inherited times. expiryTime reads as now plus the remaining
// time; the value set on it is kept but not used.

#include "framework/core/timing/timer/BaseTimer.h"

namespace Kestrune::Timing::Timer {

/// A pausable one-shot timer on game time (see the top of this header).
class UpdateDependentTimer final : public BaseTimer<UpdateDependentTimer> {
    ENGINE_REFLECTED(UpdateDependentTimer, BaseTimer<UpdateDependentTimer>)

public:
    /// The expiry and cancel callbacks.
    class Callbacks : public BaseTimer<UpdateDependentTimer>::Callbacks {};

    /// A timer of that duration whose game-time clock starts now. ArgumentOutOfRangeException for a
    /// negative duration.
    UpdateDependentTimer(Engine::TimeSpan duration, Callbacks callbacks);

    /// While paused the remaining time as at the pause; otherwise the game time left, in whole milliseconds.
    Engine::TimeSpan timeRemaining() const override;
    /// Now plus timeRemaining.
    MonotonicTime expiryTime() const override;
    /// Pauses or resumes; nothing when already in that state.
    void PauseTimer(bool pause);
    bool IsPaused() const { return isPaused_; }

protected:
    void SetExpiryTime(MonotonicTime value) override { expiryTimeSet_ = value; }

private:
    double timeStarted;
    bool isPaused_ = false;
    Engine::TimeSpan timeRemainingOnPause;
    double timeOnPause = 0.0;
    double totalTimePaused = 0.0;
    MonotonicTime expiryTimeSet_;
};

} // namespace Kestrune::Timing::Timer
