/*
 * Fetches one address in the background with libcurl and feeds the body to a DownloadHandler as it
 * arrives. Settings may change until SendWebRequest creates the operation, whose presence marks
 * the request as sent. Stopping is cooperative: Abort, Dispose and the destructor only raise a
 * flag that the worker and its curl callbacks look at. The worker may therefore outlive the
 * request, and it holds its own shared references to the Transfer and the handler.
 */
#include "engine/platform/web/WebRequest.h"

// How the pieces fit: SendWebRequest checks the address (UrlPolicy), then hands a Transfer, the
// state shared with the worker, to the thread pool. The worker runs the whole transfer in
// Transfer::Run and publishes its outcome by setting `finished` last. Each operations pass polls
// the Transfer from the main thread (Schedule re-queues the poll for the next pass until it sees
// `finished`), then copies the outcome into the request and lets the handler deliver.

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cmath>
#include <mutex>

#include "engine/lang/Exception.h"
#include "engine/lang/Text.h"
#include "engine/platform/web/DownloadHandler.h"
#include "engine/platform/web/DownloadHandlerBuffer.h"
#include "engine/platform/web/CurlTransfer.h"
#include "engine/platform/web/UrlPolicy.h"
#include "engine/runtime/AsyncOperation.h"
#include "engine/runtime/OperationQueue.h"
#include "engine/runtime/ThreadPool.h"

namespace Engine {

namespace {

// libcurl's global set-up has to be complete before a handle is used; call_once makes workers that
// arrive together wait for the first one to finish it.
void InitialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct EasyDeleter {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};

std::string TooLarge(std::uint64_t limit) {
    return "The response is larger than the limit of " + Text::ToString(limit) + " bytes.";
}

} // namespace

// Owned jointly by the request and the queued job, so whichever ends first leaves the other with
// valid state.
struct WebRequest::Transfer {
    /// What the worker needs, copied when the request is sent.
    struct Config {
        std::string url;
        std::string scheme;
        bool loopback = false;
        long timeoutMs = 0;
        std::uint64_t maxBytes = 0;
        std::shared_ptr<DownloadHandler> handler;
    };

    // Goes from false to true and is not cleared again; a stopped transfer cannot be resumed.
    std::atomic<bool> abort{false};
    std::atomic<bool> finished{false};
    std::atomic<std::uint64_t> received{0};
    // Stays 0 while the length is unknown, and Poll then leaves the progress as it was.
    std::atomic<std::uint64_t> expected{0};
    // Written by the worker before `finished` is set, read by the main thread after it saw it set.
    Result result = Result::InProgress;
    std::string error;
    long responseCode = 0;

    // The release store pairs with the acquire load in Poll: a thread that sees `finished` also
    // sees the three plain fields above. Setting it any earlier would let Poll copy a string that
    // is still being written.
    void Finish(Result outcome, std::string text, long code) {
        result = outcome;
        error = std::move(text);
        responseCode = code;
        finished.store(true, std::memory_order_release);
    }

    /// The worker's whole job; always ends with Finish.
    void Run(const Config& config) {
        // An exception that left the worker without Finish would keep `finished` false, and Poll
        // would be queued again on every pass without end.
        try {
            RunTransfer(config);
        } catch (const std::exception& e) {
            Finish(Result::DataProcessingError, e.what(), 0);
        } catch (...) {
            Finish(Result::DataProcessingError, "The web request failed.", 0);
        }
    }

private:
    // State of one curl transfer, seen by its callbacks.
    struct Context {
        // Lives on RunTransfer's stack. The raw pointers hold because curl_easy_perform blocks
        // there until the last callback has returned.
        Transfer* transfer = nullptr;
        DownloadHandler* handler = nullptr;
        CURL* curl = nullptr;
        std::uint64_t maxBytes = 0;
        bool began = false;
        bool tooLarge = false;
        bool handlerFailed = false;
        std::string handlerError;
        std::string statusLine;
    };

