#pragma once

namespace Kestrune::StateManagement {

/// A state machine as its owner drives it: Update once per frame, RenderGui where immediate-mode
/// drawing happens, RequestState to ask for a change, Dispose when done.
template <typename TState>
class IStateMachine {
public:
    virtual ~IStateMachine() = default;
    /// The state entered last.
    virtual TState currentState() const = 0;
    /// Asks for a change, applied at the start of the next Update.
    virtual void RequestState(TState newState) = 0;
    /// Applies the pending changes, runs one frame of the current state and returns the state that ran.
    virtual TState Update() = 0;
    virtual void RenderGui() = 0;
    virtual void Dispose() = 0;
};

} // namespace Kestrune::StateManagement
