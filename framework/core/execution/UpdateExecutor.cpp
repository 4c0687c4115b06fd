#include "framework/core/execution/UpdateExecutor.h"

#include <utility>

#include "engine/lang/Exception.h"
#include "framework/core/execution/EngineAsyncExecution.h"

namespace Kestrune::Execution {

std::shared_ptr<UpdateExecutor> UpdateExecutor::Create(std::shared_ptr<Callbacks> callbacks, UpdateType updateType) {
    if (!callbacks) throw Engine::ArgumentNullException("callbacks");
    std::shared_ptr<UpdateExecutor> executor = Instantiate();
    executor->callbacks = std::move(callbacks);
    executor->updateType = updateType;
    return executor;
}

std::shared_ptr<UpdateExecutor> UpdateExecutor::Create(UpdateDelegate onUpdate, UpdateType updateType) {
    auto callbacks = std::make_shared<Callbacks>();
    callbacks->onUpdate = std::move(onUpdate);
    return Create(std::move(callbacks), updateType);
}

UpdateState UpdateExecutor::HandleUpdate() {
    const UpdateState state = UpdateCallbacks().HandleUpdate();
    currentUpdateState = state;
    if (state == UpdateState::Finished) OnComplete();
    return state;
}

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
    handler->AddUpdateDelegate(PassDelegate(), updateType);
}

void UpdateExecutor::EndExecution() {
    // The hidden object may be gone already (the root was destroyed): nothing is left to leave then.
    if (EngineAsyncExecution* handler = executionHandler.TryGet()) handler->RemoveUpdateDelegate(PassDelegate(), updateType);
    BaseExecutor::EndExecution();
}

UpdateExecutor::Callbacks& UpdateExecutor::UpdateCallbacks() const {
    // Create sets them, always of this class.
    if (!callbacks) throw Engine::NullReferenceException();
    return static_cast<Callbacks&>(*callbacks);
}

UpdateDelegate UpdateExecutor::PassDelegate() { return UpdateDelegate::Bind<&UpdateExecutor::HandleUpdate>(this); }

} // namespace Kestrune::Execution
