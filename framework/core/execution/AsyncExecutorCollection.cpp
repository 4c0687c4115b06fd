#include "framework/core/execution/AsyncExecutorCollection.h"

#include <exception>
#include <utility>

#include "framework/core/execution/EngineAsyncExecution.h"
#include "framework/core/execution/UpdateExecutor.h"
#include "framework/core/hierarchy/HierarchyHelper.h"

namespace Kestrune::Execution {

AsyncExecutorCollection::AsyncExecutorCollection()
    : executionHandler(Hierarchy::HierarchyHelper::GetChildOfKestruneRoot<EngineAsyncExecution>()) {}

void AsyncExecutorCollection::CancelExecutor(const std::shared_ptr<IAsyncExecutor>& executor) {
    if (!executor) throw Engine::ArgumentNullException("executor");
    static_cast<void>(executor->Cancel());
}

std::shared_ptr<IAsyncExecutor> AsyncExecutorCollection::DeferExecution(Engine::Action<> action, UpdateType updateType) {
    // The call knows its executor only once it exists; the executor outlives every call of it.
    auto owner = std::make_shared<UpdateExecutor*>(nullptr);
    UpdateDelegate once([action = std::move(action), owner]() {
        try {
            action();
        } catch (...) {
            if (*owner != nullptr) (*owner)->OnException(std::current_exception());
            throw;
        }
        return UpdateState::Finished;
    });
    std::shared_ptr<UpdateExecutor> executor = UpdateExecutor::Create(std::move(once), updateType);
    *owner = executor.get();
    StartExecutor(executor);
    return executor;
}

void AsyncExecutorCollection::Reset() {
    if (!executors) return;
    const std::shared_ptr<ExecutorSet> set = executors;
    std::exception_ptr first;
    for (const std::shared_ptr<IAsyncExecutor>& executor : *set) {
        try {
            // Ended executors leave the set by their own callbacks; one whose callback failed may
            // still be listed, and is dropped with the set.
            if (executor->IsExecuting()) CancelExecutor(executor);
        } catch (...) {
            if (!first) first = std::current_exception();
        }
    }
    if (executors == set) executors.reset();
    if (first) std::rethrow_exception(first);
}

void AsyncExecutorCollection::Dispose() {
    struct Forget {
        AsyncExecutorCollection* collection;
        ~Forget() { collection->executionHandler = nullptr; }
    } forget{this};
    Reset();
}

const Engine::Ref<EngineAsyncExecution>& AsyncExecutorCollection::Handler() {
    if (!executionHandler) executionHandler = Hierarchy::HierarchyHelper::GetChildOfKestruneRoot<EngineAsyncExecution>();
    return executionHandler;
}

} // namespace Kestrune::Execution
