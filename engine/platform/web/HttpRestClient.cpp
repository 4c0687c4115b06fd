/*
 * Runs REST calls on a worker and turns each outcome into a Response. Once the callback and the
 * headers are accepted, a refused address, a time-out or a network error arrives as a status with
 * a message. Within Run each hop gets a new curl handle, Response and Hop; curl's callbacks fill
 * the Response and leave in the Hop the reason why they stopped a transfer. What must outlast a
 * single hop, such as the method, the address and the start time, lives outside the loop.
 */
#include "engine/platform/web/HttpRestClient.h"

// How the pieces fit: ExecuteAsync copies what the worker needs into a Job and queues it on the
// shared pool. The worker builds the address, checks it (UrlPolicy), runs one curl transfer per hop
// of a redirect chain (redirects are followed here, not by curl, so that each target is checked),
// and ends with exactly one call of the callback.

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <mutex>

#include "engine/lang/Exception.h"
#include "engine/lang/Text.h"
#include "engine/platform/web/CurlTransfer.h"
#include "engine/platform/web/UrlPolicy.h"
#include "engine/runtime/ThreadPool.h"

namespace Engine {

namespace {

using Clock = std::chrono::steady_clock;

// Several workers may get here at once; call_once lets one initialise curl while the others wait
// for it to finish.
void InitialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct EasyDeleter {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
struct ListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

// Folds ASCII letters only and ignores the locale, which suits header names.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

// The result is a view into the caller's buffer and lives no longer than it. Line ends are cut
// only at the back, where curl's header lines carry them.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n')) text.remove_suffix(1);
    return text;
}

// Colon, space and control characters are not in the set, so a name accepted by this test cannot
// run into the value or the next line.
bool IsTokenChar(char c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
    return std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

/// scheme://host:port of a parsed URL, for the same-origin test of redirects.
std::string Origin(const std::string& url) {
    // A URL that cannot be parsed gives an empty text.
    CURLU* handle = curl_url();
    if (!handle) return {};
    std::string origin;
    if (curl_url_set(handle, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
        // The default port is filled in, so host "h" over https gives "https|h|443|" whether or
        // not the URL names port 443.
        for (const CURLUPart part : {CURLUPART_SCHEME, CURLUPART_HOST, CURLUPART_PORT}) {
            char* text = nullptr;
            if (curl_url_get(handle, part, &text, part == CURLUPART_PORT ? CURLU_DEFAULT_PORT : 0) == CURLUE_OK && text) {
                origin += text;
                curl_free(text);
            }
            // Added even when a part is missing, so that the parts cannot run together and make
            // two origins look alike.
            origin += "|";
        }
    }
    curl_url_cleanup(handle);
    return origin;
}

// Everything the worker needs, held by a shared pointer in the queued work, so the client may be
// gone before the call ends. A limit of 0 for the times and the size means none.
struct Job {
    HttpRestClient::Request request;
    std::string uri;
    std::int32_t timeoutMs = 0;
    std::int32_t readWriteTimeoutMs = 0;
    std::uint64_t maxBytes = 0;
    int maxRedirects = 0;
    std::shared_ptr<HttpRestClient::Call> call;
};

/// The state of one hop, seen by curl's callbacks.
struct Hop {
    // Both point to objects that Run owns and that outlive the transfer.
    const Job* job = nullptr;
    HttpRestClient::Response* response = nullptr;
    Clock::time_point lastMoved;
    curl_off_t lastDown = 0;
    curl_off_t lastUp = 0;
    // curl reports a stop by a callback with a general code; these flags tell Run which check
    // caused it.
    bool tooLarge = false;
    bool stalled = false;
    bool poolClosed = false;

    // curl takes a return value other than the number of bytes offered as an error and ends the
    // transfer, which is how an abort takes effect here.
    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
        Hop& hop = *static_cast<Hop*>(user);
        const std::size_t bytes = size * count;
        if (hop.job->call->AbortRequested()) return 0;
        // Tested before appending, so the stored body does not pass the limit, even when its
        // length was not announced. With a limit of 100 and 90 bytes held, a piece of 10 fits and
        // one of 11 stops the transfer.
        if (hop.job->maxBytes != 0 && hop.response->rawBytes.size() + bytes > hop.job->maxBytes) {
            hop.tooLarge = true;
            return 0;
        }
        hop.response->rawBytes.append(data, bytes);
        return bytes;
    }

    static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
        Hop& hop = *static_cast<Hop*>(user);
        const std::size_t bytes = size * count;
        // curl's buffer has no terminating NUL, so the length must go with it.
        const std::string_view line = Trim(std::string_view(data, bytes));
        if (line.starts_with("HTTP/")) {
            // A new answer (a redirect hop or an interim 100): only the last answer's headers count.
            hop.response->headers.clear();
            return bytes;
        }
        // Split at the first colon, so colons inside the value survive. The blank line that ends
        // the headers has none and is just accepted. Repeated headers are kept as separate
        // entries.
        const std::size_t colon = line.find(':');
        if (colon != std::string_view::npos && colon > 0)
            hop.response->headers.push_back({std::string(line.substr(0, colon)), std::string(Trim(line.substr(colon + 1)))});
        return bytes;
    }

    // curl calls this regularly, also while no data moves, so an abort or a stall is noticed on a
    // silent connection. A result other than 0 ends the transfer.
    static int OnProgress(void* user, curl_off_t, curl_off_t downloaded, curl_off_t, curl_off_t uploaded) {
        Hop& hop = *static_cast<Hop*>(user);
        // Ends running transfers when the pool shuts down; Run reports this as an abort.
        if (ThreadPool::Shared().IsShutDown()) {
            hop.poolClosed = true;
            return 1;
        }
        if (hop.job->call->AbortRequested()) return 1;
        const Clock::time_point now = Clock::now();
        // Movement in either direction restarts the wait. With a limit of 5000 ms and the last
        // change at 2 s, unchanged counters stop the transfer at the first call from 7 s on.
        if (downloaded != hop.lastDown || uploaded != hop.lastUp) {
            hop.lastDown = downloaded;
            hop.lastUp = uploaded;
            hop.lastMoved = now;
        } else if (hop.job->readWriteTimeoutMs > 0 && now - hop.lastMoved >= std::chrono::milliseconds(hop.job->readWriteTimeoutMs)) {
            hop.stalled = true;
            return 1;
        }
        return 0;
    }
};

// The first header of that name wins. The pointer leads into the response and is valid while its
// headers stay unchanged; null means there is no such header.
const char* HeaderValue(const HttpRestClient::Response& response, std::string_view name) {
    for (const HttpRestClient::Parameter& header : response.headers)
        if (EqualsIgnoreCase(header.name, name)) return header.value.c_str();
    return nullptr;
}

// Starts from a fresh Response, so a failed call passes on none of the body or headers received so
// far.
HttpRestClient::Response Fail(HttpRestClient::Status status, std::string message, std::string uri) {
    HttpRestClient::Response response;
    response.status = status;
    response.errorMessage = std::move(message);
    response.uri = std::move(uri);
    return response;
}

// Each pass of the loop is one request: it either returns a Response or sets up the next address
// and continues.
HttpRestClient::Response Run(Job& job) {
    using Status = HttpRestClient::Status;
    const Clock::time_point start = Clock::now();
    std::string url = job.uri;
    HttpRestClient::Method method = job.request.method;
    bool sendBody = job.request.hasBody;
    bool sameOrigin = true;
    // Redirect targets are compared with this first origin, not with the hop before.
    const std::string firstOrigin = Origin(url);

    InitialiseCurlOnce();
    for (int hopIndex = 0;; ++hopIndex) {
        // Between two hops no callback runs, so an abort has to be looked for here.
        if (job.call->AbortRequested()) return Fail(Status::Aborted, "Request aborted", url);
        UrlPolicy::Parsed parsed;
        // An empty refusal means the address is allowed. Check also fills parsed, whose url is the
        // one fetched below.
        const std::string refusal = UrlPolicy::Check(url, parsed);
        if (!refusal.empty()) return Fail(Status::Error, refusal, url);
        if (parsed.scheme == "file") return Fail(Status::Error, "The URL '" + url + "' is refused: REST calls need http or https.", url);

        std::int32_t remainingMs = 0;
        if (job.timeoutMs > 0) {
            // The time-out covers the whole redirect chain: of 10000 ms with 4000 spent, the next
            // hop gets 6000. When nothing is left the call must end here, as a remainder of 0
            // would mean no limit to the transfer.
            const auto spent = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
            if (spent >= job.timeoutMs) return Fail(Status::TimedOut, "The request timed out.", url);
            remainingMs = static_cast<std::int32_t>(job.timeoutMs - spent);
        }

        // A new handle for each hop keeps options such as the method or the body of the last
        // request from carrying over. Its owner frees it on every way out of the pass.
        const std::unique_ptr<CURL, EasyDeleter> curl(curl_easy_init());
        if (!curl) return Fail(Status::Error, "The REST call cannot start its transfer.", url);
        CURL* easy = curl.get();
        HttpRestClient::Response response;
        response.uri = parsed.url;
        Hop hop;
        hop.job = &job;
        hop.response = &response;
        hop.lastMoved = Clock::now();
        char errorText[CURL_ERROR_SIZE] = {};

        std::unique_ptr<curl_slist, ListDeleter> headers;
        auto addHeader = [&headers](const std::string& line) {
            curl_slist* next = curl_slist_append(headers.get(), line.c_str());
            if (next) {
                // Append returns the head of the list, which is usually the pointer already held.
                // It must be released first, or reset would free the list just extended. On null
                // the old list stays owned and unchanged.
                static_cast<void>(headers.release());
                headers.reset(next);
            }
        };
        for (const HttpRestClient::Parameter& header : job.request.headers) {
            // Credentials meant for the first origin are not sent on to another one.
            if (!sameOrigin && (EqualsIgnoreCase(header.name, "Authorization") || EqualsIgnoreCase(header.name, "Cookie"))) continue;
            // Left out because the body's own type is added below and the header would otherwise
            // go out twice.
            if (sendBody && EqualsIgnoreCase(header.name, "Content-Type")) continue;
            addHeader(header.name + ": " + header.value);
        }
        if (sendBody && !job.request.bodyContentType.empty()) addHeader("Content-Type: " + job.request.bodyContentType);
        // curl waits for "100 Continue" before sending a larger body; the services answer without it.
        addHeader("Expect:");

        Detail::SetTransferLimits(easy, parsed.url, parsed.scheme, parsed.loopback, remainingMs > 0 ? static_cast<long>(remainingMs) : 0L,
                          job.maxBytes);
        curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
        const char* methodName = HttpRestClient::MethodName(method);
        // HEAD needs NOBODY, since with the name alone curl would wait for a body. A GET that
        // carries a body must be named, because setting the post fields turns the request into a
        // POST.
        if (method == HttpRestClient::Method::Head) curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
        else if (method != HttpRestClient::Method::Get || sendBody) curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, methodName);
        if (sendBody) {
            // The explicit size lets the body hold NUL bytes. curl does not copy the data, so the
            // job's body must stay untouched until the transfer returns.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(job.request.body.size()));
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, job.request.body.data());
        }
        // curl uses the list without copying it, so headers has to live until the transfer is
        // over.
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers.get());
        Detail::SetTransferCallbacks(easy, &hop, errorText, &Hop::OnBody, &Hop::OnHeader, &Hop::OnProgress);

