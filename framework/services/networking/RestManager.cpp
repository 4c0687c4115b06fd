/*
 * Sends REST calls through Engine::HttpRestClient and brings their outcomes back as executables on
 * the execution queue. A client creates and lists a request; Send or SendTyped goes through Start,
 * which copies the call, serialises the body and starts the transfer. The raw answer becomes a
 * response or a cancel report, and Deliver or ReportCancel then runs one callback and takes the
 * request off the client's list. RequestQueue sits on top and sends one request at a time, moving
 * on when the callback of its head has returned. The handle, sent, aborted, cancelRequested and
 * listed members decide what Cancel may still do.
 */
#include "framework/services/networking/RestManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/lang/Text.h"
#include "framework/core/execution/ExecutionManager.h"
#include "framework/core/execution/ExecutionQueue.h"
#include "framework/core/initialisation/Initialiser.h"

namespace Kestrune::Networking {

namespace {

using Raw = Engine::HttpRestClient::Response;
using RawStatus = Engine::HttpRestClient::Status;

const char* RawStatusName(RawStatus status) {
    switch (status) {
    case RawStatus::None: return "None";
    case RawStatus::Completed: return "Completed";
    case RawStatus::Error: return "Error";
    case RawStatus::TimedOut: return "TimedOut";
    case RawStatus::Aborted: return "Aborted";
    }
    // Reached for a value outside the named enumerators, such as one cast from a number, so the
    // exception text built from this name still has something to show.
    return "?";
}

Engine::HttpRestClient::Method ToMethod(RestManager::RequestMethod method) {
    using M = Engine::HttpRestClient::Method;
    switch (method) {
    case RestManager::RequestMethod::Get: return M::Get;
    case RestManager::RequestMethod::Post: return M::Post;
    case RestManager::RequestMethod::Put: return M::Put;
    case RestManager::RequestMethod::Delete: return M::Delete;
    case RestManager::RequestMethod::Head: return M::Head;
    case RestManager::RequestMethod::Options: return M::Options;
    case RestManager::RequestMethod::Patch: return M::Patch;
    case RestManager::RequestMethod::Merge: return M::Merge;
    }
    // The switch has no default, which lets a compiler warn about an unhandled enumerator; a value
    // that matches no case ends here.
    throw Engine::ArgumentOutOfRangeException("method");
}

/// Hands an executable to the main thread; false when the queue is gone or refuses (the manager
/// has shut down), and the outcome is then dropped.
bool HandOver(const std::weak_ptr<Execution::ExecutionQueue>& queue, std::shared_ptr<Execution::IExecutable> executable) {
    // The locked pointer keeps the queue alive until Enqueue has returned.
    const std::shared_ptr<Execution::ExecutionQueue> target = queue.lock();
    if (!target) return false;
    try {
        target->Enqueue(std::move(executable));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

// --- RestManager -------------------------------------------------------------------------------

const std::string RestManager::LogCategory = "Kestrune.Networking.RestManager";
const std::string RestManager::DefaultClient::LogCategory = "Kestrune.Networking.RestManager+DefaultClient";

RestManager::RestManager() = default;
RestManager::~RestManager() = default;

void RestManager::OnRegister() {
    Manager::OnRegister();
    // Without an initialiser the reference stays empty. Registration still succeeds, and Start
    // later refuses to send because it finds no queue to report to.
    executionManager = Initialiser() ? Initialiser()->ExecutionManager() : Engine::Ref<Execution::ExecutionManager>();
}

std::shared_ptr<RestManager::IClient> RestManager::CreateClient(std::string url, SubSystem subSystem, bool persistDeactivate) {
    // Refused before anything is created, so a failed call leaves no managed object behind.
    if (subSystem != SubSystem::Default) {
        throw Engine::NotImplementedException("Rest SubSystem " + Engine::Text::ToString(static_cast<std::int64_t>(subSystem)) +
                                              " is not implemented");
    }
    std::shared_ptr<DefaultClient> client = CreateManagedObject<RestManager, DefaultClient>(std::move(url));
    if (persistDeactivate) PersistManagedObject(client.get());
    return client;
}

std::shared_ptr<RestManager::RequestQueue> RestManager::CreateQueue() { return CreateManagedObject<RestManager, RequestQueue>(); }

std::int32_t RestManager::ToMilliseconds(float seconds) {
    // NaN has to be caught first: it fails every ordered comparison, so it would pass the checks
    // below and reach the integer cast, where the result is undefined.
    if (std::isnan(seconds)) throw Engine::ArgumentException("A time-out must be a number of seconds.", "value");
    if (seconds < 0.0f) throw Engine::ArgumentOutOfRangeException("value", "A time-out must not be negative.");
    // Negative infinity was already rejected as negative, so this is positive infinity, the
    // caller's way to ask for no limit.
    if (std::isinf(seconds)) return Engine::HttpRestClient::kNoLimit;
    const float milliseconds = seconds * 1000.0f;
    // 2147483648 is 2^31, one above the largest int32, and casting it or more would be undefined.
    // 3,000,000 seconds become 3,000,000,000 ms and are cut to 2147483647. Below the bound the
    // cast drops the fraction: 1.5 s gives 1500 ms, and 0.0005 s gives 0.
    if (milliseconds >= 2147483648.0f) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(milliseconds);
}

float RestManager::ToSeconds(std::int32_t milliseconds) {
    // The marker for no limit is tested before the division, so it reads back as the infinity that
    // ToMilliseconds accepts. Other values are scaled, 1500 giving 1.5.
    if (milliseconds == Engine::HttpRestClient::kNoLimit) return std::numeric_limits<float>::infinity();
    return static_cast<float>(milliseconds) / 1000.0f;
}

// --- Reading rules -----------------------------------------------------------------------------

RestManager::ResponseStatus Detail::ResponseRules::Status(const Raw& response) {
    // An exception outranks the raw status. Start reports a body that could not be serialised with
    // status Error and an exception, and callers see that as Exception, not Error.
    if (response.errorException) return RestManager::ResponseStatus::Exception;
    switch (response.status) {
    case RawStatus::Completed: return RestManager::ResponseStatus::Completed;
    case RawStatus::Error: return RestManager::ResponseStatus::Error;
    case RawStatus::TimedOut: return RestManager::ResponseStatus::TimedOut;
    // None and Aborted have no counterpart for callers. Start turns an aborted call into a cancel
    // report before a response is made from it.
    default:
        throw Engine::InvalidOperationException(std::string("Unexpected response status: ") + RawStatusName(response.status) +
                                                " from the HTTP client Engine.HttpRestClient");
    }
}

std::exception_ptr Detail::ResponseRules::Exception(const Raw& response) {
    if (!response.errorException)
        throw Engine::InvalidOperationException("Execption has not been set. Check Status for 'Exception' before calling");
    return response.errorException;
}

std::shared_ptr<RestManager::Error> Detail::ResponseRules::Error(const Raw& response) {
    // Tests the raw status, not the result of Status. A failed body therefore yields its message
    // here as well, although Status reports Exception for it.
    if (response.status != RawStatus::Error)
        throw Engine::InvalidOperationException("Error has not been set. Check Status for 'Error' before calling");
    return std::make_shared<RestManager::Error>(response.errorMessage);
}

void Detail::ResponseRules::RequireCompleted(const Raw& response) {
    if (response.status != RawStatus::Completed)
        throw Engine::InvalidOperationException("The request did not complete. Check Status for 'Completed' before calling");
}

RestManager::Dictionary Detail::ResponseRules::BuildHeaders(const Raw& response) {
    RestManager::Dictionary headers;
    // A name that occurs twice keeps its last value, since the assignment overwrites the earlier
    // one.
    for (const Engine::HttpRestClient::Parameter& header : response.headers) headers[header.name] = Engine::Value(header.value);
    return headers;
}

void Detail::ResponseRules::RequireAction(bool hasAction) {
    if (!hasAction) throw Engine::InvalidOperationException("Responses with no action are not supported");
}

std::optional<std::string> Detail::ResponseRules::ErrorCode(const RestManager::Dictionary& headers) {
    const auto found = headers.find("EC");
    // A missing header and a value that is not a string both count as no error code, so AsString
    // is reached with a string alone.
    if (found == headers.end() || found->second.GetKind() != Engine::Value::Kind::String) return std::nullopt;
    return found->second.AsString();
}

// --- DefaultClient -----------------------------------------------------------------------------

RestManager::DefaultClient::DefaultClient(std::string baseUrl) : restClient(std::make_shared<Engine::HttpRestClient>(std::move(baseUrl))) {}
RestManager::DefaultClient::~DefaultClient() = default;

std::shared_ptr<RestManager::IRequest> RestManager::DefaultClient::CreateRequest(RequestMethod method) { return CreateRequest({}, method); }

std::shared_ptr<RestManager::IRequest> RestManager::DefaultClient::CreateRequest(std::string resource, RequestMethod method) {
    auto self = std::dynamic_pointer_cast<DefaultClient>(shared_from_this());
    // The request gets the client as a weak pointer, while the client's list owns the request. Two
    // owning pointers would keep both alive for good.
    auto request = std::make_shared<Request>(self, method, std::move(resource));
    // The list keeps the request alive and lets OnShutdown find it. Complete removes it; a request
    // that is never sent stays listed until Abort is followed by Cancel.
    requestList.push_back(request);
    return request;
}

void RestManager::DefaultClient::AddResponseSerialiser(std::shared_ptr<ISerialiser> serialiser) {
    if (!serialiser) throw Engine::ArgumentNullException("serialiser");
    // One serialiser may serve several content types. For a type already present the later
    // registration replaces the earlier one, and calls already sent keep the copy of the table
    // taken by SendTyped.
    for (const std::string& contentType : serialiser->ReponseContentTypeList()) responseHandlers[contentType] = serialiser;
}

std::shared_ptr<RestManager::ISerialiser> RestManager::DefaultClient::FindHandler(const ResponseHandlers& handlers, const std::string& contentType) {
    // An answer without a content type has no handler; null is passed on to the typed response.
    if (contentType.empty()) return nullptr;
    // An exact entry wins over a pattern, so a special type can have its own serialiser beside a
    // general suffix rule.
    if (const auto exact = handlers.find(contentType); exact != handlers.end()) return exact->second;
    // "*+json": any structured-syntax type with that suffix ("application/problem+json").
    for (const auto& [pattern, handler] : handlers) {
        if (!pattern.starts_with('*')) continue;
        const std::string suffix = pattern.substr(1);
        // The star must stand for at least one character: "*+json" leaves "+json", which fits
        // "application/problem+json" but not "+json" itself. A lone "*" leaves an empty suffix and
        // fits whatever got this far. When several patterns fit, the first in the table's order
        // wins.
        if (contentType.size() > suffix.size() && contentType.ends_with(suffix)) return handler;
    }
    return nullptr;
}

float RestManager::DefaultClient::Timeout() const { return ToSeconds(restClient->TimeoutMs()); }
// Callers work in seconds and the HTTP client in whole milliseconds, so a value read back may have
// lost a fraction of a millisecond.
void RestManager::DefaultClient::SetTimeout(float seconds) { restClient->SetTimeoutMs(ToMilliseconds(seconds)); }
float RestManager::DefaultClient::ReadWriteTimeout() const { return ToSeconds(restClient->ReadWriteTimeoutMs()); }
void RestManager::DefaultClient::SetReadWriteTimeout(float seconds) { restClient->SetReadWriteTimeoutMs(ToMilliseconds(seconds)); }

void RestManager::DefaultClient::Release() {
    // With the manager already gone there is nobody to release the client, and the call does
    // nothing.
    if (RestManager* owner = Manager().TryGet()) owner->ReleaseManagedObject(this);
}

void RestManager::DefaultClient::OnShutdown() {
    // Works on a copy because Cancel can reach Complete, which erases from requestList and would
    // invalidate a loop over it. The copy also keeps the requests alive meanwhile.
    const std::vector<std::shared_ptr<Request>> listed = requestList;
    for (const std::shared_ptr<Request>& request : listed)
        if (!request->sent) request->Abort();
    for (const std::shared_ptr<Request>& request : listed) static_cast<void>(request->Cancel());
    ManagedObject::OnShutdown();
}

void RestManager::DefaultClient::SerialiserAdapter::SetContentType(const std::string& value) const {
    static_cast<void>(value);
    // Start takes the content type from the serialiser for the call, so a value coming in the
    // other way is refused, whatever it is.
    throw Engine::InvalidOperationException("The HTTP client set the content type unexpectedly; it comes from the serialiser");
}

// --- DefaultClient::Request ----------------------------------------------------------------------

RestManager::DefaultClient::Request::Request(std::weak_ptr<DefaultClient> owner, RequestMethod method, std::string resource)
    : client(std::move(owner)) {
    request.method = ToMethod(method);
    request.resource = std::move(resource);
}

void RestManager::DefaultClient::Request::AddBody(std::any requestObject) {
    bodyObject = std::move(requestObject);
    // A request has one body. AddBody and AddJsonBody clear each other's value, so the last call
    // decides what is sent.
    jsonBody.reset();
}

void RestManager::DefaultClient::Request::AddJsonBody(std::string json) {
    jsonBody = std::move(json);
    bodyObject.reset();
}

void RestManager::DefaultClient::Request::AddHeader(std::string name, std::string value) {
    // Both checks run before the list is touched, so a rejected header leaves the request as it
    // was.
    Engine::HttpRestClient::CheckHeader(name, value);
    for (const Engine::HttpRestClient::Parameter& header : request.headers)
        if (header.name == name) throw Engine::ArgumentException("A header named '" + name + "' has already been added.", "name");
    request.headers.push_back({std::move(name), std::move(value)});
}

void RestManager::DefaultClient::Request::AddQueryParameter(std::string name, std::string value) {
    // Repeated names are kept, so a query can carry a list, such as tag=a and tag=b.
    request.query.push_back({std::move(name), std::move(value)});
}

void RestManager::DefaultClient::Request::AddUrlSegmentParameter(std::string name, std::string value) {
    for (Engine::HttpRestClient::Parameter& segment : request.segments)
        if (segment.name == name) {
            // A segment has one value, so a second call for the same name replaces it in place,
            // unlike a header, where a repeat is an error.
            segment.value = std::move(value);
            return;
        }
    request.segments.push_back({std::move(name), std::move(value)});
}

std::string RestManager::DefaultClient::Request::Uri() const {
    const std::shared_ptr<DefaultClient> owner = client.lock();
    if (!owner) throw Engine::InvalidOperationException("The request's client has been released.");
    // Built from the current parameters at each call, so later additions show up in the next
    // result. The base address lives in the client, which must therefore still exist.
    return owner->restClient->BuildUri(request);
}

std::string RestManager::DefaultClient::Request::Content() const {
    std::vector<std::string> parts;
    for (const auto& header : request.headers) parts.push_back(header.name + "=" + header.value);
    for (const auto& query : request.query) parts.push_back(query.name + "=" + query.value);
    for (const auto& segment : request.segments) parts.push_back(segment.name + "=" + segment.value);
    // Just a ready JSON text can be shown; a body given as an object is not serialised until
    // Start. A header X of 1 and a query p of 2 read "X=1 p=2".
    if (jsonBody) parts.push_back("application/json=" + *jsonBody);
    std::string text;
    for (const std::string& part : parts) {
        if (!text.empty()) text.push_back(' ');
        text += part;
    }
    return text;
}

RestManager::Dictionary RestManager::DefaultClient::Request::Headers() const {
    Dictionary headers;
    for (const auto& header : request.headers) headers[header.name] = Engine::Value(header.value);
    return headers;
}

std::string RestManager::DefaultClient::Request::CreateRequestContentString(const Request& request) {
    std::string text;
    // One "name : value" line for each header, then the JSON body; query and segment parameters
    // are left out, unlike in Content.
    for (const auto& header : request.request.headers) text += header.name + " : " + header.value + "\n";
    if (request.jsonBody) text += "application/json : " + *request.jsonBody + "\n";
    return text;
}

void RestManager::DefaultClient::Request::Abort() {
    // Has an effect before sending only. It neither runs a callback nor unlists the request: a
    // later Start runs the cancel action, and a later Cancel removes the request from the list.
    if (!sent) aborted = true;
}

void RestManager::DefaultClient::Request::Complete() {
    handle = nullptr;
    // Makes a second call harmless to the list, which is searched once per request.
    if (!listed) return;
    listed = false;
    if (const std::shared_ptr<DefaultClient> owner = client.lock()) {
        auto& list = owner->requestList;
        // The list may hold the last reference, so the erase can destroy this request. Nothing
        // here reads a member afterwards, and a caller must not either unless it holds a reference
        // of its own.
        list.erase(std::remove_if(list.begin(), list.end(), [this](const std::shared_ptr<Request>& entry) { return entry.get() == this; }), list.end());
    }
}

bool RestManager::DefaultClient::Request::Cancel() {
    if (handle) {
        // The first Cancel of a running call returns true and later ones false. The cancel action
        // does not run here; it comes through the execution queue once the call reports.
        if (cancelRequested) return false;
        // Set before the abort, so that an answer already waiting in the execution queue is also
        // treated as cancelled when Deliver gets to it.
        cancelRequested = true;
        handle->Abort();
        return true;
    }
    // An aborted request that was never sent has no report to wait for, so it is unlisted at once
    // and no cancel action runs.
    if (aborted && !sent && listed) {
        Complete();
        return true;
    }
    return false;
}

std::shared_ptr<IHandle> RestManager::DefaultClient::Request::Send(Engine::Action<std::shared_ptr<IResponse<>>> responseAction,
                                                                   Engine::Action<> cancelAction) {
    // Start calls this outer function before it returns, so the plain this is enough there. The
    // inner function outlives the call and holds self, which keeps the request alive until the
    // outcome is delivered.
    return Start(cancelAction, [this, responseAction, cancelAction]() -> MakeResponse {
        std::shared_ptr<Request> self = shared_from_this();
        return [self, responseAction, cancelAction](Raw raw) -> std::shared_ptr<Execution::IExecutable> {
            auto response = std::make_shared<DefaultClient::Response<>>(std::move(raw), self);
            response->self = response;
            response->CompletionAction = [self, responseAction, cancelAction](std::shared_ptr<IResponse<>> delivered) {
                // Capturing by reference works because Deliver runs the function before it
                // returns.
                self->Deliver([&] {
                    if (responseAction) responseAction(delivered);
                }, cancelAction);
            };
            Detail::ResponseRules::RequireAction(static_cast<bool>(response->CompletionAction));
            return response;
        };
    });
}

std::shared_ptr<IHandle> RestManager::DefaultClient::Request::SendTyped(std::shared_ptr<TypedSend> typed, Engine::Action<> cancelAction) {
    if (!typed || !typed->makeResponse) throw Engine::ArgumentNullException("typed");
    return Start(cancelAction, [this, typed, cancelAction]() -> MakeResponse {
        std::shared_ptr<Request> self = shared_from_this();
        DefaultClient::ResponseHandlers handlers;
        // The table is copied when sending. The lookup happens when the answer arrives, and by
        // then the client may have changed its serialisers or be gone.
        if (const std::shared_ptr<DefaultClient> owner = client.lock()) handlers = owner->responseHandlers;
        return [self, typed, cancelAction, handlers](Raw raw) -> std::shared_ptr<Execution::IExecutable> {
            std::shared_ptr<ISerialiser> handler = DefaultClient::FindHandler(handlers, raw.contentType);
            // Gives the typed response the same ending as Send: the typed code supplies what to
            // deliver, and Deliver chooses between that and the cancel action.
            TypedSend::Finish finish = [self, cancelAction](const std::function<void()>& deliver) { self->Deliver(deliver, cancelAction); };
            return typed->makeResponse(std::move(raw), self, std::move(handler), std::move(finish));
        };
    });
}

std::shared_ptr<IHandle> RestManager::DefaultClient::Request::Start(Engine::Action<> cancelAction,
                                                                    const std::function<MakeResponse()>& make) {
    std::shared_ptr<Request> self = shared_from_this();
    // An aborted request counts as cancelled. The action runs at once, inside the call to Send and
    // not through the queue, and the request itself is returned as the handle.
    if (aborted) {
        if (cancelAction) cancelAction();
        return self;
    }
    if (sent) throw Engine::InvalidOperationException("The request has already been sent.");
    const std::shared_ptr<DefaultClient> owner = client.lock();
    if (!owner) throw Engine::InvalidOperationException("The request's client has been released.");
    std::weak_ptr<Execution::ExecutionQueue> queue;
    if (const Engine::Ref<RestManager> manager = owner->Manager())
        if (Execution::ExecutionManager* execution = manager->executionManager.TryGet()) queue = execution->Queue();
    // The checks that can refuse a request come before sent is set, so a request refused here can
    // be sent again later. The queue is held weakly, so a pending call does not keep it alive.
    if (queue.expired()) throw Engine::InvalidOperationException("The REST manager has no execution queue to report to.");

    // Also placed before sent, so an exception while the callbacks are prepared leaves the request
    // unsent.
    const MakeResponse makeResponse = make();
    sent = true;

    // The body goes into a copy, leaving the request's own parameters unchanged; parameters added
    // after this point do not reach the running call.
    Engine::HttpRestClient::Request call = request;
    std::exception_ptr bodyFailure;
    try {
        if (jsonBody) {
            call.hasBody = true;
            call.body = *jsonBody;
            call.bodyContentType = "application/json";
        } else if (bodyObject) {
            // XML picks the XML serialiser and anything else the JSON one. A missing serialiser
            // throws into the catch below, so it too arrives as a response.
            const std::optional<SerialiserAdapter>& serialiser = format == RequestFormat::XML ? xmlSerialiser : jsonSerialiser;
            if (!serialiser || !serialiser->restSerialiser)
                throw Engine::InvalidOperationException(std::string("The request has no ") + (format == RequestFormat::XML ? "XML" : "JSON") +
                                                        " serialiser for its body.");
            call.hasBody = true;
            call.body = serialiser->Serialise(*bodyObject);
            call.bodyContentType = serialiser->ContentType();
        }
    } catch (...) {
        // Kept instead of thrown, so the caller learns of it in the response callback, as with a
        // transport failure.
        bodyFailure = std::current_exception();
    }

    // Every report of the call ends on the main thread, through the execution queue.
    auto report = [self, queue, makeResponse, cancelAction](Raw raw) {
        // An abort becomes a cancel report, because a response built from it would throw as soon
        // as its Status was read.
        if (raw.status == RawStatus::Aborted) {
            HandOver(queue, std::make_shared<Execution::ExecutionManager::ExecutableAction<>>([self, cancelAction] {
                self->ReportCancel(cancelAction);
            }));
            return;
        }
        std::shared_ptr<Execution::IExecutable> response = makeResponse(std::move(raw));
        HandOver(queue, std::move(response));
    };
    if (bodyFailure) {
        Raw failed;
        failed.status = RawStatus::Error;
        failed.errorException = bodyFailure;
        failed.errorMessage = "The request body could not be serialised.";
        // An empty call stands in for the transfer. With a handle set, Cancel still works until
        // the report is delivered, and Deliver then runs the cancel action instead.
        handle = std::make_shared<Engine::HttpRestClient::Call>();
        report(std::move(failed));
        return self;
    }
    // The report merely queues its outcome, so Start should run on the thread that empties the
    // queue. Deliver then comes after this assignment; if it ran earlier, the handle it cleared
    // would be put back here.
    handle = owner->restClient->ExecuteAsync(std::move(call), report);
    return self;
}

void RestManager::DefaultClient::Request::Deliver(const std::function<void()>& deliver, const Engine::Action<>& cancelAction) {
    // An answer may arrive after Cancel was accepted. The flag decides between the two callbacks,
    // so the caller gets the response or the cancel action, not both.
    const bool cancelled = cancelRequested;
    // Cleared before the callback, so a Cancel called from inside it returns false.
    handle = nullptr;
    struct Leave {
        Request& request;
        // Being a destructor, this unlists the request even if the callback throws, and not until
        // the callback has ended.
        ~Leave() { request.Complete(); }
    } leave{*this};
    if (!cancelled) deliver();
    else if (cancelAction) cancelAction();
}

void RestManager::DefaultClient::Request::ReportCancel(const Engine::Action<>& cancelAction) {
    handle = nullptr;
    struct Leave {
        Request& request;
        // As in Deliver, the request leaves the list even when the cancel action throws.
        ~Leave() { request.Complete(); }
    } leave{*this};
    if (cancelAction) cancelAction();
}

// --- RequestQueue ------------------------------------------------------------------------------

RestManager::RequestQueue::RequestQueue() = default;
RestManager::RequestQueue::~RequestQueue() = default;

std::shared_ptr<RestManager::RequestQueue> RestManager::RequestQueue::Self() {
    return std::dynamic_pointer_cast<RequestQueue>(shared_from_this());
}

std::shared_ptr<IHandle> RestManager::RequestQueue::QueueRequest(std::shared_ptr<IRequest> request,
                                                                 Engine::Action<std::shared_ptr<IResponse<>>> responseAction,
                                                                 Engine::Action<> cancelAction) {
    if (!request) throw Engine::ArgumentNullException("request");
    // Required because the entry's Send calls it without a test. The cancel action may be empty
    // and is tested before use.
    if (!responseAction) throw Engine::ArgumentNullException("responseAction");
    return Enqueue(std::make_shared<Request>(std::move(request), std::move(responseAction), std::move(cancelAction)));
}

std::shared_ptr<IHandle> RestManager::RequestQueue::Enqueue(std::shared_ptr<Request> entry) {
    queue.push_back(entry);
    entry->queue = Self();
    // The entry keeps its position so Cancel can erase it from the middle. This needs a container
    // whose iterators survive changes elsewhere, as those of std::list do.
    entry->queueNode = std::prev(queue.end());
    // With one entry nothing is in flight, so it is sent now. Otherwise the head is still busy and
    // CompleteHead will get to this one. An entry queued from the head's own callback also waits,
    // since the head is removed after that callback.
    if (queue.size() == 1) ProcessQueue();
    return entry;
}

void RestManager::RequestQueue::ProcessQueue() {
    while (!queue.empty()) {
        // Keeps the entry alive although Send may complete at once and remove it from the queue.
        const std::shared_ptr<Request> head = queue.front();
        std::weak_ptr<RequestQueue> self = Self();
        // The raw pointer serves as an identity for CompleteHead to compare and is not
        // dereferenced; the weak pointer lets the queue go while a call is pending.
        Engine::Action<> completed = [self, entry = head.get()] {
            if (const std::shared_ptr<RequestQueue> owner = self.lock()) owner->CompleteHead(entry);
        };
        try {
            head->Send(std::move(completed));
            // One entry is sent and the rest wait. An aborted request completes inside Send, in
            // which case CompleteHead has already started the next one.
            return;
        } catch (...) {
            // An entry that cannot be sent leaves, so that the ones behind it still go.
            if (!queue.empty() && queue.front() == head) {
                queue.pop_front();
                head->queueNode.reset();
            }
            const std::exception_ptr failure = std::current_exception();
            // The next entries are started before the failure is passed on. If A and B fail and C
            // can be sent, C goes out and B's exception reaches the caller, as it leaves this call
            // first.
            ProcessQueue();
            std::rethrow_exception(failure);
        }
    }
}

void RestManager::RequestQueue::CompleteHead(const Request* entry) {
    // Ignores a completion from an entry that is no longer the head, so a repeated call cannot
    // remove the one behind it.
    if (queue.empty() || queue.front().get() != entry) return;
    // An empty queueNode marks the entry as finished, and its Cancel returns false from then on.
    queue.front()->queueNode.reset();
    queue.pop_front();
    ProcessQueue();
}

RestManager::RequestQueue::Request::Request(std::shared_ptr<IRequest> sendRequest, Engine::Action<std::shared_ptr<IResponse<>>> responseAction,
                                            Engine::Action<> cancelAction)
    : ResponseAction(std::move(responseAction)), CancelAction(std::move(cancelAction)), SendRequest(std::move(sendRequest)) {}

bool RestManager::RequestQueue::Request::Cancel() {
    if (!queueNode) return false;
    // Once sent, the request's own handle decides. The entry stays at the head until the cancel
    // callback completes it, so the next one does not start early.
    if (sendHandle) return sendHandle->Cancel();
    const std::shared_ptr<RequestQueue> owner = queue.lock();
    if (owner) owner->queue.erase(*queueNode);
    // Cleared before the action runs, so a Cancel from inside it returns false and the action is
    // not run twice.
    queueNode.reset();
    if (CancelAction) CancelAction();
    return true;
}

void RestManager::RequestQueue::Request::ThenComplete(const std::function<void()>& action, const Engine::Action<>& completedAction) {
    try {
        action();
    } catch (...) {
        // The queue moves on even when the callback throws; otherwise the entries behind it would
        // wait for good. completedAction can throw too, through ProcessQueue, which is why it is
        // not run from a destructor.
        completedAction();
        throw;
    }
    completedAction();
}

Engine::Action<> RestManager::RequestQueue::Request::CancelCallback(Engine::Action<> completedAction) {
    // Wrapped even if there is no cancel action, because the queue must still advance. The action
    // is copied, so the callback does not depend on the entry's lifetime.
    return [cancel = CancelAction, completedAction] {
        ThenComplete([&] {
            if (cancel) cancel();
        }, completedAction);
    };
}

void RestManager::RequestQueue::Request::Send(Engine::Action<> completedAction) {
    Engine::Action<std::shared_ptr<IResponse<>>> onResponse = [action = ResponseAction, completedAction](std::shared_ptr<IResponse<>> response) {
        ThenComplete([&] { action(response); }, completedAction);
    };
    // Either callback ends in completedAction, which frees the head. Setting sendHandle switches
    // Cancel from erasing a waiting entry to cancelling the call.
    sendHandle = SendRequest->Send(std::move(onResponse), CancelCallback(completedAction));
}

void RestManager::RequestQueue::Request::ValidateInitialise(const std::shared_ptr<RequestQueue>& ownerQueue, const Entries::iterator* ownerNode) {
    // Either sign counts: a position in a queue, or a queue that is still alive. An entry can thus
    // belong to one queue at a time.
    if (queueNode || !queue.expired()) throw Engine::InvalidOperationException("Request has already been initialised");
    if (!ownerQueue) throw Engine::ArgumentNullException("ownerQueue");
    if (ownerNode == nullptr) throw Engine::ArgumentNullException("ownerNode");
}

void RestManager::RequestQueue::Request::ValidateRequest() const {
    // A weak pointer is expired both when it was never set and when its queue has been destroyed,
    // so both cases end here.
    if (queue.expired()) throw Engine::InvalidOperationException("Request has not been initialised");
}

} // namespace Kestrune::Networking
