#pragma once

#include "engine/lang/Delegate.h"

namespace Kestrune::Timing::Timer {

/// Adding and removing a timer's expiry and cancel callbacks; T is the timer's class.
template <typename T>
class ITimerCallbacks {
public:
    /// A callback receiving the timer.
    using TimerAction = Engine::Action<T&>;

    virtual ~ITimerCallbacks() = default;
    virtual void AddOnExpiry(TimerAction handler) = 0;
    virtual void RemoveOnExpiry(const TimerAction& handler) = 0;
    virtual void AddOnCancel(TimerAction handler) = 0;
    virtual void RemoveOnCancel(const TimerAction& handler) = 0;
};

} // namespace Kestrune::Timing::Timer
