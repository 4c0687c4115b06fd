#pragma once
// HTTP services for the framework. The manager makes REST clients bound to a base address and
// first-in-first-out request queues, both managed objects of the manager. A client builds requests
// and sends them through the platform's REST client (Engine::HttpRestClient) on the thread pool;
// every outcome reaches the caller on the main thread, through the execution queue.
//
//   client = restManager->CreateClient(url, SubSystem::Default, false)
//   request = client->CreateRequest("users/{id}", RequestMethod::Get)   (listed by the client)
//   request->AddUrlSegmentParameter("id", "42"); request->Send(onResponse, onCancel)
//   worker: the call ends -> aborted: the cancel report, else a Response -> execution queue
//   main thread: the cancel action or the response action, then the request leaves the list
//
// Exactly one of the two actions runs for a sent request: a request cancelled while its response
// waits in the execution queue reports the cancel instead. Cancel() is true only while it can still
// stop something; after the outcome has been delivered it is false. A request queue sends one
// request at a time in the order queued and moves on after each outcome, also when an action throws
// (the exception then goes on to the execution queue, which drops it).
//
// Bodies: AddBody serialises an object with the request's serialiser for its format when it is
// sent; a typed send (Send<TData>) deserialises a completed body on the main thread with the
// client's response serialiser for the body's content type. A failure of either arrives as a
// response whose Status is Exception. Time-outs are seconds as floats: positive infinity is no
// limit, NaN and negative values are argument errors. The platform client's rules for addresses,
// redirects, TLS, header text and response size apply (see HttpRestClient.h); nothing here logs a
// body or a header.

#include <any>
#include <cstdint>
#include <exception>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/lang/Delegate.h"
#include "engine/lang/Exception.h"
#include "engine/lang/Reflected.h"
#include "engine/lang/Value.h"
#include "engine/object/Ref.h"
#include "engine/platform/web/HttpRestClient.h"
#include "framework/core/async/IError.h"
#include "framework/core/async/IHandle.h"
#include "framework/core/execution/IExecutable.h"
#include "framework/core/managers/ManagedObject.h"
#include "framework/core/managers/Manager.h"
#include "framework/services/networking/ITransportRequest.h"
#include "framework/services/networking/ITransportResponse.h"

namespace Kestrune::Execution {
class ExecutionManager;
class ExecutionQueue;
} // namespace Kestrune::Execution

namespace Kestrune::Networking {

/// The framework's access to HTTP services (see the top of this header).
class RestManager : public Manager {
    ENGINE_COMPONENT(RestManager, Manager)
    static void Reflect(Engine::TypeBuilder<RestManager>& builder);

public:
    enum class SubSystem : std::int32_t { Default = 0 };
    enum class RequestMethod : std::int32_t { Get = 0, Post = 1, Put = 2, Delete = 3, Head = 4, Options = 5, Patch = 6, Merge = 7 };
    enum class RequestFormat : std::int32_t { Json = 0, XML = 1 };
    enum class ResponseStatus : std::int32_t { Completed = 0, Exception = 1, Error = 2, TimedOut = 3 };

    /// A header or parameter dictionary: name to value.
    using Dictionary = std::map<std::string, Engine::Value>;

    /// The HTTP client's failure.
    class Error : public Engine::Reflected, public IError {
        ENGINE_REFLECTED(Error, Engine::Reflected)
        ENGINE_INTERFACES(IError);

    public:
        explicit Error(std::string message) : Message(std::move(message)) {}
        /// Writes nothing.
        void Log() override {}

        /// The HTTP client's error message.
        std::string Message;
    };

    /// Turns request objects into body text and body text into objects.
    class ISerialiser {
    public:
        virtual ~ISerialiser() = default;
        /// The body text of the object.
        virtual std::string Serialise(const std::any& requestObject) = 0;
        /// The object of a response body.
        template <typename TObject>
        TObject Deserialise(const std::string& content) {
            return std::any_cast<TObject>(DeserialiseObject(content, typeid(TObject)));
        }
        virtual std::optional<std::string> RootElement() const = 0;
        virtual void SetRootElement(std::optional<std::string> value) = 0;
        virtual std::optional<std::string> Namespace() const = 0;
        virtual void SetNamespace(std::optional<std::string> value) = 0;
        virtual std::optional<std::string> DateFormat() const = 0;
        virtual void SetDateFormat(std::optional<std::string> value) = 0;
        /// The content type of the bodies it writes.
        virtual std::string RequestContentType() const = 0;
        /// The content types of the bodies it reads.
        virtual std::vector<std::string> ReponseContentTypeList() const = 0;
        /// The type-erased Deserialise: an object of `type` in a std::any.
        virtual std::any DeserialiseObject(const std::string& content, const std::type_info& type) = 0;
    };
    class IJsonSerialiser : public ISerialiser {
        ENGINE_INTERFACES(ISerialiser);
    };
    class IXmlSerialiser : public ISerialiser {
        ENGINE_INTERFACES(ISerialiser);
    };