        const CURLcode code = curl_easy_perform(easy);
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);

        // The reasons noted by the callbacks come before curl's code, which for these stops says
        // only that a callback failed. An abort wins over all others.
        if (hop.poolClosed || job.call->AbortRequested()) return Fail(Status::Aborted, "Request aborted", response.uri);
        if (hop.stalled) return Fail(Status::TimedOut, "The request timed out: no data moved for the read-write time-out.", response.uri);
        if (code == CURLE_OPERATION_TIMEDOUT) return Fail(Status::TimedOut, "The request timed out.", response.uri);
        if (hop.tooLarge || code == CURLE_FILESIZE_EXCEEDED)
            return Fail(Status::Error, "The response is larger than the limit of " + Text::ToString(job.maxBytes) + " bytes.", response.uri);
        if (code == CURLE_COULDNT_CONNECT) return Fail(Status::Error, "Cannot connect to destination host", response.uri);
        if (code == CURLE_COULDNT_RESOLVE_HOST) return Fail(Status::Error, "Cannot resolve destination host", response.uri);
        if (code == CURLE_PARTIAL_FILE) return Fail(Status::Error, "The response ended before its announced length.", response.uri);
        // The buffer holds curl's detailed message when there is one; otherwise the general text
        // for the code is used.
        if (code != CURLE_OK)
            return Fail(Status::Error, errorText[0] != '\0' ? std::string(errorText) : std::string(curl_easy_strerror(code)), response.uri);

        response.statusCode = static_cast<int>(status);
        // 304 tells that a cached copy is still good and is no redirect, so it completes like
        // other answers.
        if (status >= 300 && status < 400 && status != 304) {
            char* location = nullptr;
            // curl resolves a relative Location against the current address. Without a Location
            // the pointer is null and the 3xx answer is returned as completed.
            if (curl_easy_getinfo(easy, CURLINFO_REDIRECT_URL, &location) == CURLE_OK && location != nullptr) {
                // With a maximum of 3, hops 0 to 2 may redirect and a redirect from hop 3 fails,
                // so at most four requests are sent. A maximum of 0 refuses the first redirect.
                if (hopIndex >= job.maxRedirects)
                    return Fail(Status::Error, "Too many redirects (more than " + Text::ToString(static_cast<std::int64_t>(job.maxRedirects)) + ").",
                                response.uri);
                // The text belongs to the curl handle, which goes away at the end of this pass.
                const std::string target(location);
                UrlPolicy::Parsed next;
                const std::string nextRefusal = UrlPolicy::Check(target, next);
                if (!nextRefusal.empty()) return Fail(Status::Error, "Redirect refused: " + nextRefusal, response.uri);
                // A chain that has reached https may not fall back to http.
                if (parsed.scheme == "https" && next.scheme != "https")
                    return Fail(Status::Error, "Redirect refused: from https to " + next.scheme + ".", response.uri);
                // 303, and 301/302 after a POST, continue as a GET without the body (as browsers do).
                if (status == 303 || ((status == 301 || status == 302) && method == HttpRestClient::Method::Post)) {
                    // HEAD stays HEAD. 307 and 308 do not come here and repeat the method together
                    // with its body.
                    if (method != HttpRestClient::Method::Head) method = HttpRestClient::Method::Get;
                    sendBody = false;
                }
                // Once false it stays false: a chain from A to B and back to A does not get its
                // credentials back.
                sameOrigin = sameOrigin && Origin(next.url) == firstOrigin;
                url = next.url;
                continue;
            }
        }

        // Completed means that an HTTP answer arrived whole; a 404 or 500 ends here too and is
        // told apart by statusCode.
        response.status = Status::Completed;
        if (const char* type = HeaderValue(response, "Content-Type")) {
            std::string_view text(type);
            // "application/json; charset=utf-8" gives "application/json". Without a semicolon
            // substr takes the whole text.
            const std::size_t semicolon = text.find(';');
            response.contentType = std::string(Trim(text.substr(0, semicolon)));
        }
        if (const char* encoding = HeaderValue(response, "Content-Encoding")) response.contentEncoding = encoding;
        // The announced length, or the number of bytes stored when none was announced. An answer
        // to HEAD can therefore have a length above 0 and an empty body.
        curl_off_t length = -1;
        if (curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) != CURLE_OK || length < 0)
            length = static_cast<curl_off_t>(response.rawBytes.size());
        response.contentLength = static_cast<std::int64_t>(length);
        return response;
    }
}

} // namespace

