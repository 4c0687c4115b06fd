#pragma once
// Timers on the steady clock. A timer does not watch the clock: its driver starts it
// (Manipulator::StartTimer), watches timeRemaining, and once that is zero or less lets it handle
// the expiry (Manipulator::HandleTimerExpiry), which answers Restarting (keep watching, with the
// new expiry time) or Finished (stop watching). Cancel only calls the cancel callback; the driver
// then stops watching. `BaseTimer<>` holds the times, `BaseTimer<T>` the callbacks of the timer
// class T. Timers are plain objects with one owner (their driver or creator). Main thread only.

#include <memory>
#include <string>
#include <utility>

#include "engine/lang/Event.h"
#include "engine/lang/Exception.h"
#include "engine/lang/Reflected.h"
#include "engine/lang/TimeSpan.h"
#include "framework/core/timing/MonotonicTime.h"
#include "framework/core/timing/timer/ITimer.h"
#include "framework/core/timing/timer/ITimerCallbacks.h"
#include "framework/core/timing/timer/TimerState.h"

namespace Kestrune::Timing::Timer {

/// `BaseTimer<>`: the times of a timer; `BaseTimer<T>`: with the callbacks of timer class T.
template <typename T = void>
class BaseTimer;

/// The times of a timer (see the top of this header).
template <>
class BaseTimer<void> : public Engine::Reflected, public ITimer {
    ENGINE_REFLECTED(BaseTimer, Engine::Reflected)
    ENGINE_INTERFACES(ITimer);

public:
    /// The driver's access to a timer's protected operations.
    class Manipulator {
    public:
        Manipulator() = delete;
        /// Starts the timer.
        static void StartTimer(BaseTimer& timer) { timer.Start(); }
        /// Lets the expired timer handle its expiry; returns whether it restarts or is finished.
        static TimerState HandleTimerExpiry(BaseTimer& timer) { return timer.HandleExpiry(); }
    };

protected:
    /// Starts now: expiryTime becomes now plus duration.
    virtual void Start();
    /// Handles an expiry and answers Restarting or Finished.
    virtual TimerState HandleExpiry() = 0;

public:
    MonotonicTime expiryTime() const override;

protected:
    virtual void SetExpiryTime(MonotonicTime value);

public:
    /// expiryTime minus now (negative once expired).
    Engine::TimeSpan timeRemaining() const override;
    bool Cancel() override = 0;

    Engine::TimeSpan duration() const override { return duration_; }
    /// The part of duration that has elapsed (not capped at 1): 0 right after Start, 0.5 halfway.
    /// A zero duration reads 1 once any time has passed since its start.
    float NormalizedTime() const;
    /// "[<class>: expiryTime=<time span>, duration=<time span>]".
    std::string ToString() const override;

protected:
    /// ArgumentOutOfRangeException for a negative duration.
    explicit BaseTimer(Engine::TimeSpan duration);
    void SetDuration(Engine::TimeSpan value);
    /// The next run of a repeating timer, anchored on the expiry just passed so that a late driver
    /// does not make it drift.
    void Restart();

    /// When it was last started (or restarted).
    MonotonicTime startTime;

private:
    MonotonicTime expiryTime_;
    Engine::TimeSpan duration_;
};

/// A timer with the expiry and cancel callbacks of timer class T (see the top of this header).
template <typename T>
class BaseTimer : public BaseTimer<> {
    ENGINE_REFLECTED(BaseTimer, BaseTimer<>)

public:
    /// The expiry and cancel callbacks, each receiving the timer.
    class Callbacks : public ITimerCallbacks<T> {
    public:
        using typename ITimerCallbacks<T>::TimerAction;

        void AddOnExpiry(TimerAction handler) override { onExpiry.Add(std::move(handler)); }
        void RemoveOnExpiry(const TimerAction& handler) override { onExpiry.Remove(handler); }
        void AddOnCancel(TimerAction handler) override { onCancel.Add(std::move(handler)); }
        void RemoveOnCancel(const TimerAction& handler) override { onCancel.Remove(handler); }

        Engine::Event<T&> onExpiry;
        Engine::Event<T&> onCancel;
    };

    /// Calls onCancel; true.
    bool Cancel() override {
        callbacks->onCancel.Raise(Self());
        return true;
    }

    /// The callbacks, to add or remove handlers.
    Callbacks& TimerCallbacks() const { return *callbacks; }

protected:
    BaseTimer(Engine::TimeSpan duration, std::unique_ptr<Callbacks> timerCallbacks)
        : BaseTimer<>(duration), callbacks(std::move(timerCallbacks)) {
        if (!callbacks) throw Engine::ArgumentNullException("callbacks");
    }

    /// Calls onExpiry; Finished.
    TimerState HandleExpiry() override {
        callbacks->onExpiry.Raise(Self());
        return TimerState::Finished;
    }

    T& Self() { return static_cast<T&>(*this); }

    /// Given to the constructor; owned by the timer.
    std::unique_ptr<Callbacks> callbacks;
};

} // namespace Kestrune::Timing::Timer
