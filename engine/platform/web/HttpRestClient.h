#pragma once
// A REST client over the network (libcurl): a base address, and requests with a method, a resource
// path with named segments ("users/{id}"), headers, query parameters, a text body, and time-outs.
// The framework's REST manager builds on it; serialising bodies is the caller's business, this
// client moves bytes.
//
//     HttpRestClient client("https://api.example.org/v1");
//     HttpRestClient::Request request;
//     request.method = HttpRestClient::Method::Get;
//     request.resource = "users/{id}";
//     request.segments.push_back({"id", "42"});
//     auto call = client.ExecuteAsync(std::move(request), [](HttpRestClient::Response response) { ... });
//
// Threads: ExecuteAsync runs the call on the shared thread pool and returns at once; the callback
// runs once, on the worker (or on the calling thread when the pool refuses the work), and must hand
// the response on to the main thread itself. Call::Abort may be called from any thread.
//
// Outcomes: Completed for every HTTP answer, whatever its status code (4xx and 5xx included);
// TimedOut when a time-out ran out; Aborted after Abort (or when the pool shuts down); Error for
// everything else: a refused or malformed address, a network failure, a truncated body, a body
// over the size limit, too many or refused redirects. Error carries a message; errorException is
// set only by callers that fail a call before it is sent.
//
// Addresses follow UrlPolicy (https with certificate verification, plain http only to loopback).
// Redirects are followed up to maxRedirects, each target checked by UrlPolicy again; a redirect from
// https to http is refused, and credentials (Authorization, Cookie) are not carried to another
// origin. Segment and query values are percent-encoded; header names and values with CR, LF or NUL
// are refused. Bodies and headers are never logged.
//
// Time-outs are milliseconds in 32 bits: kNoLimit (-1) for none, 0 for "not set" (a request then
// takes the client's, a client's 0 means none). `timeoutMs` bounds the whole call, redirects
// included; `readWriteTimeoutMs` bounds how long the transfer may move no bytes at all.

#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A REST client (see the top of this header).
class HttpRestClient {
public:
    enum class Method { Get, Post, Put, Delete, Head, Options, Patch, Merge };
    enum class Status { None, Completed, Error, TimedOut, Aborted };

    /// A time-out value meaning "no limit".
    static constexpr std::int32_t kNoLimit = -1;
    /// The body size limit a new client starts with.
    static constexpr std::uint64_t kDefaultMaxResponseBytes = std::uint64_t{16} << 20;
    /// The number of redirects a new client follows.
    static constexpr int kDefaultMaxRedirects = 5;

    /// A named value (header, query or segment parameter).
    struct Parameter {
        std::string name;
        std::string value;
    };

    /// One request.
    struct Request {
        Method method = Method::Get;
        /// Appended to the base address; "{name}" placeholders take segment values.
        std::string resource;
        std::vector<Parameter> headers;
        std::vector<Parameter> query;
        std::vector<Parameter> segments;
        /// Sent when `hasBody`, with `bodyContentType` as its Content-Type.
        bool hasBody = false;
        std::string body;
        std::string bodyContentType;
        std::int32_t timeoutMs = 0;
        std::int32_t readWriteTimeoutMs = 0;
    };

    /// What a call gave.
    struct Response {
        Status status = Status::None;
        std::string errorMessage;
        std::exception_ptr errorException;
        std::string rawBytes;
        /// The Content-Type header without parameters ("application/json").
        std::string contentType;
        /// The announced length, else the received length.
        std::int64_t contentLength = 0;
        std::string contentEncoding;
        /// The HTTP status code of the last answer (0 without one).
        int statusCode = 0;
        /// The headers of the last answer, in order, as received.
        std::vector<Parameter> headers;
        /// The address that was called (the last one, after redirects).
        std::string uri;
    };

    /// A running call; Abort stops it (any thread).
    class Call {
    public:
        void Abort() { aborted_.store(true); }
        bool AbortRequested() const { return aborted_.load(); }

    private:
        std::atomic<bool> aborted_{false};
    };

    /// The method's HTTP name in upper case ("GET", ..., "MERGE").
    static const char* MethodName(Method method);
    /// Percent-encodes everything but RFC 3986's unreserved characters.
    static std::string Escape(std::string_view text);
    /// ArgumentException (parameter `what`) when the text holds CR, LF or NUL, or, for a name,
    /// is empty or holds anything but an HTTP token's characters.
    static void CheckHeader(std::string_view name, std::string_view value);

    explicit HttpRestClient(std::string baseUrl);

    const std::string& BaseUrl() const { return baseUrl_; }
    std::int32_t TimeoutMs() const { return timeoutMs_.load(); }
    void SetTimeoutMs(std::int32_t milliseconds) { timeoutMs_.store(milliseconds); }
    std::int32_t ReadWriteTimeoutMs() const { return readWriteTimeoutMs_.load(); }
    void SetReadWriteTimeoutMs(std::int32_t milliseconds) { readWriteTimeoutMs_.store(milliseconds); }
    /// The most body bytes accepted (0: no limit); a longer body ends the call with Error.
    std::uint64_t MaxResponseBytes() const { return maxResponseBytes_.load(); }
    void SetMaxResponseBytes(std::uint64_t bytes) { maxResponseBytes_.store(bytes); }
    int MaxRedirects() const { return maxRedirects_.load(); }
    void SetMaxRedirects(int redirects) { maxRedirects_.store(redirects < 0 ? 0 : redirects); }

    /// The full address of a request: base, resource with its segments filled in, and the query.
    /// ArgumentException for a placeholder without a value.
    std::string BuildUri(const Request& request) const;
    /// Starts the call (see the top of this header).
    std::shared_ptr<Call> ExecuteAsync(Request request, std::function<void(Response)> onDone) const;

private:
    std::string baseUrl_;
    std::atomic<std::int32_t> timeoutMs_{0};
    std::atomic<std::int32_t> readWriteTimeoutMs_{0};
    std::atomic<std::uint64_t> maxResponseBytes_{kDefaultMaxResponseBytes};
    std::atomic<int> maxRedirects_{kDefaultMaxRedirects};
};

} // namespace Engine
