/*
 * Checks a web request, a ping and the interface query against a short-lived test server, the
 * loopback address and the machine's own interfaces.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/connectivity.h"
#include "tests/support/one_shot_http_server.h"

namespace {

using namespace engine::platform;

TEST(WebGet, AnAnswerAnErrorStatusAndAClosedServerAreToldApart) {
    {
        testing_support::OneShotServer server(200);
        WebResult r = webGet(server.url(), 5.0);
        EXPECT_FALSE(r.connectionError);
        EXPECT_FALSE(r.protocolError);
        EXPECT_EQ(r.status, 200);
        EXPECT_EQ(r.body, "ok");
        EXPECT_EQ(r.error, "");
    }
    std::string gone;
    {
        testing_support::OneShotServer server(404);
        WebResult r = webGet(server.url(), 5.0);
        EXPECT_TRUE(r.protocolError);
        EXPECT_FALSE(r.connectionError);
        EXPECT_EQ(r.status, 404);
        // Keeps the address beyond the server's scope, so the last request goes to a place that
        // answered a moment ago and is now closed.
        gone = server.url();
    }
    WebResult r = webGet(gone, 5.0);  // nobody listens there any more: refused at once
    EXPECT_TRUE(r.connectionError);
    EXPECT_NE(r.error, "");
}

TEST(Ping, TheLoopbackAnswersOrPingIsReportedUnavailable) {
    PingResult r = ping("127.0.0.1", 2.0);
    // A machine without a usable ping skips the test, but only if the error says so; another
    // reason fails it first.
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
    // Which answer is right depends on the machine, so the test can only require a valid one.
    EXPECT_TRUE(r == NetworkReachability::NotReachable || r == NetworkReachability::ReachableViaLocalAreaNetwork ||
                r == NetworkReachability::ReachableViaCarrierDataNetwork);
}

}  // namespace
