#pragma once
// The one hand-over from any thread to the main thread: work enqueued here runs once per frame,
// in the order of enqueueing, in the manager's frame step while it is enabled. Work enqueued
// while a drain runs waits for the next frame; an executable that throws is dropped. After the
// manager's shutdown the pending work is dropped and enqueueing is refused.

#include <memory>
#include <type_traits>
#include <utility>

#include "engine/lang/Delegate.h"
#include "engine/lang/Reflected.h"
#include "framework/core/execution/ExecutionQueue.h"
#include "framework/core/execution/IExecutable.h"
#include "framework/core/managers/Manager.h"

namespace Kestrune::Execution {

/// The main-thread execution queue's manager (see the top of this header).
class ExecutionManager : public Manager {
    ENGINE_COMPONENT(ExecutionManager, Manager)

public:
    /// Executables made by the action forms: `ExecutableAction<>` calls an action,
    /// `ExecutableAction<T>` calls it with one stored value, `ExecutableAction<T1, T2>` with two.
    template <typename... T>
    class ExecutableAction;

    ExecutionManager();
    ~ExecutionManager() override;

    /// Queues the executable (any thread). NullReferenceException ("Executable cannot be null")
    /// for null; InvalidOperationException after shutdown.
    void EnqueueExecution(std::shared_ptr<IExecutable> executable);
    /// Queues a call of the action (any thread); an empty action is ignored.
    void EnqueueExecution(Engine::Action<> executionAction);
    /// Queues a call of the action with the value (any thread); an empty action is ignored.
    template <typename T>
    void EnqueueExecution(T value, std::type_identity_t<Engine::Action<T>> executionAction);
    /// Queues a call of the action with the two values (any thread); an empty action is ignored.
    template <typename T1, typename T2>
    void EnqueueExecution(T1 firstValue, T2 secondValue, std::type_identity_t<Engine::Action<T1, T2>> executionAction);
    /// Skips the executable in the next drain that finds work (any thread). NullReferenceException
    /// ("Executable cannot be null") for null.
    void RemoveExecution(std::shared_ptr<IExecutable> executable);
    /// The queue itself, for workers that must not keep the manager (an engine object) alive: it
    /// outlives neither the manager's shutdown, which refuses further work, nor its last holder.
    std::weak_ptr<ExecutionQueue> Queue() const { return executionQueue; }

protected:
    /// Drains the queue.
    void FrameStep() override;
    /// Shuts the queue down, then the Manager shutdown.
    void OnShutdown() override;

private:
    /// Made with the manager, so any thread that can see the manager can enqueue.
    std::shared_ptr<ExecutionQueue> executionQueue;
};

/// Calls an action.
template <>
class ExecutionManager::ExecutableAction<> : public IExecutable {
    ENGINE_INTERFACES(IExecutable);

public:
    /// Calls `action` when executed.
    explicit ExecutableAction(Engine::Action<> action) : Action(std::move(action)) {}
    /// Action().
    void Execute() override { Action(); }

    /// The action.
    Engine::Action<> Action;
};

/// Calls an action with one value.
template <typename T>
class ExecutionManager::ExecutableAction<T> : public IExecutable {
public:
    /// Calls `action` with `value` when executed.
    ExecutableAction(T value, Engine::Action<T> action) : Value(std::move(value)), Action(std::move(action)) {}
    /// Action(Value).
    void Execute() override { Action(Value); }

    /// The stored value.
    T Value;
    /// The action.
    Engine::Action<T> Action;
};

/// Calls an action with two values.
template <typename T1, typename T2>
class ExecutionManager::ExecutableAction<T1, T2> : public IExecutable {
public:
    /// Calls `action` with the two values when executed.
    ExecutableAction(T1 firstValue, T2 secondValue, Engine::Action<T1, T2> action)
        : FirstValue(std::move(firstValue)), SecondValue(std::move(secondValue)), Action(std::move(action)) {}
    /// Action(FirstValue, SecondValue).
    void Execute() override { Action(FirstValue, SecondValue); }

    /// The stored values.
    T1 FirstValue;
    T2 SecondValue;
    /// The action.
    Engine::Action<T1, T2> Action;
};

template <typename T>
void ExecutionManager::EnqueueExecution(T value, std::type_identity_t<Engine::Action<T>> executionAction) {
    if (!executionAction) return;
    EnqueueExecution(std::make_shared<ExecutableAction<T>>(std::move(value), std::move(executionAction)));
}

template <typename T1, typename T2>
void ExecutionManager::EnqueueExecution(T1 firstValue, T2 secondValue, std::type_identity_t<Engine::Action<T1, T2>> executionAction) {
    if (!executionAction) return;
    EnqueueExecution(std::make_shared<ExecutableAction<T1, T2>>(std::move(firstValue), std::move(secondValue), std::move(executionAction)));
}

} // namespace Kestrune::Execution