const char* HttpRestClient::MethodName(Method method) {
    switch (method) {
    case Method::Get: return "GET";
    case Method::Post: return "POST";
    case Method::Put: return "PUT";
    case Method::Delete: return "DELETE";
    case Method::Head: return "HEAD";
    case Method::Options: return "OPTIONS";
    case Method::Patch: return "PATCH";
    case Method::Merge: return "MERGE";
    }
    // Reached only by a value that is not one of the enumerators.
    return "GET";
}

// Encodes byte by byte and, unlike form encoding, turns a space into "%20". A slash is encoded as
// well, so a segment's value cannot add a level to the path.
std::string HttpRestClient::Escape(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' || c == '~') {
            escaped.push_back(c);
        } else {
            escaped.push_back('%');
            escaped.push_back(kHex[byte >> 4]);
            escaped.push_back(kHex[byte & 0x0f]);
        }
    }
    return escaped;
}

void HttpRestClient::CheckHeader(std::string_view name, std::string_view value) {
    if (name.empty() || !std::all_of(name.begin(), name.end(), IsTokenChar))
        throw ArgumentException("A header name must be a non-empty HTTP token.", "name");
    // A line break in a value would begin another header line, and a NUL would cut the text short
    // where it is passed on as a C string.
    for (const char c : value)
        if (c == '\r' || c == '\n' || c == '\0') throw ArgumentException("A header value must not hold CR, LF or NUL.", "value");
}