    template <typename TData = void>
    class IResponse;

    /// A request being built and sent.
    class IRequest {
    public:
        virtual ~IRequest() = default;
        virtual void SetFormat(RequestFormat value) = 0;
        virtual void SetJsonSerialiser(std::shared_ptr<IJsonSerialiser> value) = 0;
        virtual void SetXmlSerialiser(std::shared_ptr<IXmlSerialiser> value) = 0;
        virtual void AddBody(std::any requestObject) = 0;
        virtual void AddJsonBody(std::string json) = 0;
        virtual void AddHeader(std::string name, std::string value) = 0;
        virtual void AddQueryParameter(std::string name, std::string value) = 0;
        virtual void AddUrlSegmentParameter(std::string name, std::string value) = 0;
        virtual std::string Uri() const = 0;
        virtual std::string Content() const = 0;
        virtual Dictionary Headers() const = 0;
        virtual float Timeout() const = 0;
        virtual void SetTimeout(float seconds) = 0;
        virtual float ReadWriteTimeout() const = 0;
        virtual void SetReadWriteTimeout(float seconds) = 0;
        virtual std::shared_ptr<IHandle> Send(Engine::Action<std::shared_ptr<IResponse<>>> responseAction, Engine::Action<> cancelAction) = 0;
        /// Sends the request; a completed body is deserialised into TData.
        template <typename TData>
        std::shared_ptr<IHandle> Send(Engine::Action<std::shared_ptr<IResponse<TData>>> responseAction, Engine::Action<> cancelAction);

        /// What a typed send hands to the implementation: the maker of its typed response.
        struct TypedSend;

    protected:
        virtual std::shared_ptr<IHandle> SendTyped(std::shared_ptr<TypedSend> typed, Engine::Action<> cancelAction) = 0;
    };

    /// A client bound to a base address.
    class IClient {
    public:
        virtual ~IClient() = default;
        virtual std::shared_ptr<IRequest> CreateRequest(RequestMethod method) = 0;
        virtual std::shared_ptr<IRequest> CreateRequest(std::string resource, RequestMethod method) = 0;
        virtual void AddResponseSerialiser(std::shared_ptr<ISerialiser> serialiser) = 0;
        virtual float Timeout() const = 0;
        virtual void SetTimeout(float seconds) = 0;
        virtual float ReadWriteTimeout() const = 0;
        virtual void SetReadWriteTimeout(float seconds) = 0;
        virtual void Release() = 0;
    };

    class JsonSerialiserCommon;
    class DefaultClient;
    class RequestQueue;

    RestManager();
    ~RestManager() override;

    /// The log category of the manager.
    static const std::string LogCategory;

    /// A client for the base address `url`, persistent over deactivation when asked.
    /// NotImplementedException for a subsystem other than Default.
    std::shared_ptr<IClient> CreateClient(std::string url, SubSystem subSystem, bool persistDeactivate);
    /// A new empty request queue.
    std::shared_ptr<RequestQueue> CreateQueue();

    /// Seconds to the HTTP client's milliseconds: truncated toward zero, saturating at the 32-bit
    /// limit; positive infinity is HttpRestClient::kNoLimit. ArgumentException for NaN,
    /// ArgumentOutOfRangeException for a negative value (parameter "value").
    static std::int32_t ToMilliseconds(float seconds);
    /// The HTTP client's milliseconds as seconds (kNoLimit: positive infinity).
    static float ToSeconds(std::int32_t milliseconds);

protected:
    /// Takes the initialiser's execution manager.
    void OnRegister() override;

private:
    friend class DefaultClient;

