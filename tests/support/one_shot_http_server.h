/*
 * Listens in the constructor and serves a single connection on a background thread, so url() can
 * be used as soon as the object exists. The answer does not depend on what the request says.
 */
#pragma once
// An HTTP server on 127.0.0.1 that answers one request with the given status, then stops.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <thread>

#include "tests/support/loopback_listener.h"

namespace testing_support {

class OneShotServer {
public:
    explicit OneShotServer(int status) {
        fd_ = listenOnLoopback(1, port_);
        EXPECT_GE(fd_, 0) << "no listening socket on 127.0.0.1";
        // The status is captured by value because the thread may outlive the constructor's
        // parameter.
        thread_ = std::thread([this, status] {
            int client = accept(fd_, nullptr, nullptr);
            if (client < 0) return;
            char request[2048];
            (void)!recv(client, request, sizeof request, 0);
            std::string answer = "HTTP/1.1 " + std::to_string(status) + " X\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";
            (void)!send(client, answer.data(), answer.size(), 0);
            close(client);
        });
    }
    ~OneShotServer() { stop(); }
    // Joins before closing, since the thread accepts on fd_; with a working listener it therefore
    // waits until a client has connected. Calling it again, as the destructor does, changes
    // nothing.
    void stop() {
        if (thread_.joinable()) thread_.join();
        if (fd_ >= 0) close(fd_);
        fd_ = -1;
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

private:
    int fd_ = -1;
    int port_ = 0;
    std::thread thread_;
};

}  // namespace testing_support
