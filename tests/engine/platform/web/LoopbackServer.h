#pragma once
// Shared by the web request and asset bundle tests: an HTTP server on a loopback address and an
// ephemeral port, run on its own thread from construction to destruction, that serves what the
// test tells it and counts the requests it gets per path. Every response ends by itself: slow and
// delayed ones are bounded in time and stop early when the server stops. Also a frame driver that
// waits for network completion with a bounded number of frames and short sleeps.

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <functional>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

#include "engine/lang/Text.h"
#include "engine/runtime/Application.h"

namespace WebTesting {

/// Runs frames until `done` holds, at most `maxFrames` of them with a short sleep after each (the
/// network runs on other threads). Returns whether `done` held.
inline bool StepUntil(const std::function<bool()>& done, int maxFrames = 1500) {
    for (int frame = 0; frame < maxFrames; ++frame) {
        if (done()) return true;
        Engine::Application::Step(1.0 / 60.0);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return done();
}

/// Sleeps until `done` holds or about two seconds have passed, without running frames.
inline bool WaitUntil(const std::function<bool()>& done) {
    for (int i = 0; i < 400 && !done(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return done();
}

/// An HTTP server on a loopback address (see the top of this header).
class LoopbackServer {
public:
    explicit LoopbackServer(const std::string& host = "127.0.0.1") : host_(host) {
        // A client that hangs up mid-body must not end the test process.
        std::signal(SIGPIPE, SIG_IGN);
        server_.set_keep_alive_max_count(1);
        server_.Get(".*", [this](const httplib::Request& request, httplib::Response& response) { Handle(request, response); });
        port_ = server_.bind_to_any_port(host_);
        if (port_ <= 0) throw std::runtime_error("the test server cannot listen on " + host_);
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        for (int i = 0; i < 400 && !server_.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ~LoopbackServer() {
        stopping_ = true;
        server_.stop();
        if (thread_.joinable()) thread_.join();
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    /// "http://<host>:<port><path>".
    std::string Url(const std::string& path) const { return "http://" + host_ + ":" + Engine::Text::ToString(port_) + path; }
    int Port() const { return port_; }

    /// Answers `path` with this status and body.
    void Serve(const std::string& path, std::string body, int status = 200) { Set(path, {Kind::Fixed, std::move(body), status, 0}); }
    /// Announces `announced` bytes for `path` but sends `body` (shorter) and hangs up.
    void ServeCut(const std::string& path, std::string body, std::size_t announced) {
        Set(path, {Kind::Cut, std::move(body), 200, announced});
    }
    /// Sends `chunks` chunks of 1 KiB for `path`, 10 ms apart (chunked, no announced length),
    /// noting when the client has gone.
    void ServeSlowly(const std::string& path, std::size_t chunks) { Set(path, {Kind::Slow, {}, 200, chunks}); }
    /// Waits `milliseconds` (bounded, cut short when the server stops), then answers with `body`.
    void ServeLate(const std::string& path, std::string body, std::size_t milliseconds) {
        Set(path, {Kind::Late, std::move(body), 200, milliseconds});
    }

    /// Requests received for `path` so far.
    int Requests(const std::string& path) const {
        const std::lock_guard lock(mutex_);
        const auto found = counts_.find(path);
        return found == counts_.end() ? 0 : found->second;
    }
    /// Whether a slow response of `path` found its client gone.
    bool ClientLeft(const std::string& path) const {
        const std::lock_guard lock(mutex_);
        return left_.contains(path);
    }

private:
    enum class Kind { Fixed, Cut, Slow, Late };
    struct Route {
        Kind kind;
        std::string body;
        int status;
        std::size_t amount;
    };

    void Set(const std::string& path, Route route) {
        const std::lock_guard lock(mutex_);
        routes_[path] = std::move(route);
    }

    void Handle(const httplib::Request& request, httplib::Response& response) {
        Route route;
        {
            const std::lock_guard lock(mutex_);
            ++counts_[request.path];
            const auto found = routes_.find(request.path);
            if (found == routes_.end()) {
                response.status = 404;
                response.set_content("no such file", "text/plain");
                return;
            }
            route = found->second;
        }
        const std::string path = request.path;
        switch (route.kind) {
        case Kind::Fixed:
            response.status = route.status;
            response.set_content(route.body, "application/octet-stream");
            return;
        case Kind::Late:
            for (std::size_t waited = 0; waited < route.amount && !stopping_; waited += 10)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            response.set_content(route.body, "application/octet-stream");
            return;
        case Kind::Cut:
            response.set_content_provider(route.amount, "application/octet-stream",
                                          [body = route.body](std::size_t, std::size_t, httplib::DataSink& sink) {
                                              sink.write(body.data(), body.size());
                                              return false; // hang up before the announced end
                                          });
            return;
        case Kind::Slow:
            response.set_chunked_content_provider("application/octet-stream",
                                                  [this, path, chunks = route.amount, sent = std::size_t{0}](std::size_t,
                                                                                                               httplib::DataSink& sink) mutable {
                                                      if (stopping_ || sent >= chunks) {
                                                          sink.done();
                                                          return true;
                                                      }
                                                      const std::string chunk(1024, 'x');
                                                      if (!sink.is_writable() || !sink.write(chunk.data(), chunk.size())) {
                                                          const std::lock_guard lock(mutex_);
                                                          left_[path] = true;
                                                          return false;
                                                      }
                                                      ++sent;
                                                      std::this_thread::sleep_for(std::chrono::milliseconds(10));
                                                      return true;
                                                  });
            return;
        }
    }

    std::string host_;
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    mutable std::mutex mutex_;
    std::map<std::string, Route> routes_;
    std::map<std::string, int> counts_;
    std::map<std::string, bool> left_;
};

} // namespace WebTesting
