#pragma once
// A machine over state objects (IState) that decide their successor: a state's Update returns the
// next state, queued without any check. A request from outside is accepted only while the current
// state, and the last pending one if any, can be interrupted externally; otherwise it is dropped
// silently. States belong to the machine once requested: each is disposed when replaced or when the
// machine is disposed.

#include <memory>
#include <string>
#include <vector>

#include "framework/core/statemanagement/BaseStateMachine.h"
#include "framework/core/statemanagement/IState.h"

namespace Kestrune {
class IDebugLogType;
}

namespace Kestrune::StateManagement {

/// A machine over state objects (see the top of this header).
class ClassStateMachine : public BaseStateMachine<std::shared_ptr<IState>> {
    ENGINE_REFLECTED(ClassStateMachine, BaseStateMachine<std::shared_ptr<IState>>)

public:
    using StatePtr = std::shared_ptr<IState>;

    /// Made by the Create functions.
    ClassStateMachine() = default;

    static std::shared_ptr<ClassStateMachine> Create(std::vector<std::string> ownerLogCategories, StatePtr initialState);
    static std::shared_ptr<ClassStateMachine> Create(const std::string& ownerLogCategory, StatePtr initialState);
    static std::shared_ptr<ClassStateMachine> Create(const IDebugLogType& logObject, StatePtr initialState);
    static std::shared_ptr<ClassStateMachine> Create(std::vector<std::string> ownerLogCategories, StatePtr initialState,
                                                     StateChangedAction onStateChanged);
    static std::shared_ptr<ClassStateMachine> Create(const std::string& ownerLogCategory, StatePtr initialState,
                                                     StateChangedAction onStateChanged);
    static std::shared_ptr<ClassStateMachine> Create(const IDebugLogType& logObject, StatePtr initialState,
                                                     StateChangedAction onStateChanged);

    /// Queued only when the interruption rule allows it (see the top of this header).
    /// ArgumentNullException for a null state.
    void RequestState(StatePtr newState) override;
    /// Applies the pending states, runs the current state and queues its answer; returns the state that ran.
    StatePtr Update() override;
    /// The current state's RenderGui.
    void RenderGui() override;

protected:
    /// The base entry, then the state's Enter.
    void EnterState(const StatePtr& state) override;
    /// The base exit, then the state's Exit.
    void ExitState(const StatePtr& state) override;
    /// The state's Dispose.
    void DisposeOfState(const StatePtr& state) override;
};

} // namespace Kestrune::StateManagement
