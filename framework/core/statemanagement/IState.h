#pragma once

#include <memory>

namespace Kestrune::StateManagement {

/// A state of a ClassStateMachine, which decides its own successor.
class IState {
public:
    virtual ~IState() = default;
    /// Whether a request from outside may replace it.
    virtual bool canBeInterruptedExternally() const = 0;
    /// Called as it becomes the current state.
    virtual void Enter() = 0;
    /// One frame of the state: the next state, or null to stay.
    virtual std::shared_ptr<IState> Update() = 0;
    /// Immediate-mode drawing.
    virtual void RenderGui() = 0;
    /// Called as it stops being the current state.
    virtual void Exit() = 0;
    /// Releases what it holds; the machine calls it once it is done with the state.
    virtual void Dispose() = 0;
};

} // namespace Kestrune::StateManagement