HttpRestClient::HttpRestClient(std::string baseUrl) : baseUrl_(std::move(baseUrl)) {}

// Fills the segments first, then joins base and resource, then appends the query. Base and
// resource text is taken as written; only the inserted values and the query are escaped.
std::string HttpRestClient::BuildUri(const Request& request) const {
    std::string resource;
    const std::string_view source = request.resource;
    for (std::size_t i = 0; i < source.size();) {
        if (source[i] == '{') {
            // A "{" without a closing "}" is ordinary text and is copied.
            const std::size_t close = source.find('}', i);
            if (close != std::string_view::npos) {
                // "users/{id}" with the value "a/b" for "id" becomes "users/a%2Fb".
                const std::string_view name = source.substr(i + 1, close - i - 1);
                const auto found = std::find_if(request.segments.begin(), request.segments.end(),
                                                [&](const Parameter& segment) { return segment.name == name; });
                if (found == request.segments.end())
                    throw ArgumentException("The resource's segment '" + std::string(name) + "' has no value.", "resource");
                resource += Escape(found->value);
                i = close + 1;
                continue;
            }
        }
        resource.push_back(source[i]);
        ++i;
    }
    std::string uri = baseUrl_;
    if (!resource.empty()) {
        // Leaves one slash at the joint: "base/" with "/x" and "base" with "x" both give "base/x".
        // An empty resource leaves the base as it is.
        const bool baseSlash = !uri.empty() && uri.back() == '/';
        const bool resourceSlash = resource.front() == '/';
        if (baseSlash && resourceSlash) uri.pop_back();
        else if (!baseSlash && !resourceSlash && !uri.empty()) uri.push_back('/');
        uri += resource;
    }
    // The base or the resource may already hold a query: "x?a=1" with the parameter b=2 becomes
    // "x?a=1&b=2".
    char separator = uri.find('?') == std::string::npos ? '?' : '&';
    for (const Parameter& parameter : request.query) {
        uri.push_back(separator);
        uri += Escape(parameter.name) + "=" + Escape(parameter.value);
        separator = '&';
    }
    return uri;
}

