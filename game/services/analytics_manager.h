#pragma once
// A facade of named analytics operations kept for the content's wiring; none of them sends
// anything. Found or created on first use and kept across scenes.
#include <string>

#include "engine/core/component.h"

class AnalyticsManager : public engine::Component {
    MINIGOLF_COMPONENT(AnalyticsManager)
public:
    enum class levelState { LEVEL_STARTED = 0, LEVEL_ENDED = 1, HIGH_LEVEL_STARTED = 2, HIGH_LEVEL_ENDED = 3, OTHER_MODES = 4 };
    enum class rewardedstate {
        FREE_COINS = 0,
        EXTRA_LIFE = 1,
        POWER_INCREASE = 2,
        HEALTH_INCREASE = 3,
        UNLOCK_LEVEL = 4,
        NO_VIDEO = 5,
        UNLOCK_PLAYER = 6,
        DOUBLE_COINS = 7
    };

    bool TimeSpentAnalytics = true;

    // The live copy, found among the objects or created on an object named after the class.
    static AnalyticsManager& instance(engine::World& world);

    void Awake() override;
    void OnDestroy() override;

    void MoreGamesQuit() {}
    void MoreGamesCancel() {}
    void MoreGamesMore() {}
    void PrivacyPolicyConsentYes() {}
    void PrivacyPolicyConsentNo() {}
    void PrivacyPolicyDocumentReading() {}
    void HouseAdsNameEvent(const std::string&) {}
    void HouseAds_SpecificGameEvent_Click(const std::string&, const std::string&) {}
    void otherads(int) {}
    void adsServed(const std::string&) {}
    void currentVersion() {}
    void GameStartStatus() {}
    void InternetConnection(bool) {}
    void characterUnlock(int) {}
    void characterDeath(int, int) {}
    void miniEvents(const std::string&, const std::string&) {}
    void userTimeSpent() {}
    void rewarded_watch(rewardedstate, int, int) {}
    void LevelStatus(levelState, int) {}
    void rateus() {}
    void moregames() {}
    void AdsLoadStatus(const std::string&) {}
    void InHouseLoadStatus(const std::string&) {}
    void languageSelect(const std::string&) {}
    void AutoFire(const std::string&, bool) {}
    void MatchesWon() {}
    void MatchesLoss() {}
    void crossPromotionAnalysis(const std::string&) {}

private:
    static inline engine::PerWorld<AnalyticsManager*> live_{nullptr};
};
