#pragma once
// State machines driven from their owner's per-frame call. A machine is made with its initial
// state entered. Requested changes are queued and applied at the start of the next Update, each in
// request order with the old state's exit, the new state's entry, the onStateChanged callback
// (previous, new) and the disposal of the old state, so a change never lands in the middle of a
// state's own update. Requests made while the queue is being applied (from an Enter, an Exit or a
// callback) wait for the following Update. A state replaced by itself is not disposed, and each
// state is disposed once when the machine is disposed. `BaseStateMachine<>` holds the log
// categories, `BaseStateMachine<TState>` the states.
//
// Main thread only, except that onStateChanged handlers may be added and removed from any thread.

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/lang/Delegate.h"
#include "engine/lang/Event.h"
#include "engine/lang/Exception.h"
#include "engine/lang/Reflected.h"
#include "engine/lang/TimeSpan.h"
#include "framework/core/statemanagement/IStateMachine.h"
#include "framework/core/timing/MonotonicTime.h"

namespace Kestrune::StateManagement {

/// `BaseStateMachine<>`: the log categories; `BaseStateMachine<TState>`: the states.
template <typename TState = void>
class BaseStateMachine;

/// The log side of every state machine (see the top of this header).
template <>
class BaseStateMachine<void> : public Engine::Reflected {
    ENGINE_REFLECTED(BaseStateMachine, Engine::Reflected)

public:
    /// The machines' own log category: the class's full name.
    static constexpr std::string_view logCategory = "Kestrune.StateManagement.BaseStateMachine";

    // The framework's own debug log calls: kept callable, they write nothing.
    static void DebugLog(const std::vector<std::string>&, std::string_view) {}
    static void DebugLogWarning(const std::vector<std::string>&, std::string_view) {}
    static void DebugLogError(const std::vector<std::string>&, std::string_view) {}
    void DebugLog(std::string_view) const {}
    void DebugLogWarning(std::string_view) const {}
    void DebugLogError(std::string_view) const {}

    /// Stores the owner's log categories.
    virtual void Setup(std::vector<std::string> ownerLogCategories) { this->ownerLogCategories = std::move(ownerLogCategories); }
    /// Nothing.
    virtual void Dispose() {}

protected:
    template <typename TStateMachine>
    static std::shared_ptr<TStateMachine> Create() {
        return std::make_shared<TStateMachine>();
    }
    template <typename TStateMachine>
    static std::shared_ptr<TStateMachine> Create(std::vector<std::string> ownerLogCategories) {
        std::shared_ptr<TStateMachine> machine = Create<TStateMachine>();
        machine->Setup(std::move(ownerLogCategories));
        return machine;
    }

    /// The log categories of the machine's owner.
    std::vector<std::string> ownerLogCategories;
};

/// A machine over states of type TState (see the top of this header).
template <typename TState>
class BaseStateMachine : public BaseStateMachine<>, public IStateMachine<TState> {
    ENGINE_REFLECTED(BaseStateMachine, BaseStateMachine<>)

public:
    /// A state-change callback: (previous state, new state).
    using StateChangedAction = Engine::Action<TState, TState>;

    using BaseStateMachine<>::Setup;

    /// Whether a requested state waits to be applied.
    virtual bool hasPendingState() const { return !pendingStates.empty(); }
    /// Stores the categories and enters the initial state.
    virtual void Setup(std::vector<std::string> ownerLogCategories, TState initialState) {
        BaseStateMachine<>::Setup(std::move(ownerLogCategories));
        EnterState(initialState);
        stateStartTime = Timing::MonotonicTime::now();
        SetCurrentState(std::move(initialState));
    }
    /// The same, then the callback is added (so it is not called for the initial state).
    virtual void Setup(std::vector<std::string> ownerLogCategories, TState initialState, StateChangedAction onStateChanged) {
        Setup(std::move(ownerLogCategories), std::move(initialState));
        AddOnStateChanged(std::move(onStateChanged));
    }

protected:
    /// Resets the frame count and the start time.
    virtual void EnterState(const TState&) {
        numFramesInState_ = 0;
        stateStartTime = Timing::MonotonicTime::now();
    }
    /// Nothing.
    virtual void ExitState(const TState&) {}
    virtual void DisposeOfState(const TState& state) = 0;

public:
    /// Queues the state (ObjectDisposed-like InvalidOperationException after Dispose).
    void RequestState(TState newState) override {
        RequireNotDisposed();
        pendingStates.push_back(std::move(newState));
    }
    TState Update() override = 0;
    void RenderGui() override = 0;

