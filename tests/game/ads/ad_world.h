#pragma once
// An ad controller on the simulated network, in a world on the virtual clock, with every
// outcome of the reward contract recorded (and the thread each was raised on).
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "engine/prefs/preference_store.h"
#include "game/ads/ad_constants.h"
#include "game/ads/ad_controller.h"
#include "game/progress/game_constants.h"
#include "sdk/ads/ad_network.h"
#include "tests/support/test_world.h"

namespace testing_support {

inline sdk::ads::NetworkSettings quickNetwork(double latency = 0.5) {
    sdk::ads::NetworkSettings s;
    s.initializationDelay = 0.1;
    for (auto& f : s.formats) f.latencyMin = f.latencyMax = latency;
    return s;
}

struct Outcomes {
    int reward = 0, cancel = 0, noAd = 0;
    bool offMainThread = false;
    std::thread::id main = std::this_thread::get_id();

    int total() const { return reward + cancel + noAd; }
    void note(int& counter) {
        if (std::this_thread::get_id() != main) offMainThread = true;
        ++counter;
    }
};

// A controller with an ad unit per format, on the world's simulated network.
inline AdController& addAdController(engine::World& world) {
    auto& object = world.createObject("AdController");
    engine::World::ConstructionScope scope(world);
    auto& ads = object.addComponent<AdController>();
    ads.ANDROID_Banner = "banner";
    ads.ANDROID_NativeBanner = "native";
    ads.ANDROID_Static = "static";
    ads.ANDROID_Interstitial = "interstitial";
    ads.ANDROID_Rewarded = "rewarded";
    ads.ANDROID_Rewarded_Interstitial = "rewarded-interstitial";
    return ads;
}

struct AdWorld {
    engine::prefs::PreferenceStore store;
    TestWorld t;
    sdk::ads::AdNetwork& network = t.world.system<sdk::ads::AdNetwork>();
    AdController* ads = nullptr;
    Outcomes outcomes;
    engine::log::Capture log;

    explicit AdWorld(const sdk::ads::NetworkSettings& settings = quickNetwork()) {
        GameConstants::UseStore(&store);
        network.configure(settings);
        ads = &addAdController(t.world);
        AdController::gaveRewardMethod.add(this, [this] { outcomes.note(outcomes.reward); });
        AdController::cancelRewardedAdMethod.add(this, [this] { outcomes.note(outcomes.cancel); });
        AdController::noRewardedVideoMethod.add(this, [this] { outcomes.note(outcomes.noAd); });
        t.frames(2);  // Start, then the connectivity check on the worker
    }
    ~AdWorld() {
        AdController::gaveRewardMethod.remove(this);
        AdController::cancelRewardedAdMethod.remove(this);
        AdController::noRewardedVideoMethod.remove(this);
        GameConstants::UseStore(nullptr);
    }
    // The SDK is ready and the load schedule has run its course.
    void startAds() {
        ads->OnInitializeAds();
        t.seconds(8.0);
    }
    int logged(const std::string& line) const { return log.count(line); }
};

}  // namespace testing_support
