#pragma once
// What a web request does with the body it receives. The transfer calls the worker-side steps on
// one thread-pool worker while it runs; the request calls OnDeliver on the main thread, in the
// operations pass that completes it. The request's completion hands the handler from the worker to
// the main thread, so a handler's results (its getters) are read only once the request is done.
// A handler serves one request.

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

/// Receives the body of a web request (see the top of this header).
class DownloadHandler {
public:
    virtual ~DownloadHandler() = default;
    DownloadHandler(const DownloadHandler&) = delete;
    DownloadHandler& operator=(const DownloadHandler&) = delete;

protected:
    DownloadHandler() = default;

    /// What the worker-side steps know of their request.
    struct TransferInfo {
        /// The URL as it is fetched.
        std::string url;
        /// The most bytes the request accepts (0: no limit).
        std::uint64_t maxBytes = 0;
    };

    /// Worker, before any connection: true when the handler has its content without a transfer
    /// (the request then succeeds without contacting anyone).
    virtual bool TryServeLocally(const TransferInfo& info) {
        (void)info;
        return false;
    }
    /// Worker: the body begins; `expectedBytes` is its announced length (0: unknown).
    virtual void OnBegin(std::uint64_t expectedBytes) { (void)expectedBytes; }
    /// Worker: the next piece of the body. False, with an error text, stops the transfer.
    virtual bool OnReceive(std::string_view chunk, std::string& error) = 0;
    /// Worker: the transfer ended, `succeeded` unless a network or HTTP error, an abort or a refusal
    /// ended it. After a success, false with an error text fails the request.
    virtual bool OnFinish(bool succeeded, std::string& error) {
        (void)succeeded;
        (void)error;
        return true;
    }
    /// Main thread, in the pass that completes a successful request. False, with an error text,
    /// fails the request.
    virtual bool OnDeliver(std::string& error) {
        (void)error;
        return true;
    }

private:
    friend class WebRequest;
    bool attached_ = false;
};

} // namespace Engine
