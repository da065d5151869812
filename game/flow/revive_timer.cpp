/*
 * Counts the revive offer down while the level stands frozen, and opens the fail screen at the
 * end. Start resets the countdown and hides the play controls; Update then draws and lowers the
 * time each frame. Ad events and the HUD's AskForRevive share the flag stopTimerByAd, which holds
 * the countdown while an ad is coming or showing.
 */
#include "game/flow/revive_timer.h"

#include <algorithm>

#include "engine/core/world.h"
#include "game/ads/ad_controller.h"
#include "game/flow/skip_menu_listener.h"
#include "game/golf/golf_camera.h"
#include "game/progress/game_constants.h"
#include "game/levels/switch_level.h"
#include "game/menus/menu_manager.h"

void ReviveTimer::Awake() { instance = this; }

void ReviveTimer::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void ReviveTimer::OnEnable() {
    AdController::rewardedAdShowingMethod.add(this, &ReviveTimer::OnRWShowing);
    AdController::rewardedInterstitialAdShowingMethod.add(this, &ReviveTimer::OnRWShowing);
    AdController::rewardedAdShowingFailedMethod.add(this, &ReviveTimer::OnSkip);
    AdController::cancelRewardedAdMethod.add(this, &ReviveTimer::OnSkip);
    // Without an ad the countdown must go on, or it would stand still for good.
    AdController::noRewardedVideoMethod.add(this, &ReviveTimer::OnSkip);
}

void ReviveTimer::OnDisable() {
    AdController::rewardedAdShowingMethod.remove(this, &ReviveTimer::OnRWShowing);
    AdController::rewardedInterstitialAdShowingMethod.remove(this, &ReviveTimer::OnRWShowing);
    AdController::rewardedAdShowingFailedMethod.remove(this, &ReviveTimer::OnSkip);
    AdController::cancelRewardedAdMethod.remove(this, &ReviveTimer::OnSkip);
    AdController::noRewardedVideoMethod.remove(this, &ReviveTimer::OnSkip);
}

void ReviveTimer::Start() {
    remaningTime = time;
    isDone = false;
    // The flag belongs to the world, not to this object, so an earlier offer that ended in an ad
    // may have left it true.
    stopTimerByAd = false;
    if (SkipMenuListener* bar = SkipMenuListener::instance) {
        bar->ShowPlayControls(false);
        if (auto* skip = bar->skipButton.get()) skip->setActive(false);
        GolfCamera::isStop = false;
    }
    if (auto* shots = shotsText.get())
        if (LevelSequence::instance)
            shots->text = std::to_string(SwitchLevel::EntryForSlot(GameConstants::GetLevelToPlay()).totalShhots) + " x";
}

void ReviveTimer::Update() {
    if (isDone) return;
    if (remaningTime < 0.0f) {
        // Set before the call, so the fail screen is requested once even though Update keeps
        // running.
        isDone = true;
        OnTimerComplete();
        return;
    }
    // Leaves remaningTime untouched, so the countdown goes on from the same value once OnSkip
    // clears the flag.
    if (stopTimerByAd) return;
    world().time().setTimeScale(0.0f);
    if (auto* text = uiText.get()) text->text = std::to_string(static_cast<int>(remaningTime) % 60);
    // With a length of 10 and 4.9 left the ring is 0.49 full and the text above reads 4. A length
    // of zero gives an empty ring instead of a division by zero.
    if (auto* fill = uiFill.get()) fill->fillAmount = time > 0.0f ? std::clamp(remaningTime / time, 0.0f, 1.0f) : 0.0f;
    // Unscaled time is needed because the time scale was just set to 0; scaled time would never
    // run the countdown down.
    remaningTime -= world().time().unscaledDeltaTime();
}

void ReviveTimer::OnTimerComplete() {
    world().time().setTimeScale(0.0f);
    if (MenuManager::instance) MenuManager::instance->LoadNextMenu(MenuManager::MenuStates::FAIL);
}