    // Returning fewer bytes than were given makes curl stop with a write error. That code does not
    // say why, so the reason is left in the context flags, or in `abort`, for RunTransfer to read.
    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
        Context& context = *static_cast<Context*>(user);
        const std::size_t bytes = size * count;
        if (context.transfer->abort.load()) return 0;
        try {
            // OnBegin waits for the first piece of the body because the headers, and with them the
            // announced length, have been read by then.
            if (!context.began) {
                context.began = true;
                curl_off_t length = -1;
                if (curl_easy_getinfo(context.curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) != CURLE_OK) length = -1;
                // curl gives -1 for an unknown length; the handler is told 0 instead.
                const std::uint64_t announced = length > 0 ? static_cast<std::uint64_t>(length) : 0;
                if (announced > 0) context.transfer->expected.store(announced);
                context.handler->OnBegin(announced);
            }
            const std::uint64_t total = context.transfer->received.load() + bytes;
            // Tested before the handler sees the piece, so it is not given bytes past the limit.
            // With a limit of 100 and 90 received, a piece of 20 makes 110: the transfer stops and
            // the count stays at 90.
            if (context.maxBytes != 0 && total > context.maxBytes) {
                context.tooLarge = true;
                return 0;
            }
            std::string error;
            if (!context.handler->OnReceive(std::string_view(data, bytes), error)) {
                context.handlerFailed = true;
                context.handlerError = error.empty() ? "The download handler refused the response." : error;
                return 0;
            }
            // Counted only once the handler has taken the piece, so the main thread sees accepted
            // bytes.
            context.transfer->received.store(total);
        } catch (const std::exception& e) {
            // The caller is libcurl's C code, which an exception must not unwind through, so it
            // becomes a flag and a short count.
            context.handlerFailed = true;
            context.handlerError = e.what();
            return 0;
        }
        return bytes;
    }

    static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
        Context& context = *static_cast<Context*>(user);
        const std::size_t bytes = size * count;
        std::string_view line(data, bytes);
        // Each status line replaces the one before, so an interim "HTTP/1.1 100 Continue" gives
        // way to the final answer. "HTTP/1.1 404 Not Found" is kept without its line end and can
        // then serve as the error text.
        if (line.starts_with("HTTP/")) {
            while (!line.empty() && (line.back() == '\r' || line.back() == '\n' || line.back() == ' ')) line.remove_suffix(1);
            context.statusLine = std::string(line);
        }
        return bytes;
    }

    // curl calls this even while no data moves, so an abort is noticed on a stalled connection
    // where OnBody would not run. A non-zero return ends the transfer.
    static int OnProgress(void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
        Context& context = *static_cast<Context*>(user);
        (void)now;
        // curl passes 0 while it does not know the total; storing that would wipe out a length
        // found earlier.
        if (total > 0) context.transfer->expected.store(static_cast<std::uint64_t>(total));
        // The pool shuts down when the game quits and waits for its work: a transfer must not hold
        // the exit up, so it stops then as if aborted.
        if (ThreadPool::Shared().IsShutDown()) context.transfer->abort.store(true);
        return context.transfer->abort.load() ? 1 : 0;
    }

    void RunTransfer(const Config& config) {
        DownloadHandler& handler = *config.handler;
        const DownloadHandler::TransferInfo info{config.url, config.maxBytes};
        // An abort can arrive while the job still waits in the pool; the handler is then told of
        // the failure and no connection is opened.
        if (abort.load()) {
            std::string ignored;
            handler.OnFinish(false, ignored);
            Finish(Result::ConnectionError, "Request aborted", 0);
            return;
        }
        // A handler that supplies the data itself skips curl altogether: OnFinish is not called,
        // the response code is 0 and the received count stays 0.
        if (handler.TryServeLocally(info)) {
            Finish(Result::Success, {}, 0);
            return;
        }

        InitialiseCurlOnce();
        const std::unique_ptr<CURL, EasyDeleter> curl(curl_easy_init());
        if (!curl) throw InvalidOperationException("The web request cannot start its transfer.");
        Context context;
        context.transfer = this;
        context.handler = &handler;
        context.curl = curl.get();
        context.maxBytes = config.maxBytes;
        // Starts empty so that the code below can tell whether curl wrote a message, and use the
        // general text for the code if not.
        char errorText[CURL_ERROR_SIZE] = {};

        CURL* easy = curl.get();
        // Only the checked scheme, and no redirects: what UrlPolicy allowed is all that is fetched.
        Detail::SetTransferLimits(easy, config.url, config.scheme, config.loopback, config.timeoutMs, config.maxBytes);
        Detail::SetTransferCallbacks(easy, &context, errorText, &Transfer::OnBody, &Transfer::OnHeader, &Transfer::OnProgress);

        const CURLcode code = curl_easy_perform(easy);
        // Stays 0 when no HTTP answer came, as with a file URL or a failed connection.
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);

        Result outcome = Result::Success;
        std::string text;
        // The order matters: the flags are asked before the curl code, because a stop made by a
        // callback also gives an error code. A handler's refusal, for instance, arrives as a write
        // error and would otherwise be reported as a ConnectionError.
        if (abort.load()) {
            outcome = Result::ConnectionError;
            text = "Request aborted";
        } else if (context.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
            outcome = Result::DataProcessingError;
            text = TooLarge(config.maxBytes);
        } else if (context.handlerFailed) {
            outcome = Result::DataProcessingError;
            text = context.handlerError;
        } else if (code == CURLE_COULDNT_CONNECT) {
            outcome = Result::ConnectionError;
            text = "Cannot connect to destination host";
        } else if (code == CURLE_COULDNT_RESOLVE_HOST) {
            outcome = Result::ConnectionError;
            text = "Cannot resolve destination host";
        } else if (code == CURLE_OPERATION_TIMEDOUT) {
            outcome = Result::ConnectionError;
            text = "Request timeout";
        } else if (code != CURLE_OK) {
            outcome = Result::ConnectionError;
            text = errorText[0] != '\0' ? std::string(errorText) : std::string(curl_easy_strerror(code));
        } else if (status >= 400) {
            // curl itself succeeded here, so the body of a 404 answer has already gone through the
            // handler by the time the result becomes ProtocolError.
            outcome = Result::ProtocolError;
            text = context.statusLine.empty() ? "HTTP error " + Text::ToString(static_cast<std::int64_t>(status)) : context.statusLine;
        }

        std::string finishError;
        // The handler hears of failed transfers too, but its refusal counts only after a success,
        // so it cannot replace an earlier error text.
        const bool accepted = handler.OnFinish(outcome == Result::Success, finishError);
        if (outcome == Result::Success && !accepted) {
            outcome = Result::DataProcessingError;
            text = finishError.empty() ? "The download handler refused the response." : finishError;
        }
        Finish(outcome, std::move(text), status);
    }
};

