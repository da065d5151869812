/*
 * Runs the rating dialogs and asks the store for its in-app review. The star dialog stops game
 * time in Start, starsClicked stores the choice and enables the rate button, and
 * rateInStoreClicked starts the review for a high choice, records the rating and closes through
 * laterBtnClicked, which starts time again. The iOS variant holds the pause itself until its OK
 * button is clicked.
 */
#include "game/services/rate_prompt.h"

#include <charconv>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/prefs/preference_store.h"
#include "game/progress/game_constants.h"
#include "sdk/store/store.h"

void RecordAppRated() {
    // An installed hook replaces the local write; it is expected to store the 0 itself.
    if (onAppRated) {
        onAppRated();
        return;
    }
    GameConstants::Store().setInt(kRateKey, 0);
    GameConstants::Store().flush();
}

void InappReviewManager::Awake() { instance = this; }

void InappReviewManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void InappReviewManager::showRateMenu() { requireRate(); }

// The coroutine runs on this component, not on the dialog, which rateInStoreClicked destroys right
// after asking.
void InappReviewManager::requireRate() { StartCoroutine(RequireRateRoutine()); }

engine::Routine InappReviewManager::RequireRateRoutine() {
    co_await engine::WaitForSecondsRealtime(0.1f);
    sdk::store::ReviewFlowResult flow = sdk::store::Store::RequestReviewFlow();
    if (flow.error != 0) co_return;
    sdk::store::Store::LaunchReviewFlow(flow.info);
}

void NativeAndroidRateDialogListener::Start() {
    world().time().setTimeScale(0.0f);
    // No star is chosen yet, so the initial index of 0 must not be submitted as a choice.
    if (auto* button = rateButton.get()) button->interactable = false;
    if (auto* text = title.get()) text->text = "Enjoying " + productName.value() + "?";
}

void NativeAndroidRateDialogListener::starsClicked(const std::string& starName) {
    int chosen = -1;
    auto [end, ec] = std::from_chars(starName.data(), starName.data() + starName.size(), chosen);
    // The whole name must be a number: "3" passes, while "3a", "Star3" and "-1" are refused and
    // leave the previous choice as it was.
    if (ec != std::errc() || end != starName.data() + starName.size() || chosen < 0) {
        engine::log::error("Rate dialog: a star named \"" + starName + "\" has no position");
        return;
    }
    // Positions are 0-based: "2" colours stars 0, 1 and 2, and the threshold of 3 below means the
    // fourth star.
    index = chosen;
    for (std::size_t i = 0; i < stars.size(); ++i)
        if (auto* star = stars[i].get()) star->color = static_cast<int>(i) <= index ? activeStar : passiveStar;
    if (auto* button = rateButton.get()) button->interactable = true;
    if (auto* panel = finalPanel.get()) panel->setActive(index >= 3);
}

void NativeAndroidRateDialogListener::rateInStoreClicked() {
    if (index >= 3) {
        if (InappReviewManager::instance) InappReviewManager::instance->requireRate();
        RecordAppRated();
    }
    laterBtnClicked();
}

void NativeAndroidRateDialogListener::laterBtnClicked() {
    world().time().setTimeScale(1.0f);
    world().destroy(gameObject());
}

void IOSRateMenuSupportManager::Start() {
    world().time().setTimeScale(0.0f);
    if (auto* o = txt_Loading.get()) o->setActive(true);
    if (auto* o = txt_Ok.get()) o->setActive(false);
}

void IOSRateMenuSupportManager::Update() {
    // Set again on each update, so the pause holds even if other code changes the scale meanwhile.
    world().time().setTimeScale(0.0f);
    if (timer >= 0.0f) {
        // Unscaled time is needed because game time stands still here. From 1.0 the timer runs out
        // after about 0.83 seconds.
        timer -= 1.2f * world().time().unscaledDeltaTime();
        return;
    }
    if (auto* o = txt_Loading.get()) o->setActive(false);
    if (auto* o = txt_Ok.get()) o->setActive(true);
}

void IOSRateMenuSupportManager::okButtonCLicked() {
    world().time().setTimeScale(1.0f);
    world().destroy(gameObject());
}
