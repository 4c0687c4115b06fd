#pragma once
// The executors one owner started (a behaviour, a data object, a managed object), cancelled
// together when the owner is reset or disposed. The executors are engine objects held here as
// Refs. Each leaves the collection through its own end callbacks; those hold the set weakly, so an
// executor that outlives its collection ends without touching it.

#include <memory>
#include <type_traits>

#include "engine/lang/Delegate.h"
#include "engine/lang/Exception.h"
#include "engine/object/Ref.h"
#include "framework/core/collections/DeferredHashSet.h"
#include "framework/core/execution/BaseExecutor.h"
#include "framework/core/execution/IAsyncExecutor.h"
#include "framework/core/execution/UpdateType.h"

namespace Kestrune::Execution {

class EngineAsyncExecution;

/// The running executors of one owner (see the top of this header).
class AsyncExecutorCollection {
public:
    /// The set of running executors.
    using ExecutorSet = Collections::Generic::DeferredHashSet<Engine::Ref<IAsyncExecutor>>;

    /// Finds (or makes) the hidden execution behaviour under the persistent root.
    AsyncExecutorCollection();
    AsyncExecutorCollection(const AsyncExecutorCollection&) = delete;
    AsyncExecutorCollection& operator=(const AsyncExecutorCollection&) = delete;

    /// Adds the executor and begins its execution on the hidden behaviour.
    template <typename TExecutor>
    void StartExecutor(const Engine::Ref<TExecutor>& executor) {
        static_assert(std::is_base_of_v<BaseExecutor<TExecutor>, TExecutor>, "an executor derives from BaseExecutor<itself>");
        if (!executor) throw Engine::ArgumentNullException("executor");
        if (!executors) executors = std::make_shared<ExecutorSet>();
        const std::weak_ptr<ExecutorSet> set = executors;
        auto leave = [set](const Engine::Ref<TExecutor>& ended) {
            if (const std::shared_ptr<ExecutorSet> live = set.lock()) live->Remove(ended);
        };
        auto& callbacks = ExecutorCallbacks(*executor);
        callbacks.AddOnCancel(leave);
        callbacks.AddOnComplete(leave);
        callbacks.AddOnFailed([leave](const Engine::Ref<TExecutor>& ended, const std::shared_ptr<IError>&) { leave(ended); });
        callbacks.AddOnException([leave](const Engine::Ref<TExecutor>& ended, const std::exception_ptr&) { leave(ended); });
        executors->Add(executor);
        typename BaseExecutor<TExecutor>::Manipulator(*executor).BeginExecution(Handler());
    }

    /// Cancels one executor (IHandle::Cancel).
    void CancelExecutor(const Engine::Ref<IAsyncExecutor>& executor);
    /// Runs the action once, in the first pass of that kind that begins after this call; cancelling
    /// the returned handle before then drops it. An action that throws ends its executor through
    /// the exception callback (so it still runs only once) and then ends the pass. The handle reads
    /// as null once the executor has ended.
    Engine::Ref<IAsyncExecutor> DeferExecution(Engine::Action<> action, UpdateType updateType);
    /// Cancels every running executor and drops the set. Every executor is cancelled even when a
    /// callback throws; the first such exception is rethrown afterwards.
    void Reset();
    /// Reset, then forgets the hidden behaviour.
    void Dispose();

private:
    template <typename TExecutor>
    static typename BaseExecutor<TExecutor>::Callbacks& ExecutorCallbacks(BaseExecutor<TExecutor>& executor) {
        if (!executor.callbacks) throw Engine::NullReferenceException();
        return *executor.callbacks;
    }
    /// The hidden behaviour, found again when the one known has been destroyed with its root.
    const Engine::Ref<EngineAsyncExecution>& Handler();

    Engine::Ref<EngineAsyncExecution> executionHandler;
    std::shared_ptr<ExecutorSet> executors;
};

} // namespace Kestrune::Execution
