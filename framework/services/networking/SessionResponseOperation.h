#pragma once
// The callbacks of one session message that expects an answer, and the timing of that message:
// Begin at sending, the end at OnComplete (also reached through OnResponse) or at OnError.
// `SessionResponseOperation<>` is the class closed over the three interfaces.

#include <memory>
#include <string>
#include <vector>

#include "engine/lang/Delegate.h"
#include "engine/lang/Event.h"
#include "engine/lang/Reflected.h"
#include "engine/lang/TypeOf.h"
#include "framework/core/utilities/IPerformanceCounterHandle.h"
#include "framework/core/utilities/PerformanceCounterHelper.h"
#include "framework/services/networking/ISessionMessage.h"
#include "framework/services/networking/ISessionMessageResponse.h"
#include "framework/services/networking/ITransportResponse.h"

namespace Kestrune::Networking {

namespace Detail {
/// The full class name of a message: its registered name, else its C++ name.
std::string MessageClassName(const ISessionMessage* message);
} // namespace Detail

/// A multicast function: adding keeps duplicates, removing takes the last equal one, and raising
/// calls every function in order and gives the last one's result.
template <typename... Args>
class MulticastPredicate {
public:
    using Handler = Engine::Delegate<bool(Args...)>;

    MulticastPredicate& operator+=(Handler handler) {
        if (handler) handlers_.push_back(std::move(handler));
        return *this;
    }
    MulticastPredicate& operator-=(const Handler& handler) {
        for (auto it = handlers_.rbegin(); it != handlers_.rend(); ++it)
            if (*it == handler) {
                handlers_.erase(std::next(it).base());
                break;
            }
        return *this;
    }
    explicit operator bool() const { return !handlers_.empty(); }
    /// The last function's result; false without functions.
    bool Raise(Args... args) const {
        const std::vector<Handler> snapshot = handlers_;
        bool result = false;
        for (const Handler& handler : snapshot) result = handler(args...);
        return result;
    }

private:
    std::vector<Handler> handlers_;
};

template <typename TMessage = ISessionMessage, typename TMessageResponse = ISessionMessageResponse, typename TTransportResponse = ITransportResponse>
class SessionResponseOperation {
public:
    virtual ~SessionResponseOperation() = default;

    /// Starts the timing "SessionCommand(<full class name of the message>)".
    void Begin(const std::shared_ptr<TMessage>& message) {
        performanceCounterHandle = PerformanceCounterHelper::BeginTiming("SessionCommand(" + Detail::MessageClassName(message.get()) + ")");
    }
    /// responseAction, then OnComplete.
    void OnResponse(const std::shared_ptr<TMessage>& message, const std::shared_ptr<TTransportResponse>& transportResponse,
                    const std::shared_ptr<TMessageResponse>& response) {
        if (responseAction) responseAction.Raise(message, transportResponse, response);
        OnComplete(message, transportResponse);
    }
    /// completeAction, then the end of the timing.
    void OnComplete(const std::shared_ptr<TMessage>& message, const std::shared_ptr<TTransportResponse>& transportResponse) {
        if (completeAction) completeAction.Raise(message, transportResponse);
        PerformanceCounterHelper::EndTiming(performanceCounterHandle);
    }
    /// Ends the timing; whether the error was handled (the last error handler's answer, false without one).
    bool OnError(const std::shared_ptr<TMessage>& message, const std::shared_ptr<TTransportResponse>& transportResponse) {
        PerformanceCounterHelper::EndTiming(performanceCounterHandle);
        return errorHandler ? errorHandler.Raise(message, transportResponse) : false;
    }

    Engine::Event<std::shared_ptr<TMessage>, std::shared_ptr<TTransportResponse>> completeAction;
    Engine::Event<std::shared_ptr<TMessage>, std::shared_ptr<TTransportResponse>, std::shared_ptr<TMessageResponse>> responseAction;
    MulticastPredicate<std::shared_ptr<TMessage>, std::shared_ptr<TTransportResponse>> errorHandler;
    std::shared_ptr<IPerformanceCounterHandle> performanceCounterHandle;
};

} // namespace Kestrune::Networking