WebRequest::WebRequest(std::string url, std::shared_ptr<DownloadHandler> handler) : url_(std::move(url)), handler_(std::move(handler)) {}

// Signals without waiting: the worker stops at its next look at the flag and then drops its own
// references.
WebRequest::~WebRequest() {
    if (transfer_) transfer_->abort.store(true);
}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) { return Get(std::move(url), std::make_shared<DownloadHandlerBuffer>()); }

std::shared_ptr<WebRequest> WebRequest::Get(std::string url, std::shared_ptr<DownloadHandler> handler) {
    if (!handler) throw ArgumentNullException("handler");
    if (handler->attached_) throw InvalidOperationException("The download handler already serves another web request.");
    // Not reset in this code, so a handler stays tied to its first request and a second Get with
    // it throws.
    handler->attached_ = true;
    return std::shared_ptr<WebRequest>(new WebRequest(std::move(url), std::move(handler)));
}

void WebRequest::RequireUnsent(const char* what) const {
    if (operation_) throw InvalidOperationException(std::string(what) + " cannot be changed once the web request has been sent.");
}

void WebRequest::SetTimeout(float seconds) {
    // The finite test is needed as well as the sign test: NaN compares false with 0 and would pass
    // the latter.
    if (!std::isfinite(seconds) || seconds < 0.0f) throw ArgumentOutOfRangeException("seconds", "A time-out is a finite number of seconds, 0 or more.");
    RequireUnsent("The time-out");
    timeout_ = seconds;
}

void WebRequest::SetMaxBytes(std::uint64_t bytes) {
    RequireUnsent("The size limit");
    maxBytes_ = bytes;
}

