#pragma once
// The simulated ad network behind the mobile-ads interface: it decides fills, latencies,
// show failures and what the simulated user does, and delivers every callback on a worker
// thread of its own, as a real SDK does. Its time is the world's clock (virtual in headless
// runs): callbacks are due at game-clock times, and each frame the main thread hands the due
// ones to the worker and waits until it has delivered them, so runs are repeatable and no
// one sleeps for real time.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <thread>
#include <vector>

#include "engine/core/dispatcher.h"
#include "engine/core/world_system.h"
#include "sdk/ads/ad_network_settings.h"

namespace sdk::ads {

class BannerView;

// The full-screen ad now covering the screen, for the ad card and the state report.
struct ShowingAd {
    AdFormat format = AdFormat::Interstitial;
    bool rewarded = false;
    double openedAt = 0.0;  // s, game clock
    std::uint64_t showId = 0;
};

class AdNetwork : public engine::WorldSystem {
public:
    AdNetwork();
    ~AdNetwork() override;
    AdNetwork(const AdNetwork&) = delete;
    AdNetwork& operator=(const AdNetwork&) = delete;

    // Main thread. Replaces the behaviour and reseeds the random generator.
    void configure(const NetworkSettings& settings);
    const NetworkSettings& settings() const { return settings_; }
    NetworkSettings& mutableSettings() { return settings_; }
    bool online() const { return online_.load(); }
    void setOnline(bool online);

    // The main-thread hand-off of the SDK's callbacks; the world's dispatcher by default.
    void useMainThread(engine::MainThreadDispatcher& dispatcher) { mainThread_.store(&dispatcher); }
    void executeInUpdate(std::function<void()> work);

    // Game-clock time the network has reached (main thread).
    double now() const { return now_; }
    // Runs `work` on the worker once the game clock reaches now + delay. Any thread.
    void schedule(double delaySeconds, std::function<void()> work);
    // Delivers what is due at `clockNow` on the worker and waits until it is done.
    void pump(double clockNow);
    void lateUpdate(engine::World& world) override;
    std::size_t pendingCallbacks() const;
    bool onWorkerThread() const;

    // ---- for the ad objects (main thread) ----
    double roll() { return unit_(random_); }  // uniform in [0, 1)
    double latency(AdFormat format);
    // A callback delivered after `delay`, sometimes twice when the settings ask for it.
    void deliver(double delaySeconds, const std::function<void()>& callback);
    std::uint64_t beginShow(AdFormat format, bool rewarded);
    void endShow(std::uint64_t showId);
    const std::optional<ShowingAd>& showing() const { return showing_; }
    // The person in front of the screen closes the ad now (the card's close button).
    void closeShowingAd();
    // Installed by the ad being shown: how it closes and whether it pays.
    void setCloseAction(std::function<void(bool earned)> action) { closeAction_ = std::move(action); }
    // Headless runs: the simulated user acts by itself; a window's ad card sets this false.
    bool automaticUser = true;

    // Set by the SDK-facing calls (main thread).
    std::vector<std::string> testDeviceIds;
    // A new full-screen ad's identifier, unique on this network (any thread).
    std::uint64_t nextAdId() { return ++lastAdId_; }
    bool initializeCalled = false;

    void addBanner(const std::shared_ptr<BannerView>& banner);
    std::vector<std::shared_ptr<BannerView>> liveBanners() const;

private:
    struct Item {
        double due = 0.0;
        std::uint64_t seq = 0;
        std::function<void()> work;
    };
    struct Worker;

    Worker& worker();

    NetworkSettings settings_;
    std::atomic<bool> online_{true};
    std::atomic<std::uint64_t> lastAdId_{0};
    std::mt19937 random_;
    std::uniform_real_distribution<double> unit_{0.0, 1.0};
    std::atomic<engine::MainThreadDispatcher*> mainThread_{nullptr};
    double now_ = 0.0;

    mutable std::mutex mutex_;
    std::vector<Item> queue_;
    std::uint64_t nextSeq_ = 0;
    std::unique_ptr<Worker> worker_;

    std::optional<ShowingAd> showing_;
    std::uint64_t nextShowId_ = 0;
    std::function<void(bool)> closeAction_;
    std::vector<std::weak_ptr<BannerView>> banners_;
};

}  // namespace sdk::ads
