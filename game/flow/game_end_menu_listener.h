#pragma once
// The level-complete screen: pays the level's coins each time it opens, may ask for a
// rating (once per gameplay scene), offers bonus coins for a rewarded ad, and leaves the level
// by restart, home or next, with a full-screen ad on the way by a fixed rule.
#include "engine/core/component.h"
#include "engine/ui/ui_elements.h"

class GameEndMenuListener : public engine::Component {
    MINIGOLF_COMPONENT(GameEndMenuListener)
public:
    static constexpr int levelReward = 100;  // coins, each opening
    static constexpr int bonusReward = 100;  // coins, for the rewarded ad

    engine::Ref<engine::ui::Text> coinsText;
    // The full-screen ad asked for last on leaving: 0 static (or none yet), 1 interstitial.
    static inline int adpreviousState = 0;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void RestartButtonClicked();
    void HomeButtonClicked();
    void NextButtonClicked();
    void Get300Coins();
    void GaveReward();
    void noAdAvailable();

    // The ad shown on leaving from level index `level`, if any; advances `adpreviousState`.
    static void ShowLeavingAd(int level);

private:
    void RefreshCoins();
};