    Engine::Ref<Execution::ExecutionManager> executionManager;
};

/// A response: its status, body and headers. `IResponse<TData>` adds the deserialised body.
template <>
class RestManager::IResponse<void> {
public:
    virtual ~IResponse() = default;
    virtual std::shared_ptr<IRequest> Request() const = 0;
    virtual ResponseStatus Status() const = 0;
    virtual std::exception_ptr Exception() const = 0;
    virtual std::shared_ptr<RestManager::Error> Error() const = 0;
    virtual const std::string& RawBytes() const = 0;
    virtual const std::string& Content() const = 0;
    virtual const std::string& ContentType() const = 0;
    virtual std::int64_t ContentLength() const = 0;
    virtual const std::string& ContentEncoding() const = 0;
    virtual int StatusCode() const = 0;
    virtual const Dictionary& Headers() const = 0;
};

template <typename TData>
class RestManager::IResponse : public IResponse<> {
    ENGINE_INTERFACES(IResponse<>);

public:
    virtual const TData& Data() const = 0;
};

/// The base of JSON serialisers: fixes the content types.
class RestManager::JsonSerialiserCommon : public IJsonSerialiser {
    ENGINE_INTERFACES(IJsonSerialiser);

public:
    std::optional<std::string> RootElement() const override { return rootElement_; }
    void SetRootElement(std::optional<std::string> value) override { rootElement_ = std::move(value); }
    std::optional<std::string> Namespace() const override { return namespace_; }
    void SetNamespace(std::optional<std::string> value) override { namespace_ = std::move(value); }
    std::optional<std::string> DateFormat() const override { return dateFormat_; }
    void SetDateFormat(std::optional<std::string> value) override { dateFormat_ = std::move(value); }
    /// "application/json".
    std::string RequestContentType() const override { return "application/json"; }
    /// A new list on every read: "application/json", "text/json", "text/x-json", "text/javascript", "*+json".
    std::vector<std::string> ReponseContentTypeList() const override {
        return {"application/json", "text/json", "text/x-json", "text/javascript", "*+json"};
    }

private:
    std::optional<std::string> rootElement_;
    std::optional<std::string> namespace_;
    std::optional<std::string> dateFormat_;
};

/// The client of the Default subsystem, over Engine::HttpRestClient.
class RestManager::DefaultClient : public ManagedObject<RestManager>, public IClient {
    ENGINE_REFLECTED(DefaultClient, ManagedObject<RestManager>)
    ENGINE_INTERFACES(IClient);

public:
    class Request;
    template <typename TInterface>
    class ResponseCommon;
    template <typename TData = void>
    class Response;
    struct SerialiserAdapter;
    /// Response serialisers by content type.
    using ResponseHandlers = std::map<std::string, std::shared_ptr<ISerialiser>>;

    /// The client's full class name.
    static const std::string LogCategory;

    explicit DefaultClient(std::string baseUrl);
    ~DefaultClient() override;

    std::shared_ptr<IRequest> CreateRequest(RequestMethod method) override;
    std::shared_ptr<IRequest> CreateRequest(std::string resource, RequestMethod method) override;
    void AddResponseSerialiser(std::shared_ptr<ISerialiser> serialiser) override;
    float Timeout() const override;
    void SetTimeout(float seconds) override;
    float ReadWriteTimeout() const override;
    void SetReadWriteTimeout(float seconds) override;
    /// The owning manager releases (and so shuts down) the client.
    void Release() override;

    /// The platform client, for its limits (response size, redirects).
    Engine::HttpRestClient& PlatformClient() { return *restClient; }
    /// The number of listed requests.
    std::size_t RequestCount() const { return requestList.size(); }

    /// The serialiser for a content type ("*+json" patterns included); null when none fits.
    static std::shared_ptr<ISerialiser> FindHandler(const ResponseHandlers& handlers, const std::string& contentType);

protected:
    /// Aborts the unsent requests, cancels every listed one, then the managed-object shutdown.
    void OnShutdown() override;

private:
    friend class Request;

    std::shared_ptr<Engine::HttpRestClient> restClient;
    std::vector<std::shared_ptr<Request>> requestList;
    ResponseHandlers responseHandlers;
};

/// The HTTP client's serialiser steps, done by an ISerialiser.
struct RestManager::DefaultClient::SerialiserAdapter {
    std::shared_ptr<ISerialiser> restSerialiser;

