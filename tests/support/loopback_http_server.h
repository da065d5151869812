#pragma once
// A one-thread HTTP server on 127.0.0.1 for tests: answers every request with a fixed body,
// or holds the connection without answering until it is stopped.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>

#include "tests/support/loopback_listener.h"

namespace testing_support {

class LoopbackHttpServer {
public:
    enum class Mode { Answer, Silent };

    LoopbackHttpServer(Mode mode, std::string body) : mode_(mode), body_(std::move(body)) {
        listener_ = listenOnLoopback(4, port_);
        thread_ = std::thread([this] { serve(); });
    }
    ~LoopbackHttpServer() {
        stop_ = true;
        thread_.join();
        ::close(listener_);
    }
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/remote-config.json"; }
    int requests() const { return requests_; }

private:
    // Waits in short polls so that stopping never hangs.
    bool readable(int fd) const {
        pollfd p{fd, POLLIN, 0};
        return ::poll(&p, 1, 20) > 0;
    }
    void serve() {
        while (!stop_) {
            if (!readable(listener_)) continue;
            int client = ::accept(listener_, nullptr, nullptr);
            if (client < 0) continue;
            ++requests_;
            std::string request;
            char buffer[4096];
            while (!stop_ && request.find("\r\n\r\n") == std::string::npos) {
                if (!readable(client)) continue;
                ssize_t n = ::read(client, buffer, sizeof buffer);
                if (n <= 0) break;
                request.append(buffer, static_cast<std::size_t>(n));
            }
            if (mode_ == Mode::Answer) {
                std::string reply = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
                                    std::to_string(body_.size()) + "\r\nConnection: close\r\n\r\n" + body_;
                if (::write(client, reply.data(), reply.size()) < 0) {
                    // the client gave up; nothing to do
                }
            } else {
                // Hold the connection until the client gives up or the test stops the server.
                while (!stop_)
                    if (readable(client) && ::read(client, buffer, sizeof buffer) <= 0) break;
            }
            ::close(client);
        }
    }

    Mode mode_;
    std::string body_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> requests_{0};
    std::thread thread_;
};

}  // namespace testing_support
