// Thousands of rewarded requests under random fills, latencies, show failures, early closes,
// dropped networks and duplicated callbacks: every request ends in exactly one outcome.
#include <gtest/gtest.h>

#include <iostream>
#include <random>

#include "tests/game/ads/ad_world.h"

namespace {

using testing_support::AdWorld;
using testing_support::quickNetwork;

struct EarnedReports {
    int count = 0;
    EarnedReports() {
        // The earned report reaches the controller as its log line, on the main thread.
        id = engine::log::addSink([this](engine::log::Level, std::string_view text) {
            if (text == "------ WATCHED REWARDED AD ------" || text == "------ WATCHED REWARDED INTERSTITIAL AD ------")
                ++count;
        });
    }
    ~EarnedReports() { engine::log::removeSink(id); }
    int id = 0;
};

TEST(AdRewardContractProperty, EveryRequestEndsInExactlyOneOutcome) {
    auto settings = quickNetwork();
    settings.duplicateCallbackRate = 0.3;
    AdWorld w(settings);
    w.log.clear();
    EarnedReports earned;
    w.startAds();
    std::mt19937 random(7);
    auto uniform = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random); };
    constexpr int kRequests = 2500;
    int rewards = 0, cancels = 0, noAds = 0;
    for (int request = 0; request < kRequests; ++request) {
        auto& s = w.network.mutableSettings();
        double fill = uniform(0.0, 1.0) < 0.2 ? 0.0 : uniform(0.3, 1.0);
        for (auto& f : s.formats) {
            f.fillRate = fill;
            f.latencyMin = uniform(0.0, 1.0);
            f.latencyMax = f.latencyMin + uniform(0.0, 2.0);
            f.showFailureRate = uniform(0.0, 1.0) < 0.3 ? uniform(0.0, 1.0) : 0.0;
        }
        int pick = static_cast<int>(uniform(0.0, 3.0));
        s.user = pick == 0 ? sdk::ads::UserChoice::Watch : pick == 1 ? sdk::ads::UserChoice::Close : sdk::ads::UserChoice::Fail;
        s.closeEarlySeconds = uniform(0.0, 4.9);
        s.duplicateCallbackRate = uniform(0.0, 0.5);
        w.network.setOnline(uniform(0.0, 1.0) > 0.1);
        // Mostly no time gate, so most requests meet a loaded ad; sometimes the gate is shut.
        w.ads->showAdDelay = uniform(0.0, 1.0) < 0.8 ? 0 : 30;
        w.t.seconds(uniform(0.0, 3.0));  // loads come and go meanwhile

        const auto before = w.outcomes;
        const int earnedBefore = earned.count;
        // A player tapping a button again and again asks more than once for one outcome.
        int taps = 1 + static_cast<int>(uniform(0.0, 3.0));
        for (int tap = 0; tap < taps; ++tap) {
            w.ads->ShowAd(uniform(0.0, 1.0) < 0.7 ? AdController::AdType::REWARDED
                                                  : AdController::AdType::REWARDED_INTERSTITIAL);
            w.t.frames(static_cast<int>(uniform(0.0, 6.0)));
        }
        for (int frame = 0; frame < 60 * 20 && w.outcomes.total() == before.total(); ++frame) w.t.frames(1);
        ASSERT_EQ(w.outcomes.total(), before.total() + 1) << "request " << request << " got no outcome";
        w.t.seconds(0.5);  // a late or duplicated callback must not add a second one
        ASSERT_EQ(w.outcomes.total(), before.total() + 1) << "request " << request << " got two outcomes";
        ASSERT_FALSE(w.ads->RewardedRequestPending()) << request;
        if (w.outcomes.reward > before.reward) {
            ++rewards;
            ASSERT_GT(earned.count, earnedBefore) << "request " << request << " paid without an earned report";
            ASSERT_NE(s.user, sdk::ads::UserChoice::Close) << "request " << request << " paid a closed ad";
        }
        if (w.outcomes.cancel > before.cancel) ++cancels;
        if (w.outcomes.noAd > before.noAd) ++noAds;
    }
    EXPECT_FALSE(w.outcomes.offMainThread);
    // The draw must have exercised every outcome.
    EXPECT_GT(rewards, 100);
    EXPECT_GT(cancels, 100);
    EXPECT_GT(noAds, 100);
    EXPECT_EQ(rewards + cancels + noAds, kRequests);
    std::cout << "outcomes: " << rewards << " rewards, " << cancels << " cancels, " << noAds << " no ad\n";
}

}  // namespace