    std::string Serialise(const std::any& requestObject) const { return restSerialiser->Serialise(requestObject); }
    std::any Deserialise(const std::string& content, const std::type_info& type) const { return restSerialiser->DeserialiseObject(content, type); }
    std::optional<std::string> RootElement() const { return restSerialiser->RootElement(); }
    void SetRootElement(std::optional<std::string> value) const { restSerialiser->SetRootElement(std::move(value)); }
    std::optional<std::string> Namespace() const { return restSerialiser->Namespace(); }
    void SetNamespace(std::optional<std::string> value) const { restSerialiser->SetNamespace(std::move(value)); }
    std::optional<std::string> DateFormat() const { return restSerialiser->DateFormat(); }
    void SetDateFormat(std::optional<std::string> value) const { restSerialiser->SetDateFormat(std::move(value)); }
    std::string ContentType() const { return restSerialiser->RequestContentType(); }
    /// InvalidOperationException: the content type comes from the serialiser only.
    [[noreturn]] void SetContentType(const std::string& value) const;
};

/// What a typed send needs: the maker of its typed response, with the action that ends the request.
struct RestManager::IRequest::TypedSend {
    using Finish = std::function<void(const std::function<void()>& deliver)>;
    std::function<std::shared_ptr<Execution::IExecutable>(Engine::HttpRestClient::Response raw, std::shared_ptr<IRequest> request,
                                                          std::shared_ptr<ISerialiser> handler, Finish finish)>
        makeResponse;
};

/// One request of a DefaultClient; also the handle of its call.
class RestManager::DefaultClient::Request : public IRequest, public ITransportRequest, public IHandle, public std::enable_shared_from_this<Request> {
    ENGINE_INTERFACES(IRequest, ITransportRequest, IHandle);

public:
    Request(std::weak_ptr<DefaultClient> owner, RequestMethod method, std::string resource);

    void SetFormat(RequestFormat value) override { format = value; }
    RequestFormat Format() const { return format; }
    void SetJsonSerialiser(std::shared_ptr<IJsonSerialiser> value) override { jsonSerialiser = SerialiserAdapter{std::move(value)}; }
    void SetXmlSerialiser(std::shared_ptr<IXmlSerialiser> value) override { xmlSerialiser = SerialiserAdapter{std::move(value)}; }
    void AddBody(std::any requestObject) override;
    void AddJsonBody(std::string json) override;
    /// ArgumentException for CR, LF or NUL, a name that is not an HTTP token, or a repeated name.
    void AddHeader(std::string name, std::string value) override;
    void AddQueryParameter(std::string name, std::string value) override;
    void AddUrlSegmentParameter(std::string name, std::string value) override;
    std::string Uri() const override;
    std::string Content() const override;
    Dictionary Headers() const override;
    float Timeout() const override { return ToSeconds(request.timeoutMs); }
    void SetTimeout(float seconds) override { request.timeoutMs = ToMilliseconds(seconds); }
    float ReadWriteTimeout() const override { return ToSeconds(request.readWriteTimeoutMs); }
    void SetReadWriteTimeout(float seconds) override { request.readWriteTimeoutMs = ToMilliseconds(seconds); }
    std::shared_ptr<IHandle> Send(Engine::Action<std::shared_ptr<IResponse<>>> responseAction, Engine::Action<> cancelAction) override;
    using IRequest::Send;

    /// True when it stopped something: a call not yet delivered, or an aborted request not yet sent.
    bool Cancel() override;
    /// Marks a request that has not been sent as aborted.
    void Abort();
    /// Takes the request out of the client's list and forgets the call.
    void Complete();
    /// The header and body parameters as lines of name, " : " and value.
    static std::string CreateRequestContentString(const Request& request);

protected:
    std::shared_ptr<IHandle> SendTyped(std::shared_ptr<TypedSend> typed, Engine::Action<> cancelAction) override;

private:
    friend class DefaultClient;
    struct Body;

    /// The common sending path; `makeResponse` builds the response to queue for a reported call.
    using MakeResponse = std::function<std::shared_ptr<Execution::IExecutable>(Engine::HttpRestClient::Response raw)>;
    std::shared_ptr<IHandle> Start(Engine::Action<> cancelAction, const std::function<MakeResponse()>& make);
    /// Main thread: ends a delivered call, running `deliver` (the response action) unless the
    /// request was cancelled meanwhile, then the cancel action instead. The request leaves the
    /// list whatever the actions do.
    void Deliver(const std::function<void()>& deliver, const Engine::Action<>& cancelAction);
    /// Main thread: the call reported its abort; the cancel action runs and the request leaves the list.
    void ReportCancel(const Engine::Action<>& cancelAction);

