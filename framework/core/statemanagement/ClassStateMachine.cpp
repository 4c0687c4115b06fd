/*
 * Guards and routes changes for a machine whose states are objects. The Create overloads funnel
 * into the two that take a category list, where a null initial state is refused before the base
 * class builds the machine. Requests from outside pass an interruption check, while a successor
 * returned by the running state goes through ForceStateChange and skips it. The enter, exit and
 * dispose overrides pass the event on to the state object itself.
 */
#include "framework/core/statemanagement/ClassStateMachine.h"

#include <utility>

#include "framework/core/logging/DebugLogging.h"
#include "framework/core/logging/IDebugLogType.h"

namespace Kestrune::StateManagement {

namespace {

void RequireState(const ClassStateMachine::StatePtr& state, const char* parameter) {
    if (!state) throw Engine::ArgumentNullException(parameter);
}

} // namespace

std::shared_ptr<ClassStateMachine> ClassStateMachine::Create(std::vector<std::string> ownerLogCategories, StatePtr initialState) {
    RequireState(initialState, "initialState");
    return BaseStateMachine::Create<ClassStateMachine>(std::move(ownerLogCategories), std::move(initialState));
}

std::shared_ptr<ClassStateMachine> ClassStateMachine::Create(const std::string& ownerLogCategory, StatePtr initialState) {
    return Create(std::vector<std::string>{ownerLogCategory}, std::move(initialState));
}

std::shared_ptr<ClassStateMachine> ClassStateMachine::Create(const IDebugLogType& logObject, StatePtr initialState) {
    return Create(std::vector<std::string>{DebugLogging::GetLogCategory(logObject)}, std::move(initialState));
}

std::shared_ptr<ClassStateMachine> ClassStateMachine::Create(std::vector<std::string> ownerLogCategories, StatePtr initialState,
                                                             StateChangedAction onStateChanged) {
    RequireState(initialState, "initialState");
    return BaseStateMachine::Create<ClassStateMachine>(std::move(ownerLogCategories), std::move(initialState), std::move(onStateChanged));
}

std::shared_ptr<ClassStateMachine> ClassStateMachine::Create(const std::string& ownerLogCategory, StatePtr initialState,
                                                             StateChangedAction onStateChanged) {
    return Create(std::vector<std::string>{ownerLogCategory}, std::move(initialState), std::move(onStateChanged));
}

std::shared_ptr<ClassStateMachine> ClassStateMachine::Create(const IDebugLogType& logObject, StatePtr initialState,
                                                             StateChangedAction onStateChanged) {
    return Create(std::vector<std::string>{DebugLogging::GetLogCategory(logObject)}, std::move(initialState), std::move(onStateChanged));
}

void ClassStateMachine::RequestState(StatePtr newState) {
    RequireNotDisposed();
    RequireState(newState, "newState");
    if (!internalCurrentState->canBeInterruptedExternally()) return;
    // The newest pending state has a say too: with an interruptible A running and an
    // uninterruptible B queued, a request for C is dropped. The empty test comes first so that
    // lastPendingState is asked only when something is queued.
    if (!pendingStates.empty() && !lastPendingState()->canBeInterruptedExternally()) return;
    BaseStateMachine::RequestState(std::move(newState));
}

ClassStateMachine::StatePtr ClassStateMachine::Update() {
    // The local shared pointer keeps the state alive through its own Update, and it is what gets
    // returned even when that call names a successor.
    const StatePtr current = UpdatePendingStates();
    if (current) {
        // Going through RequestState here would let a state that refuses interruption block its
        // own successor. A null answer queues nothing.
        if (StatePtr next = current->Update()) ForceStateChange(std::move(next));
    }
    return current;
}

void ClassStateMachine::RenderGui() {
    RequireNotDisposed();
    if (internalCurrentState) internalCurrentState->RenderGui();
}

void ClassStateMachine::EnterState(const StatePtr& state) {
    BaseStateMachine::EnterState(state);
    state->Enter();
}

void ClassStateMachine::ExitState(const StatePtr& state) {
    BaseStateMachine::ExitState(state);
    state->Exit();
}

void ClassStateMachine::DisposeOfState(const StatePtr& state) { state->Dispose(); }

} // namespace Kestrune::StateManagement
