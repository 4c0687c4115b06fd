#include "framework/core/execution/AsyncExecutorCollection.h"

#include <exception>
#include <utility>

#include "framework/core/execution/EngineAsyncExecution.h"
#include "framework/core/execution/UpdateExecutor.h"
#include "framework/core/hierarchy/HierarchyHelper.h"

namespace Kestrune::Execution {

AsyncExecutorCollection::AsyncExecutorCollection()
    : executionHandler(Hierarchy::HierarchyHelper::GetChildOfKestruneRoot<EngineAsyncExecution>()) {}

void AsyncExecutorCollection::CancelExecutor(const Engine::Ref<IAsyncExecutor>& executor) {
    if (executor.Identity().generation == 0) throw Engine::ArgumentNullException("executor");
    static_cast<void>(executor->Cancel());
}

Engine::Ref<IAsyncExecutor> AsyncExecutorCollection::DeferExecution(Engine::Action<> action, UpdateType updateType) {
    const Engine::Ref<UpdateExecutor> executor = UpdateExecutor::Create(UpdateDelegate(), updateType);
    // Set once the executor exists, before it begins, which is when its pass takes the call.
    executor->UpdateCallbacks().onUpdate = UpdateDelegate([action = std::move(action), executor]() {
        try {
            action();
        } catch (...) {
            if (UpdateExecutor* live = executor.TryGet()) live->OnException(std::current_exception());
            throw;
        }
        return UpdateState::Finished;
    });
    StartExecutor(executor);
    return executor;
}

void AsyncExecutorCollection::Reset() {
    if (!executors) return;
    const std::shared_ptr<ExecutorSet> set = executors;
    std::exception_ptr first;
    for (const Engine::Ref<IAsyncExecutor>& executor : *set) {
        try {
            // Ended executors leave the set by their own callbacks; one whose callback failed may
            // still be listed (destroyed, or not executing), and is dropped with the set.
            const IAsyncExecutor* live = executor.TryGet();
            if (live != nullptr && live->IsExecuting()) CancelExecutor(executor);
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
