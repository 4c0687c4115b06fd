#pragma once
// A REST service on 127.0.0.1 and an ephemeral port for the REST tests, run on its own thread from
// construction to destruction. Every answer ends by itself: waits are bounded and cut short when
// the server stops. Routes (any method):
//   /echo           200, text/plain: "<method>|<content type>|<body>|<X-Test header>"
//   /json           200, application/json {"name":"kite","value":3}, header EC: E42
//   /badjson        200, application/json "not json"
//   /status/<n>     status n, body "status"
//   /late/<ms>      waits <ms> (bounded), then 200 "late"
//   /stall          one chunk, then a bounded silence, then the end
//   /slow           20 chunks of 1 KiB, 10 ms apart
//   /cut            announces 1000 bytes, sends 10 and hangs up
//   /big            5000 bytes
//   /turn/<n>       counts requests in flight (MaxInFlight), records n (Arrivals), then 200 "<n>"
//   /redirect       302 to /json;  /loop  302 to itself;  /away  302 to http://example.com/
// The request's target (path and query, as sent) of every request is recorded (Targets).

#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/lang/Text.h"

namespace RestTesting {

class RestServer {
public:
    RestServer() {
        std::signal(SIGPIPE, SIG_IGN);
        const auto handler = [this](const httplib::Request& request, httplib::Response& response) { Handle(request, response); };
        server_.Get(".*", handler);
        server_.Post(".*", handler);
        server_.Put(".*", handler);
        server_.Delete(".*", handler);
        server_.Patch(".*", handler);
        server_.Options(".*", handler);
        port_ = server_.bind_to_any_port("127.0.0.1");
        if (port_ <= 0) throw std::runtime_error("the test server cannot listen");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        for (int i = 0; i < 400 && !server_.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ~RestServer() {
        stopping_ = true;
        server_.stop();
        if (thread_.joinable()) thread_.join();
    }
    RestServer(const RestServer&) = delete;
    RestServer& operator=(const RestServer&) = delete;

    std::string Base() const { return "http://127.0.0.1:" + Engine::Text::ToString(static_cast<std::int64_t>(port_)); }

    std::vector<std::string> Arrivals() const {
        const std::lock_guard lock(mutex_);
        return arrivals_;
    }
    std::vector<std::string> Targets() const {
        const std::lock_guard lock(mutex_);
        return targets_;
    }
    int MaxInFlight() const { return maxInFlight_.load(); }
    /// Requests whose path starts with `prefix` received so far.
    int Count(const std::string& prefix) const {
        const std::lock_guard lock(mutex_);
        return static_cast<int>(std::count_if(targets_.begin(), targets_.end(), [&](const std::string& t) { return t.starts_with(prefix); }));
    }

private:
    void Wait(int milliseconds) const {
        for (int waited = 0; waited < milliseconds && !stopping_; waited += 10) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }

    void Handle(const httplib::Request& request, httplib::Response& response) {
        {
            const std::lock_guard lock(mutex_);
            targets_.push_back(request.target);
        }
        const std::string& path = request.path;
        if (path == "/echo") {
            response.set_content(request.method + "|" + request.get_header_value("Content-Type") + "|" + request.body + "|" +
                                     request.get_header_value("X-Test"),
                                 "text/plain");
        } else if (path == "/json") {
            response.set_header("EC", "E42");
            response.set_content(R"({"name":"kite","value":3})", "application/json; charset=utf-8");
        } else if (path == "/badjson") {
            response.set_content("not json", "application/json");
        } else if (path.starts_with("/status/")) {
            response.status = std::stoi(path.substr(8));
            response.set_content("status", "text/plain");
        } else if (path.starts_with("/late/")) {
            Wait(std::stoi(path.substr(6)));
            response.set_content("late", "text/plain");
        } else if (path == "/stall") {
            response.set_chunked_content_provider("text/plain", [this, sent = false](std::size_t, httplib::DataSink& sink) mutable {
                if (!sent) {
                    sent = true;
                    return sink.write("x", 1);
                }
                Wait(2500);
                sink.done();
                return true;
            });
        } else if (path == "/slow") {
            response.set_chunked_content_provider("text/plain", [this, sent = 0](std::size_t, httplib::DataSink& sink) mutable {
                if (stopping_ || sent >= 20) {
                    sink.done();
                    return true;
                }
                const std::string chunk(1024, 's');
                if (!sink.write(chunk.data(), chunk.size())) return false;
                ++sent;
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
                return true;
            });
        } else if (path == "/cut") {
            response.set_content_provider(1000, "text/plain", [](std::size_t, std::size_t, httplib::DataSink& sink) {
                sink.write("0123456789", 10);
                return false;
            });
        } else if (path == "/big") {
            response.set_content(std::string(5000, 'b'), "text/plain");
        } else if (path.starts_with("/turn/")) {
            const int now = ++inFlight_;
            for (int seen = maxInFlight_.load(); now > seen && !maxInFlight_.compare_exchange_weak(seen, now);) {
            }
            {
                const std::lock_guard lock(mutex_);
                arrivals_.push_back(path.substr(6));
            }
            Wait(30);
            --inFlight_;
            response.set_content(path.substr(6), "text/plain");
        } else if (path == "/redirect") {
            response.set_redirect("/json");
        } else if (path == "/loop") {
            response.set_redirect("/loop");
        } else if (path == "/away") {
            response.set_redirect("http://example.com/");
        } else {
            response.status = 404;
            response.set_content("no such route", "text/plain");
        }
    }

    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::atomic<int> inFlight_{0};
    std::atomic<int> maxInFlight_{0};
    mutable std::mutex mutex_;
    std::vector<std::string> arrivals_;
    std::vector<std::string> targets_;
};

} // namespace RestTesting
