/*
 * Makes a per-frame call until it answers Finished, then completes. BeginExecution registers the
 * call with the handler under the updateType and EndExecution takes it out again. Completion has
 * two routes: HandleUpdate makes the call and finishes by itself, while a pass makes the bare call
 * from PassCall and leaves it to UpdateCollection to call FinishUpdate. The state and HasEnded
 * together decide whether it is executing.
 */
#include "framework/core/execution/UpdateExecutor.h"

#include <utility>

#include "engine/lang/Exception.h"
#include "framework/core/execution/EngineAsyncExecution.h"

namespace Kestrune::Execution {

Engine::Ref<UpdateExecutor> UpdateExecutor::Create(std::unique_ptr<Callbacks> callbacks, UpdateType updateType) {
    if (!callbacks) throw Engine::ArgumentNullException("callbacks");
    const Engine::Ref<UpdateExecutor> executor = Instantiate();
    executor->callbacks = std::move(callbacks);
    executor->updateType = updateType;
    return executor;
}

Engine::Ref<UpdateExecutor> UpdateExecutor::Create(UpdateDelegate onUpdate, UpdateType updateType) {
    auto callbacks = std::make_unique<Callbacks>();
    callbacks->onUpdate = std::move(onUpdate);
    return Create(std::move(callbacks), updateType);
}

// A pass uses passCall, but HandleUpdate still goes through onUpdate, so both must stand for the
// same work. A null passCall falls back to the registered delegate.
Engine::Ref<UpdateExecutor> UpdateExecutor::Create(UpdateDelegate onUpdate, UpdateType updateType, UpdateCall passCall) {
    const Engine::Ref<UpdateExecutor> executor = Create(std::move(onUpdate), updateType);
    executor->passCall = passCall;
    return executor;
}

// Its binding to this executor is also the key under which UpdateCollection finds the entry,
// although the pass does not call it.
UpdateState UpdateExecutor::HandleUpdate() {
    const UpdateState state = UpdateCallbacks().HandleUpdate();
    if (state == UpdateState::Finished) FinishUpdate();
    return state;
}

void UpdateExecutor::FinishUpdate() {
    // Set before OnComplete, so completion callbacks already see IsExecuting as false; a Cancel
    // from one of them throws.
    currentUpdateState = UpdateState::Finished;
    OnComplete();
}

// Both tests are needed: Cancel leaves the state at Updating, and only HasEnded shows that the
// executor is over.
bool UpdateExecutor::IsExecuting() const { return currentUpdateState == UpdateState::Updating && !HasEnded(); }

bool UpdateExecutor::Cancel() {
    if (!IsExecuting())
        throw Engine::InvalidOperationException("Cannot cancel an update-executor that isn't currently executing.");
    OnCancel();
    return true;
}

std::string UpdateExecutor::debugInfo() const { return "Kestrune.Execution.UpdateDelegate"; }

void UpdateExecutor::Dispose() {
    if (IsExecuting()) Cancel();
    BaseExecutor::Dispose();
}

void UpdateExecutor::BeginExecution(const Engine::Ref<EngineAsyncExecution>& handler) {
    BaseExecutor::BeginExecution(handler);
    // EndExecution removes the entry under the same updateType, so that field must not change
    // while the executor is registered.
    handler->AddUpdateExecutor(*this, PassCall(), updateType);
}

void UpdateExecutor::EndExecution() {
    // The hidden object may be gone already (the root was destroyed): nothing is left to leave then.
    if (EngineAsyncExecution* handler = executionHandler.TryGet()) handler->RemoveUpdateExecutor(*this, updateType);
    BaseExecutor::EndExecution();
}

UpdateCall UpdateExecutor::PassCall() {
    // A call given to Create wins. The fallback below holds a bare this, so the entry must not be
    // called once the executor is destroyed. On an answer of Finished at index 3, the pass runs
    // Finished(3), which reaches FinishUpdate and so OnComplete.
    if (passCall) return passCall;
    // The registered call without the completion, which the pass runs on an answer of Finished.
    return UpdateCall{[](void* target) { return static_cast<UpdateExecutor*>(target)->UpdateCallbacks().HandleUpdate(); }, this};
}

UpdateExecutor::Callbacks& UpdateExecutor::UpdateCallbacks() const {
    // Create sets them, always of this class.
    if (!callbacks) throw Engine::NullReferenceException();
    // The cast is unchecked and relies on callbacks being filled with this class's Callbacks and
    // no other kind.
    return static_cast<Callbacks&>(*callbacks);
}

} // namespace Kestrune::Execution
