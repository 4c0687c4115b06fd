#pragma once
// The state of a device stand-in: one value behind one mutex, so that every query and every test
// setter is safe from any thread and going back to the defaults is one assignment of `State()`.

#include <mutex>
#include <utility>

namespace Engine {

/// A stand-in's settable state under its lock; a value-initialised `State` holds the defaults.
template <typename State>
class StandInState {
public:
    /// Runs `action` on the state under the lock and returns what it returns.
    template <typename Action>
    decltype(auto) With(Action&& action) {
        const std::lock_guard lock(mutex_);
        return std::forward<Action>(action)(state_);
    }

    /// A copy of one member.
    template <typename Member>
    Member Get(Member State::*member) {
        const std::lock_guard lock(mutex_);
        return state_.*member;
    }

    /// Replaces one member.
    template <typename Member, typename Replacement>
    void Set(Member State::*member, Replacement&& value) {
        const std::lock_guard lock(mutex_);
        state_.*member = std::forward<Replacement>(value);
    }

    /// Back to the defaults.
    void Reset() {
        const std::lock_guard lock(mutex_);
        state_ = State();
    }

private:
    std::mutex mutex_;
    State state_;
};

} // namespace Engine