// A missing callback or a bad header throws to the caller before anything is queued. When the
// address cannot be built or the pool takes no work, onDone runs on the calling thread before this
// method returns, so the caller must not hold a lock that onDone needs.
std::shared_ptr<HttpRestClient::Call> HttpRestClient::ExecuteAsync(Request request, std::function<void(Response)> onDone) const {
    if (!onDone) throw ArgumentNullException("onDone");
    for (const Parameter& header : request.headers) CheckHeader(header.name, header.value);
    auto job = std::make_shared<Job>();
    job->call = std::make_shared<Call>();
    // A request's own value counts unless it is 0, and a negative one switches the limit off: own
    // 0 with client 5000 gives 5000, own -1 gives 0.
    const auto pick = [](std::int32_t own, std::int32_t client) {
        const std::int32_t chosen = own != 0 ? own : client;
        return chosen < 0 ? 0 : chosen;
    };
    job->timeoutMs = pick(request.timeoutMs, TimeoutMs());
    job->readWriteTimeoutMs = pick(request.readWriteTimeoutMs, ReadWriteTimeoutMs());
    // The client's settings are copied now, so changing them later does not affect this call.
    job->maxBytes = MaxResponseBytes();
    job->maxRedirects = MaxRedirects();
    std::string buildError;
    try {
        // Must come before the request is moved into the job below.
        job->uri = BuildUri(request);
    } catch (const std::exception& error) {
        buildError = error.what();
    }
    job->request = std::move(request);
    std::shared_ptr<Call> call = job->call;
    if (!buildError.empty()) {
        onDone(Fail(Status::Error, buildError, {}));
        return call;
    }
    // Shares the job and copies the callback, leaving the original onDone usable if queueing
    // fails.
    auto work = [job, onDone]() mutable {
        Response response;
        try {
            response = Run(*job);
        } catch (const std::exception& error) {
            // An exception from Run still becomes a Response, so the caller is not left waiting
            // for an answer.
            response = Fail(Status::Error, error.what(), job->uri);
        }
        // The callback hands over to another thread; a failure there must not end the worker.
        try {
            onDone(std::move(response));
        } catch (...) {
        }
    };
    try {
        ThreadPool::Shared().Enqueue(std::function<void()>(work));
    } catch (const std::exception&) {
        onDone(Fail(Status::Aborted, "Request aborted", job->uri));
    }
    return call;
}

} // namespace Engine
