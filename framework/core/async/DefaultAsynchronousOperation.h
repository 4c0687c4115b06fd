#pragma once
// The value that callers hand to an asynchronous call to hear how it ended. Each of its four
// callbacks is an event; a missing one is handled as described at each On* operation.
//
// Forwarding to another operation (the chaining constructors) binds to that object, which must
// then outlive the call, or to a shared one, which the callbacks keep alive. An operation value
// is copied instead, as C# boxes a struct that is passed as an interface: handlers added to the
// original afterwards are not seen, and the original may go out of scope.

#include <exception>
#include <memory>
#include <utility>

#include "engine/lang/Delegate.h"
#include "engine/lang/Event.h"
#include "engine/lang/Exception.h"
#include "engine/lang/Reflected.h"
#include "framework/core/async/IAsynchronousOperation.h"
#include "framework/core/async/IAsynchronousOperationFailure.h"
#include "framework/core/async/IError.h"

namespace Kestrune {

namespace Detail {

/// An operation value, which a forwarding operation copies rather than refers to.
class OperationValue {
public:
    /// A shared copy of this value.
    virtual std::shared_ptr<IAsynchronousOperationFailure> BoxFailure() const = 0;

protected:
    ~OperationValue() = default;
};

[[noreturn]] inline void ThrowNullTarget() {
    throw Engine::ArgumentException("Delegate to an instance method cannot have null 'this'.");
}

template <typename TOperation>
void ForwardFailures(TOperation& self, const std::shared_ptr<IAsynchronousOperationFailure>& failure) {
    if (!failure) ThrowNullTarget();
    self.failedAction += [failure](std::shared_ptr<IError> error) { failure->OnFailed(std::move(error)); };
    self.exceptionAction += [failure](std::exception_ptr exception) { failure->OnException(std::move(exception)); };
    self.cancelAction += [failure] { failure->OnCancel(); };
}

template <typename TOperation>
void ForwardFailures(TOperation& self, IAsynchronousOperationFailure& failure) {
    if (const auto* value = dynamic_cast<const OperationValue*>(&failure)) {
        ForwardFailures(self, value->BoxFailure());
        return;
    }
    self.failedAction += Engine::Action<std::shared_ptr<IError>>(&failure, &IAsynchronousOperationFailure::OnFailed);
    self.exceptionAction += Engine::Action<std::exception_ptr>(&failure, &IAsynchronousOperationFailure::OnException);
    self.cancelAction += Engine::Action<>(&failure, &IAsynchronousOperationFailure::OnCancel);
}

/// The completion callback's argument list: the result by const reference, or nothing.
template <typename... TArgs>
struct CompletionArgs {};

template <typename TData>
struct CompletionSignature {
    using Type = CompletionArgs<const TData&>;
};
template <>
struct CompletionSignature<void> {
    using Type = CompletionArgs<>;
};

/// The only part of an operation value whose shape follows the result: the completion callback
/// and its raising, as a virtual override cannot be chosen by a constraint.
template <typename TSelf, typename TData, typename TSignature = typename CompletionSignature<TData>::Type>
class OperationCompletion;

template <typename TSelf, typename TData, typename... TArgs>
class OperationCompletion<TSelf, TData, CompletionArgs<TArgs...>> : public IAsynchronousOperation<TData> {
public:
    /// The completion callback's type.
    using CompletionAction = Engine::Action<TArgs...>;
    /// The completion event's type.
    using CompletionEvent = Engine::Event<TArgs...>;

    /// Raises `completionAction` when it has handlers.
    void OnComplete(TArgs... args) override {
        auto& self = static_cast<TSelf&>(*this);
        if (self.completionAction) self.completionAction.Raise(args...);
    }

protected:
    /// A completion callback that keeps `operation` alive and completes it.
    static CompletionAction CompleteShared(std::shared_ptr<IAsynchronousOperation<TData>> operation) {
        return [operation](TArgs... args) { operation->OnComplete(args...); };
    }
};

} // namespace Detail

/// An operation value: completion (with the result, or none for `DefaultAsynchronousOperation<>`),
/// failure, exception and cancel callbacks.
template <typename TData = void>
class DefaultAsynchronousOperation final : public Detail::OperationCompletion<DefaultAsynchronousOperation<TData>, TData>,
                                           public Detail::OperationValue {
    using Completion = Detail::OperationCompletion<DefaultAsynchronousOperation<TData>, TData>;
    ENGINE_INTERFACES(IAsynchronousOperation<TData>);

public:
    /// The completion callback's type.
    using CompletionAction = typename Completion::CompletionAction;

    /// No callbacks.
    DefaultAsynchronousOperation() = default;
    /// Completion goes to `completion`; the other callbacks are empty.
    explicit DefaultAsynchronousOperation(CompletionAction completion) { completionAction += std::move(completion); }
    /// All four calls go on to `operation` (which must outlive them unless it is an operation value).
    explicit DefaultAsynchronousOperation(IAsynchronousOperation<TData>& operation) {
        if (const auto* value = dynamic_cast<const DefaultAsynchronousOperation*>(&operation)) {
            ForwardAll(std::make_shared<DefaultAsynchronousOperation>(*value));
            return;
        }
        completionAction += CompletionAction(&operation, &IAsynchronousOperation<TData>::OnComplete);
        Detail::ForwardFailures(*this, static_cast<IAsynchronousOperationFailure&>(operation));
    }
    /// All four calls go on to `operation`, which the callbacks keep alive.
    explicit DefaultAsynchronousOperation(std::shared_ptr<IAsynchronousOperation<TData>> operation) { ForwardAll(std::move(operation)); }
    /// Completion goes to `completion`; failure, exception and cancel go on to `failure`.
    DefaultAsynchronousOperation(CompletionAction completion, IAsynchronousOperationFailure& failure) {
        completionAction += std::move(completion);
        Detail::ForwardFailures(*this, failure);
    }
    /// Completion goes to `completion`; failure, exception and cancel go on to `failure`, kept alive.
    DefaultAsynchronousOperation(CompletionAction completion, std::shared_ptr<IAsynchronousOperationFailure> failure) {
        completionAction += std::move(completion);
        Detail::ForwardFailures(*this, failure);
    }

    /// Raises `failedAction`, or without handlers calls the error's Log().
    void OnFailed(std::shared_ptr<IError> error) override {
        if (failedAction) failedAction.Raise(std::move(error));
        else if (error) error->Log();
    }
    /// Raises `exceptionAction` (a handler's exception goes on to the caller); without handlers the exception is dropped.
    void OnException(std::exception_ptr exception) override {
        if (exceptionAction) exceptionAction.Raise(std::move(exception));
    }
    /// Raises `cancelAction` when it has handlers.
    void OnCancel() override {
        if (cancelAction) cancelAction.Raise();
    }

    typename Completion::CompletionEvent completionAction;
    Engine::Event<std::shared_ptr<IError>> failedAction;
    Engine::Event<std::exception_ptr> exceptionAction;
    Engine::Event<> cancelAction;

private:
    void ForwardAll(std::shared_ptr<IAsynchronousOperation<TData>> operation) {
        if (!operation) Detail::ThrowNullTarget();
        completionAction += Completion::CompleteShared(operation);
        Detail::ForwardFailures(*this, std::shared_ptr<IAsynchronousOperationFailure>(operation));
    }
    std::shared_ptr<IAsynchronousOperationFailure> BoxFailure() const override {
        return std::make_shared<DefaultAsynchronousOperation>(*this);
    }
};

} // namespace Kestrune
