/*
 * Declares the contract for talking to a remote service: a message goes out alone, with an
 * operation, or with an operation and the class of its expected answer.
 */
#pragma once

#include <memory>

#include "framework/services/networking/ISessionMessage.h"
#include "framework/services/networking/ISessionMessageResponse.h"
#include "framework/services/networking/SessionResponseOperation.h"

namespace Kestrune::Networking {

/// A session with a remote service.
class ISession {
public:
    virtual ~ISession() = default;
    virtual void Close() = 0;
    virtual void SendMessage(std::shared_ptr<ISessionMessage> message) = 0;
    virtual void SendMessage(std::shared_ptr<ISessionMessage> message, std::shared_ptr<SessionResponseOperation<>> operation) = 0;
    /// Sends a message whose answer is a TResponse.
    template <SessionMessageResponse TResponse>
    void SendMessageReceiveResponse(std::shared_ptr<ISessionMessage> message, std::shared_ptr<SessionResponseOperation<>> operation) {
        // TResponse appears in no parameter, so callers must name it. An implementer that
        // overrides either name hides the base overloads, including this template, for calls made
        // through the derived type.
        SendMessageReceiveResponse(std::move(message), std::move(operation), SessionResponseType::Of<TResponse>());
    }
    /// The type-erased SendMessageReceiveResponse.
    virtual void SendMessageReceiveResponse(std::shared_ptr<ISessionMessage> message, std::shared_ptr<SessionResponseOperation<>> operation,
                                            const SessionResponseType& responseType) = 0;
};

} // namespace Kestrune::Networking