    Engine::HttpRestClient::Request request;
    std::weak_ptr<DefaultClient> client;
    std::shared_ptr<Engine::HttpRestClient::Call> handle;
    bool aborted = false;

    RequestFormat format = RequestFormat::Json;
    std::optional<SerialiserAdapter> jsonSerialiser;
    std::optional<SerialiserAdapter> xmlSerialiser;
    std::optional<std::any> bodyObject;
    std::optional<std::string> jsonBody;
    bool sent = false;
    bool listed = true;
    bool cancelRequested = false;
};

/// The reading rules of a response, over the platform client's response.
template <typename TInterface>
class RestManager::DefaultClient::ResponseCommon : public TInterface, public ITransportResponse {
public:
    ResponseCommon(Engine::HttpRestClient::Response raw, std::shared_ptr<IRequest> owner) : response(std::move(raw)), request(std::move(owner)) {}

    std::shared_ptr<IRequest> Request() const override { return request; }
    ResponseStatus Status() const override { return Detail().Status(); }
    std::exception_ptr Exception() const override { return Detail().Exception(); }
    std::shared_ptr<RestManager::Error> Error() const override { return Detail().Error(); }
    const std::string& RawBytes() const override { return Detail().Completed().rawBytes; }
    const std::string& Content() const override { return Detail().Completed().rawBytes; }
    const std::string& ContentType() const override { return Detail().Completed().contentType; }
    std::int64_t ContentLength() const override { return Detail().Completed().contentLength; }
    const std::string& ContentEncoding() const override { return Detail().Completed().contentEncoding; }
    int StatusCode() const override { return Detail().Completed().statusCode; }
    int StatusCodeValue() const override { return StatusCode(); }
    std::optional<std::string> ErrorCode() const override { return Detail().ErrorCode(); }
    const Dictionary& Headers() const override { return Detail().Headers(); }

protected:
    /// The type-independent reading rules.
    class Reader {
    public:
        explicit Reader(const ResponseCommon& owner) : owner_(owner) {}
        ResponseStatus Status() const;
        std::exception_ptr Exception() const;
        std::shared_ptr<RestManager::Error> Error() const;
        /// The response; InvalidOperationException unless the call completed.
        const Engine::HttpRestClient::Response& Completed() const;
        const Dictionary& Headers() const;
        std::optional<std::string> ErrorCode() const;

    private:
        const ResponseCommon& owner_;
    };
    Reader Detail() const { return Reader(*this); }

public:
    Engine::HttpRestClient::Response response;
    std::shared_ptr<IRequest> request;
    /// Built on the first read of Headers.
    mutable std::optional<Dictionary> headerObjectsByFieldName;
};

namespace Detail {
/// The reading rules shared by every response kind (in the source file).
struct ResponseRules {
    static RestManager::ResponseStatus Status(const Engine::HttpRestClient::Response& response);
    static std::exception_ptr Exception(const Engine::HttpRestClient::Response& response);
    static std::shared_ptr<RestManager::Error> Error(const Engine::HttpRestClient::Response& response);
    static void RequireCompleted(const Engine::HttpRestClient::Response& response);
    static RestManager::Dictionary BuildHeaders(const Engine::HttpRestClient::Response& response);
    static std::optional<std::string> ErrorCode(const RestManager::Dictionary& headers);
    /// InvalidOperationException "Responses with no action are not supported" without one.
    static void RequireAction(bool hasAction);
};
} // namespace Detail

template <typename TInterface>
RestManager::ResponseStatus RestManager::DefaultClient::ResponseCommon<TInterface>::Reader::Status() const {
    return Detail::ResponseRules::Status(owner_.response);
}
template <typename TInterface>
std::exception_ptr RestManager::DefaultClient::ResponseCommon<TInterface>::Reader::Exception() const {
    return Detail::ResponseRules::Exception(owner_.response);
}
template <typename TInterface>
std::shared_ptr<RestManager::Error> RestManager::DefaultClient::ResponseCommon<TInterface>::Reader::Error() const {
    return Detail::ResponseRules::Error(owner_.response);
}
template <typename TInterface>
const Engine::HttpRestClient::Response& RestManager::DefaultClient::ResponseCommon<TInterface>::Reader::Completed() const {
    Detail::ResponseRules::RequireCompleted(owner_.response);
    return owner_.response;
}
template <typename TInterface>
const RestManager::Dictionary& RestManager::DefaultClient::ResponseCommon<TInterface>::Reader::Headers() const {
    Detail::ResponseRules::RequireCompleted(owner_.response);
    if (!owner_.headerObjectsByFieldName) owner_.headerObjectsByFieldName = Detail::ResponseRules::BuildHeaders(owner_.response);
    return *owner_.headerObjectsByFieldName;
}
template <typename TInterface>
std::optional<std::string> RestManager::DefaultClient::ResponseCommon<TInterface>::Reader::ErrorCode() const {
    return Detail::ResponseRules::ErrorCode(Headers());
}

/// An untyped response, run on the main thread by the execution queue.
template <>
class RestManager::DefaultClient::Response<void> : public ResponseCommon<IResponse<>>, public Execution::IExecutable {
    ENGINE_INTERFACES(IResponse<>, ITransportResponse, Execution::IExecutable);

public:
    using ResponseCommon::ResponseCommon;
    /// CompletionAction(this response).
    void Execute() override { CompletionAction(std::static_pointer_cast<IResponse<>>(self.lock())); }

