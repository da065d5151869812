/*
 * Checks the result a connectivity probe reports and the belief it leaves in AdConstants, first
 * against a local HTTP server and then against the simulated network, with probe running frames
 * until the callback has answered.
 */
#include <gtest/gtest.h>

#include <optional>

#include "game/ads/internet_availability.h"
#include "tests/game/ads/ad_world.h"
#include "tests/support/one_shot_http_server.h"

namespace {

using OrvuInternetAvailability::ConnectionResult;

// The belief is cleared first, so a true left by the world's own check cannot pass for this
// answer. If the frames run out, the optional stays empty, equals no expected value and fails the
// test.
std::optional<ConnectionResult> probe(testing_support::AdWorld& w) {
    AdConstants::isInternetAvaialble = false;
    std::optional<ConnectionResult> result;
    OrvuInternetAvailability::Network::IsAvailable(w.t.world, [&](ConnectionResult r) { result = r; });
    // The request runs on a thread of its own, in real time: frames pass until it has answered.
    for (int i = 0; i < 2000000 && !result; ++i) w.t.frames(1);
    return result;
}

TEST(InternetProbe, AWebProbeAtALocalServerDecidesTheBelief) {
    struct Case {
        int status;
        ConnectionResult expected;
    };
    for (const Case& c : {Case{200, ConnectionResult::Working}, Case{503, ConnectionResult::CannotReachWebsite}}) {
        // Declared before the world, so the server outlives it. A 503 counts as unreachable
        // although the server did answer.
        testing_support::OneShotServer server(c.status);
        auto settings = testing_support::quickNetwork();
        settings.webProbeUrl = server.url();
        testing_support::AdWorld w(settings);
        EXPECT_EQ(probe(w), c.expected) << c.status;
        EXPECT_EQ(AdConstants::isInternetAvaialble.load(), c.status == 200);
        EXPECT_FALSE(AdConstants::isInternetBeingChecked.load());
        EXPECT_EQ(w.logged("=============== Checking Internet at " + server.url() + " ==============="), 1);
    }
}

TEST(InternetProbe, WithoutAProbeAddressTheSimulatedNetworkAnswers) {
    for (bool online : {true, false}) {
        // quickNetwork sets no probe address, so the online flag decides.
        auto settings = testing_support::quickNetwork();
        settings.online = online;
        testing_support::AdWorld w(settings);
        EXPECT_EQ(probe(w), online ? ConnectionResult::Working : ConnectionResult::CannotReachWebsite);
        EXPECT_EQ(w.log.count("=============== Checking Internet at  ==============="), 0);
    }
}

}  // namespace
