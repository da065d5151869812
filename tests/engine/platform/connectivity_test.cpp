#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <thread>

#include "engine/platform/connectivity.h"

namespace {

using namespace engine::platform;

// An HTTP server on 127.0.0.1 that answers one request with the given status, then stops.
class OneShotServer {
public:
    explicit OneShotServer(int status) {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = 0;
        EXPECT_EQ(bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
        socklen_t len = sizeof addr;
        getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        EXPECT_EQ(listen(fd_, 1), 0);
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

TEST(WebGet, AnAnswerAnErrorStatusAndAClosedServerAreToldApart) {
    {
        OneShotServer server(200);
        WebResult r = webGet(server.url(), 5.0);
        EXPECT_FALSE(r.connectionError);
        EXPECT_FALSE(r.protocolError);
        EXPECT_EQ(r.status, 200);
        EXPECT_EQ(r.body, "ok");
        EXPECT_EQ(r.error, "");
    }
    std::string gone;
    {
        OneShotServer server(404);
        WebResult r = webGet(server.url(), 5.0);
        EXPECT_TRUE(r.protocolError);
        EXPECT_FALSE(r.connectionError);
        EXPECT_EQ(r.status, 404);
        gone = server.url();
    }
    WebResult r = webGet(gone, 5.0);  // nobody listens there any more: refused at once
    EXPECT_TRUE(r.connectionError);
    EXPECT_NE(r.error, "");
}

TEST(Ping, TheLoopbackAnswersOrPingIsReportedUnavailable) {
    PingResult r = ping("127.0.0.1", 2.0);
    if (!r.available) {
        EXPECT_NE(r.error.find("not available"), std::string::npos) << r.error;
        GTEST_SKIP() << r.error;
    }
    EXPECT_TRUE(r.answered) << r.error;
    EXPECT_GE(r.timeMs, 0);
    EXPECT_LT(r.timeMs, 500);
    PingResult bad = ping("not-an-address", 1.0);
    EXPECT_FALSE(bad.answered);
    EXPECT_NE(bad.error, "");
}

TEST(Reachability, TheInterfacesGiveOneOfTheThreeAnswers) {
    NetworkReachability r = interfaceReachability();
    EXPECT_TRUE(r == NetworkReachability::NotReachable || r == NetworkReachability::ReachableViaLocalAreaNetwork ||
                r == NetworkReachability::ReachableViaCarrierDataNetwork);
}

}  // namespace