    Engine::Action<std::shared_ptr<IResponse<>>> CompletionAction;
    std::weak_ptr<Response> self;
};

/// A typed response: the body is deserialised on the main thread before the completion action runs.
template <typename TData>
class RestManager::DefaultClient::Response : public ResponseCommon<IResponse<TData>>, public Execution::IExecutable {
    ENGINE_INTERFACES(IResponse<TData>, IResponse<>, ITransportResponse, Execution::IExecutable);

public:
    Response(Engine::HttpRestClient::Response raw, std::shared_ptr<IRequest> owner, std::shared_ptr<ISerialiser> serialiser)
        : ResponseCommon<IResponse<TData>>(std::move(raw), std::move(owner)), handler(std::move(serialiser)) {}

    /// Deserialises a completed body (a failure makes the Status Exception), then CompletionAction.
    void Execute() override {
        if (this->response.status == Engine::HttpRestClient::Status::Completed && !this->response.errorException && handler) {
            try {
                data = handler->template Deserialise<TData>(this->response.rawBytes);
            } catch (...) {
                this->response.errorException = std::current_exception();
            }
        }
        CompletionAction(std::static_pointer_cast<IResponse<TData>>(self.lock()));
    }
    const TData& Data() const override {
        Detail::ResponseRules::RequireCompleted(this->response);
        return data;
    }

    Engine::Action<std::shared_ptr<IResponse<TData>>> CompletionAction;
    std::weak_ptr<Response> self;

private:
    std::shared_ptr<ISerialiser> handler;
    TData data{};
};

template <typename TData>
std::shared_ptr<IHandle> RestManager::IRequest::Send(Engine::Action<std::shared_ptr<IResponse<TData>>> responseAction, Engine::Action<> cancelAction) {
    auto typed = std::make_shared<TypedSend>();
    typed->makeResponse = [responseAction](Engine::HttpRestClient::Response raw, std::shared_ptr<IRequest> request,
                                           std::shared_ptr<ISerialiser> handler, TypedSend::Finish finish) -> std::shared_ptr<Execution::IExecutable> {
        using Typed = DefaultClient::Response<TData>;
        auto response = std::make_shared<Typed>(std::move(raw), std::move(request), std::move(handler));
        response->self = response;
        response->CompletionAction = [responseAction, finish](std::shared_ptr<IResponse<TData>> delivered) {
            finish([&] {
                if (responseAction) responseAction(delivered);
            });
        };
        Detail::ResponseRules::RequireAction(static_cast<bool>(response->CompletionAction));
        return response;
    };
    return SendTyped(std::move(typed), std::move(cancelAction));
}

/// Requests sent one at a time, in the order queued.
class RestManager::RequestQueue : public ManagedObject<RestManager> {
    ENGINE_REFLECTED(RequestQueue, ManagedObject<RestManager>)

public:
    class Request;
    template <typename TData>
    class DataRequest;

    RequestQueue();
    ~RequestQueue() override;

