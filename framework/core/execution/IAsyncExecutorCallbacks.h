#pragma once

#include <exception>
#include <memory>

#include "engine/lang/Delegate.h"
#include "engine/object/Ref.h"
#include "framework/core/async/IError.h"

namespace Kestrune::Execution {

/// Adding and removing the four end callbacks of an executor of class T.
template <typename T>
class IAsyncExecutorCallbacks {
public:
    /// A callback that receives the executor.
    using ExecutorAction = Engine::Action<Engine::Ref<T>>;
    /// The failure callback: the executor and the error.
    using FailedAction = Engine::Action<Engine::Ref<T>, std::shared_ptr<IError>>;
    /// The exception callback: the executor and the exception.
    using ExceptionAction = Engine::Action<Engine::Ref<T>, std::exception_ptr>;

    virtual ~IAsyncExecutorCallbacks() = default;

    /// The executor was cancelled.
    virtual void AddOnCancel(ExecutorAction handler) = 0;
    virtual void RemoveOnCancel(const ExecutorAction& handler) = 0;
    /// The executor completed.
    virtual void AddOnComplete(ExecutorAction handler) = 0;
    virtual void RemoveOnComplete(const ExecutorAction& handler) = 0;
    /// The executor failed with an error.
    virtual void AddOnFailed(FailedAction handler) = 0;
    virtual void RemoveOnFailed(const FailedAction& handler) = 0;
    /// The executor ended by an exception.
    virtual void AddOnException(ExceptionAction handler) = 0;
    virtual void RemoveOnException(const ExceptionAction& handler) = 0;
};

} // namespace Kestrune::Execution
