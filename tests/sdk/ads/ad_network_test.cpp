/*
 * Checks the simulated ad network, from reading its settings to the callbacks that ads, banners
 * and initialization deliver. The settings tests parse text or load files and look at the error
 * beside the resulting values. The network tests configure a NetworkWorld, set an ad's callbacks
 * before LoadAd, and then move the game clock past the chosen latency, since nothing arrives until
 * that clock gets there. Callbacks come on a worker thread, so results shared with them are mostly
 * atomics or guarded by a mutex.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <thread>

#include "sdk/ads/ad_network.h"
#include "sdk/ads/mobile_ads.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_world.h"

namespace {

using namespace sdk::ads;

// Configures the network before a test can create an ad on it. The world is declared first because
// the network reference is taken from it.
struct NetworkWorld {
    testing_support::TestWorld t;
    AdNetwork& network = t.world.system<AdNetwork>();
    explicit NetworkWorld(NetworkSettings s = {}) { network.configure(s); }
};

// Equal bounds leave no room for a random latency, so a test can step the clock to just before and
// just after the answer.
NetworkSettings fixedLatency(double seconds) {
    NetworkSettings s;
    for (auto& f : s.formats) f.latencyMin = f.latencyMax = seconds;
    return s;
}

// One bad member rejects the whole document: the settings fall back to their defaults and the
// error names the member by its path.
TEST(AdNetworkSettings, DocumentsThatCannotBeUsedGiveTheDefaultsAndTheReason) {
    struct Case {
        std::string text;
        const char* reason;
    };
    // The last document has balanced brackets and is well formed, so its depth alone is the reason
    // to refuse it.
    const Case cases[] = {
        {"{ not json", "not valid JSON"},
        {"[1, 2]", "must be an object"},
        {R"({"formats": {"rewarded": {"fillRate": 1.5}}})", "formats/rewarded/fillRate"},
        {R"({"user": "sleep"})", "user"},
        {R"({"online": "yes"})", "online"},
        {"{\"installedPackages\": " + std::string(100000, '[') + std::string(100000, ']') + "}",
         "nested more than 64 levels deep"},
    };
    for (const auto& c : cases) {
        SettingsParse p = parseNetworkSettings(c.text);
        EXPECT_NE(p.error.find(c.reason), std::string::npos) << c.text.substr(0, 80) << " -> " << p.error;
        EXPECT_EQ(p.settings.format(AdFormat::Rewarded).fillRate, 1.0) << c.text;
        EXPECT_TRUE(p.settings.online) << c.text;
    }
    // A file that cannot be opened is reported through the same error field as a bad document.
    SettingsParse missing = loadNetworkSettings("/nonexistent/ads.json");
    EXPECT_NE(missing.error.find("cannot read"), std::string::npos);
}

// --ads-config names any file: only a regular one of at most a megabyte is read, without
// waiting on a FIFO or reading an endless device.
TEST(AdNetworkSettings, OnlyARegularFileWithinTheCapIsRead) {
    testing_support::TempDir dir;
    // Opening a FIFO for reading waits until a writer comes, and here none ever does, so the
    // loader must look at the kind of file first.
    ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0600), 0);
    // Valid JSON padded with spaces to eleven bytes over the cap, so only its size can be the
    // reason to refuse it. The temporary stream closes at the end of the statement, which puts the
    // whole file on disk before it is loaded.
    std::ofstream(dir / "big.json") << "{\"seed\": 1" << std::string(kMaxSettingsBytes, ' ') << "}";
    const std::pair<std::string, std::string> cases[] = {
        {(dir / "fifo").string(), "fifo is not a regular file"},
        {"/dev/zero", "/dev/zero is not a regular file"},
        {(dir / "big.json").string(), "big.json is larger than 1048576 bytes"},
    };
    for (const auto& [file, reason] : cases) {
        SettingsParse p = loadNetworkSettings(file);
        // Only the end of the message is compared, because the path of the temporary folder
        // differs from run to run.
        EXPECT_TRUE(p.error.ends_with(reason)) << p.error;
        EXPECT_EQ(p.settings.seed, NetworkSettings{}.seed);
    }
}

TEST(AdNetworkSettings, AbsentMembersKeepTheirDefaults) {
    SettingsParse p = parseNetworkSettings(R"({"online": false, "formats": {"banner": {"fillRate": 0.25}},
                                               "adapters": [{"name": "A", "ready": false}]})");
    ASSERT_EQ(p.error, "");
    EXPECT_FALSE(p.settings.online);
    EXPECT_EQ(p.settings.format(AdFormat::Banner).fillRate, 0.25);
    // The document has a banner object but no latency in it: defaults are filled in member by
    // member, not format by format.
    EXPECT_EQ(p.settings.format(AdFormat::Banner).latencyMax, 1.5);
    EXPECT_EQ(p.settings.format(AdFormat::Interstitial).fillRate, 1.0);
    ASSERT_EQ(p.settings.adapters.size(), 1u);
    EXPECT_FALSE(p.settings.adapters[0].ready);
}

TEST(AdNetworkSettings, TheShippedDocumentParses) {
    SettingsParse p = loadNetworkSettings(std::string(MINIGOLF_CONTENT_DIR) + "/Settings/ads.json");
    EXPECT_EQ(p.error, "");
    EXPECT_TRUE(p.settings.webProbeUrl.empty());  // nothing probes off the machine by default
    EXPECT_TRUE(p.settings.pingAddress.empty());
}

TEST(AdNetwork, ALoadAnswersOnTheWorkerThreadWhenTheGameClockReachesItsLatency) {
    NetworkWorld w(fixedLatency(2.0));
    auto ad = std::make_shared<InterstitialAd>(w.network, "unit");
    std::atomic<int> loaded{0};
    std::thread::id callbackThread;
    ad->OnAdLoaded = [&] {
        // The thread id is stored before the atomic count goes up, so whoever reads a count of 1
        // can also read the id.
        callbackThread = std::this_thread::get_id();
        ++loaded;
    };
    ad->LoadAd({});
    // At 1.9 of 2.0 seconds nothing may have arrived; the further 0.2 below takes the clock to
    // 2.1.
    w.t.seconds(1.9);
    EXPECT_EQ(loaded.load(), 0);
    EXPECT_FALSE(ad->IsLoaded());
    w.t.seconds(0.2);
    EXPECT_EQ(loaded.load(), 1);
    EXPECT_TRUE(ad->IsLoaded());
    EXPECT_NE(callbackThread, std::this_thread::get_id());
}

TEST(AdNetwork, FillOfflineAndDestroyedAdsDecideWhatArrives) {
    struct Case {
        double fill;
        bool online;
        bool destroy;
        int loaded, failed;
    };
    // In turn: a filled request, one without fill, one offline despite full fill, and one whose ad
    // is destroyed while it waits.
    const Case cases[] = {{1.0, true, false, 1, 0}, {0.0, true, false, 0, 1}, {1.0, false, false, 0, 1},
                          {1.0, true, true, 0, 0}};
    for (const auto& c : cases) {
        NetworkSettings s = fixedLatency(0.5);
        for (auto& f : s.formats) f.fillRate = c.fill;
        s.online = c.online;
        NetworkWorld w(s);
        auto ad = std::make_shared<RewardedAd>(w.network, "unit");
        std::atomic<int> loaded{0}, failed{0};
        ad->OnAdLoaded = [&] { ++loaded; };
        ad->OnAdFailedToLoad = [&](const AdError&) { ++failed; };
        ad->LoadAd({});
        // Destroyed before the clock moves, so the answer due at 0.5 seconds finds no ad to tell:
        // neither callback may run, not even the failure.
        if (c.destroy) ad->Destroy();
        w.t.seconds(1.0);
        EXPECT_EQ(loaded.load(), c.loaded) << c.fill << " " << c.online;
        EXPECT_EQ(failed.load(), c.failed) << c.fill << " " << c.online;
    }
}

TEST(AdNetwork, AWatchedRewardedAdPaysThenClosesAndAnImpatientUserGetsNothing) {
    for (auto choice : {UserChoice::Watch, UserChoice::Close, UserChoice::Fail}) {
        NetworkSettings s = fixedLatency(0.1);
        s.user = choice;
        // In millionths of the currency unit, so 25000 is 0.025 dollars.
        s.format(AdFormat::Rewarded).revenueMicros = 25000;
        NetworkWorld w(s);
        auto ad = std::make_shared<RewardedAd>(w.network, "unit");
        std::vector<std::string> seen;
        // The callbacks append from the network's worker thread, hence the lock around the list.
        std::mutex m;
        auto note = [&](const char* what) {
            std::lock_guard lock(m);
            seen.push_back(what);
        };
        AdValue paid;
        ad->OnAdOpening = [&] { note("open"); };
        ad->OnUserEarnedReward = [&](const Reward&) { note("earned"); };
        ad->OnAdClosed = [&] { note("closed"); };
        ad->OnAdFailedToShow = [&](const AdError&) { note("failed"); };
        ad->OnPaidEvent = [&](const AdValue& v) { paid = v; };
        ad->LoadAd({});
        // Passes the latency of 0.1 seconds, so the ad is loaded by the time Show is called.
        w.t.seconds(0.2);
        ad->Show();
        EXPECT_FALSE(ad->IsLoaded());  // an ad shows once
        w.t.seconds(7.0);
        std::vector<std::string> expected;
        if (choice == UserChoice::Watch) expected = {"open", "earned", "closed"};
        if (choice == UserChoice::Close) expected = {"open", "closed"};
        if (choice == UserChoice::Fail) expected = {"failed"};
        EXPECT_EQ(seen, expected) << userChoiceName(choice);
        // An ad closed early is paid for like a watched one: the payment belongs to the showing,
        // not to the reward.
        if (choice != UserChoice::Fail) {
            EXPECT_EQ(paid.valueMicros, 25000);
            EXPECT_EQ(paid.currencyCode, "USD");
            EXPECT_EQ(paid.precision, PrecisionType::Precise);
        }
        // Whatever the user did, the network must be free for the next ad afterwards.
        EXPECT_FALSE(w.network.showing().has_value());
    }
}

TEST(AdNetwork, AnInteractiveUserEarnsOnlyAfterWatchingFiveSeconds) {
    // The two times lie on either side of the five seconds: closing after 4.0 earns nothing, after
    // 5.2 it earns the reward.
    for (double closeAt : {4.0, 5.2}) {
        NetworkWorld w(fixedLatency(0.1));
        // With the automatic user off, an ad stays up until closeShowingAd is called.
        w.network.automaticUser = false;
        auto ad = std::make_shared<RewardedAd>(w.network, "unit");
        std::atomic<int> earned{0}, closed{0};
        ad->OnUserEarnedReward = [&](const Reward&) { ++earned; };
        ad->OnAdClosed = [&] { ++closed; };
        ad->LoadAd({});
        w.t.seconds(0.2);
        ad->Show();
        w.t.seconds(closeAt);
        ASSERT_TRUE(w.network.showing().has_value());  // nobody closes it by themselves
        w.network.closeShowingAd();
        // Gives the close and reward callbacks frames in which to arrive.
        w.t.frames(2);
        EXPECT_EQ(closed.load(), 1);
        EXPECT_EQ(earned.load(), closeAt >= 5.0 ? 1 : 0) << closeAt;
    }
}

TEST(AdNetwork, DuplicateCallbacksArriveTwiceWhenAsked) {
    NetworkSettings s = fixedLatency(0.1);
    // A rate of 1.0 repeats each callback, so a single load must count twice; game code has to
    // cope with such repeats.
    s.duplicateCallbackRate = 1.0;
    NetworkWorld w(s);
    auto ad = std::make_shared<InterstitialAd>(w.network, "unit");
    std::atomic<int> loaded{0};
    ad->OnAdLoaded = [&] { ++loaded; };
    ad->LoadAd({});
    w.t.seconds(0.5);
    EXPECT_EQ(loaded.load(), 2);
}

TEST(AdNetwork, BannersShowWhenLoadedAndDestroyedOnesLeaveTheScreen) {
    NetworkWorld w(fixedLatency(0.3));
    auto standard = BannerView::Create(w.network, "b", AdSize::Banner(), AdPosition::Bottom);
    auto rect = BannerView::Create(w.network, "n", AdSize::MediumRectangle(), AdPosition::Center);
    standard->LoadAd({});
    rect->LoadAd({});
    EXPECT_FALSE(standard->IsVisible());
    w.t.seconds(0.5);
    // The banner appears once loaded, with no call to show it.
    EXPECT_TRUE(standard->IsVisible());
    standard->Hide();
    EXPECT_FALSE(standard->IsVisible());
    // Hiding only takes the banner off the screen; it stays loaded and among the live banners,
    // while a destroyed one leaves the list.
    EXPECT_TRUE(standard->IsLoaded());
    rect->Destroy();
    EXPECT_FALSE(rect->IsVisible());
    auto live = w.network.liveBanners();
    ASSERT_EQ(live.size(), 1u);
    // The height of 50 tells that the survivor is the standard banner and not the rectangle.
    EXPECT_EQ(live[0]->size().height, 50);
}

TEST(AdNetwork, InitializationReportsEveryAdapterAfterItsDelay) {
    NetworkSettings s;
    s.initializationDelay = 1.0;
    s.adapters = {{"Ready", true}, {"Slow", false}};
    NetworkWorld w(s);
    // Empty until the callback runs, which separates "not called yet" from a status without
    // adapters.
    std::optional<InitializationStatus> status;
    std::mutex m;
    MobileAds::Initialize(w.network, [&](const InitializationStatus& st) {
        std::lock_guard lock(m);
        status = st;
    });
    w.t.seconds(0.9);
    EXPECT_FALSE(status.has_value());
    w.t.seconds(0.2);
    ASSERT_TRUE(status.has_value());
    EXPECT_EQ(status->at("Ready").initializationState, AdapterState::Ready);
    // An adapter that is not ready is reported as such and does not hold back the callback.
    EXPECT_EQ(status->at("Slow").initializationState, AdapterState::NotReady);
}

TEST(AdNetwork, TheSameSeedGivesTheSameFills) {
    // Each run builds a new world with the same seed, so its random draws start from the beginning
    // again.
    auto fills = [] {
        NetworkSettings s = fixedLatency(0.1);
        for (auto& f : s.formats) f.fillRate = 0.5;
        NetworkWorld w(s);
        std::vector<std::shared_ptr<InterstitialAd>> ads;
        for (int i = 0; i < 40; ++i) {
            ads.push_back(std::make_shared<InterstitialAd>(w.network, "unit"));
            ads.back()->LoadAd({});
        }
        w.t.seconds(0.2);
        std::string pattern;
        for (auto& ad : ads) pattern += ad->IsLoaded() ? '1' : '0';
        return pattern;
    };
    std::string first = fills();
    EXPECT_EQ(first, fills());
    // Both outcomes must occur; a pattern of only ones or only zeros would match itself without
    // proving anything about the seed.
    EXPECT_NE(first.find('1'), std::string::npos);
    EXPECT_NE(first.find('0'), std::string::npos);
}

}  // namespace