    /// Queues the request; the entry is the handle. ArgumentNullException for a null request or
    /// response action.
    std::shared_ptr<IHandle> QueueRequest(std::shared_ptr<IRequest> request, Engine::Action<std::shared_ptr<IResponse<>>> responseAction,
                                          Engine::Action<> cancelAction);
    template <typename TData>
    std::shared_ptr<IHandle> QueueRequest(std::shared_ptr<IRequest> request, Engine::Action<std::shared_ptr<IResponse<TData>>> responseAction,
                                          Engine::Action<> cancelAction);

    /// The number of entries, the one being sent included.
    std::size_t Count() const { return queue.size(); }

private:
    friend class Request;
    using Entries = std::list<std::shared_ptr<Request>>;

    std::shared_ptr<IHandle> Enqueue(std::shared_ptr<Request> entry);
    /// Sends the head entry, if any.
    void ProcessQueue();
    /// The head's outcome has been reported: it leaves, the next goes.
    void CompleteHead(const Request* entry);

    /// This queue, shared (entries keep it weakly).
    std::shared_ptr<RequestQueue> Self();

    Entries queue;
};

/// One entry of a RequestQueue; also its handle.
class RestManager::RequestQueue::Request : public IHandle, public std::enable_shared_from_this<Request> {
    ENGINE_INTERFACES(IHandle);

public:
    Request(std::shared_ptr<IRequest> sendRequest, Engine::Action<std::shared_ptr<IResponse<>>> responseAction, Engine::Action<> cancelAction);
    ~Request() override = default;

    /// Sent: the sent request's Cancel. Waiting: leaves the queue, its cancel action runs, true.
    /// Gone from the queue: false.
    bool Cancel() override;
    /// Sends the request; `completedAction` runs after the response or cancel action, also when it throws.
    virtual void Send(Engine::Action<> completedAction);

    /// InvalidOperationException "Request has already been initialised" for an entry of a queue;
    /// ArgumentNullException "ownerQueue" or "ownerNode" for a missing argument.
    void ValidateInitialise(const std::shared_ptr<RequestQueue>& ownerQueue, const Entries::iterator* ownerNode);
    /// InvalidOperationException "Request has not been initialised" for an entry of no queue.
    void ValidateRequest() const;

    Engine::Action<std::shared_ptr<IResponse<>>> ResponseAction;
    Engine::Action<> CancelAction;
    std::shared_ptr<IRequest> SendRequest;

protected:
    /// Runs `action`, then `completedAction`, which runs also when the action throws.
    static void ThenComplete(const std::function<void()>& action, const Engine::Action<>& completedAction);
    /// The cancel callback every kind of entry sends with.
    Engine::Action<> CancelCallback(Engine::Action<> completedAction);

    std::shared_ptr<IHandle> sendHandle;

private:
    friend class RequestQueue;

    std::weak_ptr<RequestQueue> queue;
    std::optional<Entries::iterator> queueNode;
};

/// A typed entry: the request is sent with Send<TData>.
template <typename TData>
class RestManager::RequestQueue::DataRequest : public Request {
public:
    DataRequest(std::shared_ptr<IRequest> sendRequest, Engine::Action<std::shared_ptr<IResponse<TData>>> responseAction, Engine::Action<> cancelAction)
        : Request(std::move(sendRequest), {}, std::move(cancelAction)), dataResponseAction(std::move(responseAction)) {}

    void Send(Engine::Action<> completedAction) override {
        Engine::Action<std::shared_ptr<IResponse<TData>>> onResponse = [action = dataResponseAction, completedAction](std::shared_ptr<IResponse<TData>> response) {
            ThenComplete([&] { action(response); }, completedAction);
        };
        sendHandle = SendRequest->template Send<TData>(std::move(onResponse), CancelCallback(completedAction));
    }

    Engine::Action<std::shared_ptr<IResponse<TData>>> dataResponseAction;
};

template <typename TData>
std::shared_ptr<IHandle> RestManager::RequestQueue::QueueRequest(std::shared_ptr<IRequest> request,
                                                                 Engine::Action<std::shared_ptr<IResponse<TData>>> responseAction,
                                                                 Engine::Action<> cancelAction) {
    if (!request) throw Engine::ArgumentNullException("request");
    if (!responseAction) throw Engine::ArgumentNullException("responseAction");
    return Enqueue(std::make_shared<DataRequest<TData>>(std::move(request), std::move(responseAction), std::move(cancelAction)));
}

} // namespace Kestrune::Networking