// Throws only for misuse, such as a second send. A refused address or a pool that takes no work is
// reported through the returned operation on a later pass, like a network failure.
std::shared_ptr<AsyncOperation> WebRequest::SendWebRequest() {
    if (disposed_) throw InvalidOperationException("The web request has been disposed.");
    if (operation_) throw InvalidOperationException("The web request has already been sent.");
    // Created before the address check, so a refused request counts as sent as well and cannot be
    // changed or sent again.
    operation_ = std::make_shared<AsyncOperation>();
    transfer_ = std::make_shared<Transfer>();

    UrlPolicy::Parsed parsed;
    std::string refusal = UrlPolicy::Check(url_, parsed);
    if (refusal.empty()) {
        Transfer::Config config;
        config.url = parsed.url;
        config.scheme = parsed.scheme;
        config.loopback = parsed.loopback;
        // Rounds up so that a tiny time-out does not collapse to 0: 0.0004 s is 0.4 ms and becomes
        // 1.
        const double ms = std::ceil(static_cast<double>(timeout_) * 1000.0);
        // Capped while still a double, since converting a value that does not fit into long is
        // undefined. Where long has 32 bits the cap is 1073741823 ms.
        config.timeoutMs = static_cast<long>(std::min(ms, static_cast<double>(LONG_MAX / 2)));
        config.maxBytes = maxBytes_;
        config.handler = handler_;
        try {
            // Captures the Transfer and the settings but not `this`, so the job does not depend on
            // the request's lifetime.
            ThreadPool::Shared().Enqueue([transfer = transfer_, config = std::move(config)] { transfer->Run(config); });
        } catch (const std::exception& e) {
            refusal = std::string("The web request cannot start: ") + e.what();
        }
    }
    if (!refusal.empty()) transfer_->Finish(Result::ConnectionError, std::move(refusal), 0);
    Schedule(weak_from_this());
    return operation_;
}

// The queued poll holds a weak reference, so waiting for a result does not keep alive a request
// that its owner has dropped. Once it is gone or disposed, the chain of polls ends.
void WebRequest::Schedule(std::weak_ptr<WebRequest> request) {
    Detail::OperationQueue::Enqueue([request] {
        // Held for the whole pass, so the request survives even if code run by Poll releases the
        // last outside reference.
        const std::shared_ptr<WebRequest> self = request.lock();
        if (!self || self->disposed_) return;
        if (!self->Poll()) Schedule(request);
    });
}

bool WebRequest::Poll() {
    Transfer& transfer = *transfer_;
    // Read before the counters: once this is true the worker has made its last update, so the byte
    // count read next is final.
    const bool finished = transfer.finished.load(std::memory_order_acquire);
    downloadedBytes_ = transfer.received.load();
    const std::uint64_t expected = transfer.expected.load();
    // Clamped because more bytes can arrive than were announced, for example when a compressed
    // body is unpacked: 300 of 200 gives 1.0, not 1.5.
    if (expected > 0) progress_ = static_cast<float>(std::min(1.0, static_cast<double>(downloadedBytes_) / static_cast<double>(expected)));
    if (!finished) {
        operation_->SetProgress(progress_);
        return false;
    }

    result_ = transfer.result;
    error_ = transfer.error;
    responseCode_ = transfer.responseCode;
    if (result_ == Result::Success) {
        std::string error;
        bool delivered = false;
        try {
            // Delivery runs on the polling thread, and only after a successful transfer. It can
            // still turn the result into DataProcessingError, while the response code stays, for
            // instance, 200.
            delivered = handler_->OnDeliver(error);
        } catch (const std::exception& e) {
            error = e.what();
        }
        if (!delivered) {
            result_ = Result::DataProcessingError;
            error_ = error.empty() ? "The download handler could not deliver the response." : error;
        }
    }
    // Everything is settled before the operation ends, so code that reacts to its end finds the
    // final result. Progress is 1 after a failure too.
    done_ = true;
    progress_ = 1.0f;
    if (result_ == Result::Success) operation_->Complete();
    else operation_->Fail(error_);
    return true;
}

// Does nothing before sending or after the result was taken over. Otherwise polling goes on and
// reports the outcome; a transfer that had already ended keeps its own.
void WebRequest::Abort() {
    if (transfer_ && !done_) transfer_->abort.store(true);
}

// Unlike Abort, this also ends the polling, so no outcome is copied or delivered afterwards.
// Further calls do nothing.
void WebRequest::Dispose() {
    if (disposed_) return;
    disposed_ = true;
    if (transfer_) transfer_->abort.store(true);
}

} // namespace Engine
