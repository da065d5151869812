/*
 * Runs a server loop on its own thread: accept a connection, read one request, record its body,
 * ask the handler, then answer or hold, and close. Connections are taken one at a time, so a held
 * one keeps later clients waiting. The test's thread shares the recorded bodies through a mutex
 * and ends the loop through an atomic flag, which every wait rechecks after at most about 20 ms.
 * The handler runs on the server thread, so whatever it shares with the test needs its own
 * synchronisation.
 */
#pragma once
// A one-thread HTTP collector on 127.0.0.1 for the analytics upload tests: every POST's body
// goes to a handler that says how to answer it: with a status, or not at all (the connection
// held until the client gives up or the collector stops).
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/loopback_listener.h"

namespace testing_support {

class FakeCollector {
public:
    struct Reply {
        int status = 200;
        bool hang = false;  // answer nothing
    };
    using Handler = std::function<Reply(const std::string& body)>;

    explicit FakeCollector(Handler handler) : handler_(std::move(handler)) {
        listener_ = listenOnLoopback(16, port_);
        thread_ = std::thread([this] { serve(); });
    }
    // The flag must be set before the join, or the loop would not end. The listener is closed last
    // because the thread polls it until it exits.
    ~FakeCollector() {
        stop_ = true;
        thread_.join();
        ::close(listener_);
    }
    FakeCollector(const FakeCollector&) = delete;
    FakeCollector& operator=(const FakeCollector&) = delete;

    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/collect"; }
    // Returns a copy made under the lock, so the caller can go through it while the thread records
    // more.
    std::vector<std::string> bodies() const {
        std::lock_guard lock(mutex_);
        return bodies_;
    }

private:
    // A timeout or a poll error gives false and sends the caller back to its stop_ check. A closed
    // connection counts as readable, so the read that follows reports the end.
    bool readable(int fd) const {
        pollfd p{fd, POLLIN, 0};
        return ::poll(&p, 1, 20) > 0;
    }
    // The headers and a body of Content-Length bytes; false when the client went away.
    bool readRequest(int client, std::string& body) {
        std::string request;
        char buffer[8192];
        std::size_t headerEnd = std::string::npos;
        std::size_t length = 0;
        while (!stop_) {
            if (headerEnd == std::string::npos && (headerEnd = request.find("\r\n\r\n")) != std::string::npos) {
                headerEnd += 4;
                std::string headers = request.substr(0, headerEnd);
                // Header names may come in any case, so the search below runs on a lower-case
                // copy.
                for (char& c : headers) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                // 15 is the length of "content-length:", and strtoul skips the space after it:
                // "content-length: 42" gives 42. Without the header, length stays 0 and the body
                // is empty.
                if (auto at = headers.find("content-length:"); at != std::string::npos)
                    length = std::strtoul(headers.c_str() + at + 15, nullptr, 10);
            }
            // A body may arrive over several reads: with headers ending at 120 and a length of 42,
            // this waits for 162 bytes.
            if (headerEnd != std::string::npos && request.size() >= headerEnd + length) {
                body = request.substr(headerEnd, length);
                return true;
            }
            if (!readable(client)) continue;
            ssize_t n = ::read(client, buffer, sizeof buffer);
            if (n <= 0) return false;
            request.append(buffer, static_cast<std::size_t>(n));
        }
        return false;
    }
    void serve() {
        while (!stop_) {
            if (!readable(listener_)) continue;
            int client = ::accept(listener_, nullptr, nullptr);
            if (client < 0) continue;
            std::string body;
            if (readRequest(client, body)) {
                {
                    // Recorded before the handler runs, so the body is already there when the
                    // client gets its answer. The lock ends first, so a handler may call bodies()
                    // without deadlock.
                    std::lock_guard lock(mutex_);
                    bodies_.push_back(body);
                }
                Reply reply = handler_(body);
                if (reply.hang) {
                    char buffer[256];
                    while (!stop_)
                        if (readable(client) && ::read(client, buffer, sizeof buffer) <= 0) break;
                } else {
                    std::string answer = "HTTP/1.1 " + std::to_string(reply.status) +
                                         " X\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
                    (void)!::write(client, answer.data(), answer.size());
                }
            }
            ::close(client);
        }
    }

    Handler handler_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    mutable std::mutex mutex_;
    std::vector<std::string> bodies_;
    std::thread thread_;
};

}  // namespace testing_support
