/*
 * Lets a caller handle the outcomes of a network operation by attaching handlers to events instead
 * of deriving a class. Whoever runs the operation calls the On... methods, and each passes its
 * arguments to the event for that outcome. The object does not record an outcome, so calling a
 * method twice raises its event twice.
 */
#pragma once
// Ready-made bundles of a network operation's callbacks. Each On... call raises its callback when
// it has handlers and does nothing otherwise; a handler's exception goes on to the caller.

#include <exception>
#include <memory>

#include "engine/lang/Event.h"
#include "framework/core/async/IError.h"
#include "framework/services/networking/INetworkOperation.h"

namespace Kestrune::Networking {


/// `DefaultNetworkOperation<TStatus>` completes with a status, `DefaultNetworkOperation<TStatus, TData>`
/// with a status and data.
template <typename TStatus, typename TData = void>
class DefaultNetworkOperation : public INetworkOperation<TStatus, TData> {
public:
    void OnComplete(TStatus status, TData data) override {
        if (completeAction) completeAction.Raise(status, data);
    }
    void OnIncomplete(TStatus status) override {
        if (incompleteAction) incompleteAction.Raise(status);
    }
    void OnTimeout() override {
        if (timeoutAction) timeoutAction.Raise();
    }
    void OnFailed(std::shared_ptr<IError> error) override {
        // The parameter is this call's own pointer and is not used again, so it can be moved on.
        if (failedAction) failedAction.Raise(std::move(error));
    }
    // The exception is handed on as a pointer and not thrown here; a handler reads it with
    // std::rethrow_exception.
    void OnException(std::exception_ptr exception) override {
        if (exceptionAction) exceptionAction.Raise(std::move(exception));
    }
    void OnCancel() override {
        if (cancelAction) cancelAction.Raise();
    }

    Engine::Event<TStatus, TData> completeAction;
    Engine::Event<TStatus> incompleteAction;
    Engine::Event<> timeoutAction;
    // Carries a failure described by an IError, while exceptionAction carries a C++ exception.
    Engine::Event<std::shared_ptr<IError>> failedAction;
    Engine::Event<std::exception_ptr> exceptionAction;
    Engine::Event<> cancelAction;
};

// Chosen when TData is left out or void, because OnComplete cannot take a void parameter. A
// partial specialisation inherits nothing from the primary template, so a change to the shared
// callbacks has to be made in both.
template <typename TStatus>
class DefaultNetworkOperation<TStatus, void> : public INetworkOperation<TStatus> {
public:
    void OnComplete(TStatus status) override {
        if (completeAction) completeAction.Raise(status);
    }
    void OnIncomplete(TStatus status) override {
        if (incompleteAction) incompleteAction.Raise(status);
    }
    void OnTimeout() override {
        if (timeoutAction) timeoutAction.Raise();
    }
    void OnFailed(std::shared_ptr<IError> error) override {
        if (failedAction) failedAction.Raise(std::move(error));
    }
    void OnException(std::exception_ptr exception) override {
        if (exceptionAction) exceptionAction.Raise(std::move(exception));
    }
    void OnCancel() override {
        if (cancelAction) cancelAction.Raise();
    }

    // Has the same type as incompleteAction, so the compiler does not notice a handler attached to
    // the wrong one of the two.
    Engine::Event<TStatus> completeAction;
    Engine::Event<TStatus> incompleteAction;
    Engine::Event<> timeoutAction;
    Engine::Event<std::shared_ptr<IError>> failedAction;
    Engine::Event<std::exception_ptr> exceptionAction;
    Engine::Event<> cancelAction;
};

} // namespace Kestrune::Networking
