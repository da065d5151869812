#pragma once
// The ad switches and flags read across the game, one set per world. The start-up tasks write
// some of them from worker threads (through the world's value captured on the main thread), so
// every flag is an atomic: a reader sees the old value or the new one.
#include <atomic>
#include <cstdint>
#include <string>

#include "engine/core/per_world.h"

namespace sdk::ads {
class AdNetwork;
}

class AdConstants {
public:
    enum class States : std::int32_t {
        OnGameOver = 0, OnPlaying = 1, OnBecomeActive = 2, OnPause = 3, OnMainMenu = 4,
        OnMoreGames = 5, OnHalfSummaryMenu = 6, Default = 7, OnRewarded = 8, OnRewardedInterstitial = 9
    };

    static inline engine::PerWorld<std::atomic<States>> currentState{States::OnGameOver};
    static inline engine::PerWorld<std::atomic<bool>> isInternetAvaialble{false};
    static inline engine::PerWorld<std::atomic<bool>> shouldShowRateMenu{false};
    static inline engine::PerWorld<std::atomic<bool>> isLowEndDevice{false};
    static inline engine::PerWorld<std::atomic<bool>> limitAds{false};
    static inline engine::PerWorld<std::atomic<bool>> showBannerAd{true};
    static inline engine::PerWorld<std::atomic<bool>> showAdaptiveBannerAd{true};
    static inline engine::PerWorld<std::atomic<bool>> showNativeBannerAd{true};
    static inline engine::PerWorld<std::atomic<bool>> showStaticAd{true};
    static inline engine::PerWorld<std::atomic<bool>> showInterstitialAd{true};
    static inline engine::PerWorld<std::atomic<bool>> showRewardedAd{true};
    static inline engine::PerWorld<std::atomic<bool>> showRewardedInterstitialAd{true};
    static inline engine::PerWorld<std::atomic<bool>> showAppOpenAd{true};
    static inline engine::PerWorld<std::atomic<bool>> sawRewarded{false};
    static inline engine::PerWorld<std::atomic<bool>> isInternetBeingChecked{false};
    static const std::string deviceSettingsdefaultJson;
    static const std::string lowEnddevicesDefaulJson;

    // The machine's network as the reachability query reports it: the simulated network's
    // online setting stands in for the phone's radio. Set by the ad controller.
    static inline engine::PerWorld<std::atomic<sdk::ads::AdNetwork*>> network{nullptr};

    static bool GetInternetStatus();
    // The same for given flags of a world (a worker thread's view).
    static bool InternetStatusIn(const std::atomic<bool>& available, const std::atomic<sdk::ads::AdNetwork*>& network);
    static bool isInternetReachable();
    static bool shouldDisplayRateMenu();
    static void userHasRatedApp();
    static bool shouldDisplayCPMenu();
    static bool IsCurrentPackageAvailable(const std::string& packageName);
    static std::string Colorize(const std::string& text, const std::string& color, bool bold);
    static void EnableGC();

    // This world's flags back to their initial values: a new ad controller starts a new run.
    static void Restart();
};
