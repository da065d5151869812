#pragma once
// The ad switches and flags read across the game. The start-up tasks write some of them from
// worker threads, so every flag is an atomic: a reader sees the old value or the new one.
#include <atomic>
#include <cstdint>
#include <string>

namespace sdk::ads {
class AdNetwork;
}

class AdConstants {
public:
    enum class States : std::int32_t {
        OnGameOver = 0, OnPlaying = 1, OnBecomeActive = 2, OnPause = 3, OnMainMenu = 4,
        OnMoreGames = 5, OnHalfSummaryMenu = 6, Default = 7, OnRewarded = 8, OnRewardedInterstitial = 9
    };

    static inline std::atomic<States> currentState{States::OnGameOver};
    static inline std::atomic<bool> isInternetAvaialble{false};
    static inline std::atomic<bool> shouldShowRateMenu{false};
    static inline std::atomic<bool> isLowEndDevice{false};
    static inline std::atomic<bool> limitAds{false};
    static inline std::atomic<bool> showBannerAd{true};
    static inline std::atomic<bool> showAdaptiveBannerAd{true};
    static inline std::atomic<bool> showNativeBannerAd{true};
    static inline std::atomic<bool> showStaticAd{true};
    static inline std::atomic<bool> showInterstitialAd{true};
    static inline std::atomic<bool> showRewardedAd{true};
    static inline std::atomic<bool> showRewardedInterstitialAd{true};
    static inline std::atomic<bool> showAppOpenAd{true};
    static inline std::atomic<bool> sawRewarded{false};
    static inline std::atomic<bool> isInternetBeingChecked{false};
    static const std::string deviceSettingsdefaultJson;
    static const std::string lowEnddevicesDefaulJson;

    // The machine's network as the reachability query reports it: the simulated network's
    // online setting stands in for the phone's radio. Set by the ad controller.
    static inline std::atomic<sdk::ads::AdNetwork*> network{nullptr};

    static bool GetInternetStatus();
    static bool isInternetReachable();
    static bool shouldDisplayRateMenu();
    static void userHasRatedApp();
    static bool shouldDisplayCPMenu();
    static bool IsCurrentPackageAvailable(const std::string& packageName);
    static std::string Colorize(const std::string& text, const std::string& color, bool bold);
    static void EnableGC();

    // Back to the values at app start (a fresh world in tests).
    static void Reset();
};
