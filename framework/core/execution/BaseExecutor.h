#pragma once
// The base of executors: small run-time data objects that carry one piece of framework work (an
// update registration, a deferred action, a routine) from its begin to its end. An executor ends
// exactly once, through OnComplete, OnFailed, OnException or OnCancel: the matching callback runs
// with the executor, then EndExecution, even when a callback throws.
//
// Lifetime. Executors are engine data objects made by their class's Create: the engine owns them,
// and everything else, the registry included, holds them as Engine::Ref. An executor is destroyed
// as it ends, right after its end callback and EndExecution, so ended executors never pile up in
// the engine and a handle kept beyond the end reads as null.

#include <exception>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/lang/Event.h"
#include "engine/lang/Exception.h"
#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "framework/core/enginewrapper/EngineDataObject.h"
#include "framework/core/execution/IAsyncExecutor.h"
#include "framework/core/execution/IAsyncExecutorCallbacks.h"

namespace Kestrune::Execution {

class EngineAsyncExecution;

/// Base of the executor class T (see the top of this header).
template <typename T>
class BaseExecutor : public EngineWrapper::EngineDataObject, public IAsyncExecutor {
    ENGINE_REFLECTED(BaseExecutor, EngineWrapper::EngineDataObject)
    ENGINE_INTERFACES(IAsyncExecutor);

public:
    /// The four end callbacks of an executor.
    class Callbacks : public IAsyncExecutorCallbacks<T> {
    public:
        using typename IAsyncExecutorCallbacks<T>::ExecutorAction;
        using typename IAsyncExecutorCallbacks<T>::FailedAction;
        using typename IAsyncExecutorCallbacks<T>::ExceptionAction;

        // The interface's add and remove of each callback.
        void AddOnCancel(ExecutorAction handler) override { onCancel.Add(std::move(handler)); }
        void RemoveOnCancel(const ExecutorAction& handler) override { onCancel.Remove(handler); }
        void AddOnComplete(ExecutorAction handler) override { onComplete.Add(std::move(handler)); }
        void RemoveOnComplete(const ExecutorAction& handler) override { onComplete.Remove(handler); }
        void AddOnFailed(FailedAction handler) override { onFailed.Add(std::move(handler)); }
        void RemoveOnFailed(const FailedAction& handler) override { onFailed.Remove(handler); }
        void AddOnException(ExceptionAction handler) override { onException.Add(std::move(handler)); }
        void RemoveOnException(const ExceptionAction& handler) override { onException.Remove(handler); }

        /// Raises onComplete when it has handlers.
        void HandleComplete(const Engine::Ref<T>& executor) const {
            if (onComplete) onComplete.Raise(executor);
        }
        /// Raises onCancel when it has handlers.
        void HandleCancel(const Engine::Ref<T>& executor) const {
            if (onCancel) onCancel.Raise(executor);
        }
        /// Raises onFailed when it has handlers.
        void HandleFailed(const Engine::Ref<T>& executor, const std::shared_ptr<IError>& error) const {
            if (onFailed) onFailed.Raise(executor, error);
        }
        /// Raises onException when it has handlers.
        void HandleException(const Engine::Ref<T>& executor, const std::exception_ptr& exception) const {
            if (onException) onException.Raise(executor, exception);
        }

    private:
        Engine::Event<Engine::Ref<T>> onCancel;
        Engine::Event<Engine::Ref<T>> onComplete;
        Engine::Event<Engine::Ref<T>, std::shared_ptr<IError>> onFailed;
        Engine::Event<Engine::Ref<T>, std::exception_ptr> onException;
    };

    /// Begins an executor whose BeginExecution is not public (used by AsyncExecutorCollection).
    class Manipulator {
    public:
        /// Acts on that executor.
        explicit Manipulator(BaseExecutor& executor) : executor_(&executor) {}
        /// Calls the executor's BeginExecution.
        void BeginExecution(const Engine::Ref<EngineAsyncExecution>& handler) { executor_->BeginExecution(handler); }

    private:
        BaseExecutor* executor_;
    };

    /// A diagnostic view of an executor.
    class DebugInfo {
    public:
        /// Shows that executor.
        explicit DebugInfo(const BaseExecutor& executor) : executor_(&executor) {}
        /// The executor's debug text.
        std::string info() const { return executor_->debugInfo(); }

    private:
        const BaseExecutor* executor_;
    };

    /// The end callbacks (set by the concrete class's Create), kept by the executor alone.
    std::unique_ptr<Callbacks> callbacks;

    /// Ends the executor as completed.
    void OnComplete() final {
        End([this](const Engine::Ref<T>& self) {
            if (callbacks) callbacks->HandleComplete(self);
        });
    }
    /// Ends the executor as failed with an error.
    void OnFailed(std::shared_ptr<IError> error) final {
        End([this, &error](const Engine::Ref<T>& self) {
            if (callbacks) callbacks->HandleFailed(self, error);
        });
    }
    /// Ends the executor by an exception.
    void OnException(std::exception_ptr exception) final {
        End([this, &exception](const Engine::Ref<T>& self) {
            if (callbacks) callbacks->HandleException(self, exception);
        });
    }
    /// Ends the executor as cancelled.
    void OnCancel() final {
        End([this](const Engine::Ref<T>& self) {
            if (callbacks) callbacks->HandleCancel(self);
        });
    }

    /// The executor's debug text.
    virtual std::string debugInfo() const = 0;

    /// Refused: executors are made by their class's Create.
    static Engine::Ref<T> CreateInstance() { throw Engine::InvalidOperationException(kCreateRefusedMessage); }
    /// Refused: executors are made by their class's Create.
    template <typename U>
    static Engine::Ref<U> CreateInstance() {
        throw Engine::InvalidOperationException(kCreateRefusedMessage);
    }

protected:
    /// A new executor of class T as an engine data object.
    static Engine::Ref<T> Instantiate() {
        static_assert(std::is_base_of_v<BaseExecutor, T>, "T is the executor class itself");
        return Engine::DataObject::template CreateInstance<T>();
    }

    /// Records the handler it runs on.
    virtual void BeginExecution(const Engine::Ref<EngineAsyncExecution>& handler) { executionHandler = handler; }
    /// Forgets the handler.
    virtual void EndExecution() { executionHandler = nullptr; }

    /// Whether one of the end calls has run.
    bool HasEnded() const { return ended_; }
    /// This executor as a Ref.
    Engine::Ref<T> Self() { return Engine::Ref<T>(static_cast<T*>(this)); }

    /// The handler it runs on, between BeginExecution and EndExecution.
    Engine::Ref<EngineAsyncExecution> executionHandler;

private:
    static constexpr const char* kCreateRefusedMessage = "Cannot instantiate using this method.";

    // The one way an executor ends: the callback, then EndExecution and the end of its engine
    // identity, whatever the callback does. The engine frees the memory only at the end of the
    // frame, so the call that ended the executor still returns through it safely.
    template <typename Raise>
    void End(Raise&& raise) {
        if (ended_) return;
        ended_ = true;
        const Engine::Ref<T> self = Self();
        try {
            raise(self);
        } catch (...) {
            Finish();
            throw;
        }
        Finish();
    }
    void Finish() {
        EndExecution();
        Engine::Object::DestroyImmediate(this);
    }

    bool ended_ = false;
};

} // namespace Kestrune::Execution
