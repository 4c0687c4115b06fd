#pragma once
// A GET of a URL over the network (libcurl), its body handed to a download handler: into memory
// (DownloadHandlerBuffer, the default), into a file (DownloadHandlerFile), or into an asset bundle
// (AssetBundleWebRequest).
//
//     auto request = WebRequest::Get("https://example.org/news.json");
//     request->SetTimeout(10.0f);
//     co_yield request->SendWebRequest();            // in a routine; or poll isDone() each frame
//     if (request->result() == WebRequest::Result::Success) Use(request->downloadHandler());
//
// Addresses follow UrlPolicy: https with certificate verification, plain http only to loopback,
// file: URLs; redirects are not followed. A refused address fails without any connection.
//
// Threads and frames: SendWebRequest starts the transfer on the shared thread pool and returns at
// once. The request completes on the main thread, in the operations pass of a later frame (never
// inside the call that started it): the pass polls the transfer's state, which the worker only
// publishes, and then sets the results, lets the handler deliver, and finishes the operation (failed,
// with the error text, unless the result is Success). progress and downloadedBytes move on in
// the same passes. The worker never calls into the main thread.
//
// Errors: ConnectionError for network failures ("Cannot connect to destination host", "Request
// timeout", "Request aborted", the transfer library's text otherwise) and refused addresses;
// ProtocolError for an HTTP status of 400 or more (error text: the status line, e.g.
// "HTTP/1.1 404 Not Found"); DataProcessingError when the body exceeds the size limit or the
// handler refuses it.
//
// Abort() stops the transfer; the request then completes as "Request aborted". Dispose() (and
// dropping the last reference) stops it and delivers nothing: the operation never completes. A
// transfer also stops when the shared thread pool shuts down (the game quits). An engine reset
// (Application::Reset) drops the pending polls: a request sent before it never completes. Main
// thread only, but for the handler's worker-side steps.

#include <cstdint>
#include <memory>
#include <string>

namespace Engine {

class AsyncOperation;
class DownloadHandler;

/// A web request (see the top of this header).
class WebRequest : public std::enable_shared_from_this<WebRequest> {
public:
    /// How a request ended.
    enum class Result { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

    /// The size limit a new request starts with.
    static constexpr std::uint64_t kDefaultMaxBytes = std::uint64_t{256} << 20;

    /// A GET of `url` into memory (a DownloadHandlerBuffer).
    static std::shared_ptr<WebRequest> Get(std::string url);
    /// A GET of `url` into `handler`. ArgumentNullException for a null handler.
    static std::shared_ptr<WebRequest> Get(std::string url, std::shared_ptr<DownloadHandler> handler);
    /// Stops a running transfer, as Dispose does.
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    /// The URL as given.
    const std::string& url() const { return url_; }
    /// The longest the whole transfer may take, in seconds (0: no limit). Set before sending:
    /// ArgumentOutOfRangeException for a negative or non-finite value, InvalidOperationException
    /// once sent.
    float timeout() const { return timeout_; }
    void SetTimeout(float seconds);
    /// The most body bytes accepted (0: no limit); a longer body fails the request. Set before sending.
    std::uint64_t maxBytes() const { return maxBytes_; }
    void SetMaxBytes(std::uint64_t bytes);
    /// The handler that receives the body.
    const std::shared_ptr<DownloadHandler>& downloadHandler() const { return handler_; }

    /// Starts the request (once); the operation completes when the request does. InvalidOperationException
    /// when sent before or disposed.
    std::shared_ptr<AsyncOperation> SendWebRequest();

    /// Whether the request has completed (successfully or not).
    bool isDone() const { return done_; }
    /// How it ended; InProgress until done.
    Result result() const { return result_; }
    /// The failure's text; empty unless it failed.
    const std::string& error() const { return error_; }
    /// The HTTP status (0 before a response, for file: URLs, and for content served without a transfer).
    long responseCode() const { return responseCode_; }
    /// 0 to 1: the share of the announced body received so far (0 while unknown), 1 once done.
    float downloadProgress() const { return progress_; }
    /// The body bytes received so far.
    std::uint64_t downloadedBytes() const { return downloadedBytes_; }

    /// Stops a running transfer; the request completes as "Request aborted" in a later pass.
    /// Nothing before sending or once done.
    void Abort();
    /// Stops a running transfer and delivers nothing: the request never completes. Later calls do nothing.
    void Dispose();
    /// Whether Dispose() has been called.
    bool isDisposed() const { return disposed_; }

private:
    struct Transfer;

    WebRequest(std::string url, std::shared_ptr<DownloadHandler> handler);
    static void Schedule(std::weak_ptr<WebRequest> request);
    /// One poll in an operations pass; true once the request has completed.
    bool Poll();
    void RequireUnsent(const char* what) const;

    std::string url_;
    std::shared_ptr<DownloadHandler> handler_;
    float timeout_ = 0.0f;
    std::uint64_t maxBytes_ = kDefaultMaxBytes;
    std::shared_ptr<Transfer> transfer_;
    std::shared_ptr<AsyncOperation> operation_;
    bool done_ = false;
    bool disposed_ = false;
    Result result_ = Result::InProgress;
    std::string error_;
    long responseCode_ = 0;
    float progress_ = 0.0f;
    std::uint64_t downloadedBytes_ = 0;
};

} // namespace Engine