    /// Every pending state and the current one are disposed (each state once); the machine is not
    /// used afterwards.
    void Dispose() override {
        if (disposed_) return;
        disposed_ = true;
        std::vector<TState> pending = std::exchange(pendingStates, {});
        std::vector<TState> done;
        const auto disposeOnce = [&](const TState& state) {
            if (!IsState(state)) return;
            for (const TState& seen : done)
                if (SameState(seen, state)) return;
            done.push_back(state);
            DisposeOfState(state);
        };
        for (const TState& state : pending) disposeOnce(state);
        disposeOnce(internalCurrentState);
        internalCurrentState = TState{};
        BaseStateMachine<>::Dispose();
    }

    /// Applies the pending states (the first step of every Update): each in request order with its
    /// exit, entry, callback and the disposal of the state it replaces. Without any, one more frame
    /// in the current state. Returns the current state.
    TState UpdatePendingStates() {
        RequireNotDisposed();
        if (pendingStates.empty()) {
            ++numFramesInState_;
            return internalCurrentState;
        }
        // Taken out first: a request made while these are applied waits for the next Update.
        const std::vector<TState> applying = std::exchange(pendingStates, {});
        for (const TState& next : applying) {
            TState previous = internalCurrentState;
            ExitState(previous);
            EnterState(next);
            RaiseStateChanged(previous, next);
            SetCurrentState(next);
        }
        return internalCurrentState;
    }
    /// Queues the state without any check.
    void ForceStateChange(TState newState) {
        RequireNotDisposed();
        pendingStates.push_back(std::move(newState));
    }

    /// Adds a state-change callback; safe from any thread.
    void AddOnStateChanged(StateChangedAction handler) {
        const std::lock_guard<std::mutex> guard(callbacksLock_);
        onStateChanged.Add(std::move(handler));
    }
    /// Removes a state-change callback; safe from any thread.
    void RemoveOnStateChanged(const StateChangedAction& handler) {
        const std::lock_guard<std::mutex> guard(callbacksLock_);
        onStateChanged.Remove(handler);
    }

    TState currentState() const override { return internalCurrentState; }
    /// The time since the current state was entered.
    Engine::TimeSpan timeCurrentInState() const { return Timing::MonotonicTime::TimeUntilNow(stateStartTime); }
    /// Updates since the current state was entered.
    std::int32_t numFramesInState() const { return numFramesInState_; }

protected:
    const TState& firstPendingState() const { return pendingStates.front(); }
    const TState& lastPendingState() const { return pendingStates.back(); }

    /// Replaces the current state, disposing the one it replaces (unless that is the same state).
    void SetCurrentState(TState state) {
        if (IsState(internalCurrentState) && !SameState(internalCurrentState, state)) DisposeOfState(internalCurrentState);
        internalCurrentState = std::move(state);
    }

    template <typename TStateMachine>
    static std::shared_ptr<TStateMachine> Create(std::vector<std::string> ownerLogCategories, TState initialState) {
        std::shared_ptr<TStateMachine> machine = BaseStateMachine<>::Create<TStateMachine>();
        machine->Setup(std::move(ownerLogCategories), std::move(initialState));
        return machine;
    }
    template <typename TStateMachine>
    static std::shared_ptr<TStateMachine> Create(std::vector<std::string> ownerLogCategories, TState initialState,
                                                 StateChangedAction onStateChanged) {
        std::shared_ptr<TStateMachine> machine = BaseStateMachine<>::Create<TStateMachine>();
        machine->Setup(std::move(ownerLogCategories), std::move(initialState), std::move(onStateChanged));
        return machine;
    }

    /// InvalidOperationException once the machine is disposed.
    void RequireNotDisposed() const {
        if (disposed_) throw Engine::InvalidOperationException("The state machine has been disposed.");
    }

    /// When the current state was entered.
    Timing::MonotonicTime stateStartTime;
    /// Requested states not yet applied, in request order.
    std::vector<TState> pendingStates;
    TState internalCurrentState{};

private:
    // A state that holds something to dispose (any value for a value type, a non-null pointer).
    static bool IsState(const TState& state) {
        if constexpr (requires { static_cast<bool>(state); } && !std::is_enum_v<TState>) return static_cast<bool>(state);
        else return true;
    }
    static bool SameState(const TState& a, const TState& b) { return a == b; }

    void RaiseStateChanged(const TState& previous, const TState& next) {
        Engine::Event<TState, TState> handlers;
        {
            const std::lock_guard<std::mutex> guard(callbacksLock_);
            if (!onStateChanged) return;
            handlers = onStateChanged;
        }
        handlers.Raise(previous, next);
    }

    Engine::Event<TState, TState> onStateChanged;
    std::mutex callbacksLock_;
    std::int32_t numFramesInState_ = 0;
    bool disposed_ = false;
};

} // namespace Kestrune::StateManagement
