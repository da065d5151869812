/*
 * Runs the gift meter: Start works out and saves the new target, Update moves the slider towards
 * it, and a full meter opens the gift menu. The saved value changes before the animation, so
 * closing the app mid-fill loses no progress.
 */
#include "game/economy/gift_handler.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/prefs/preference_store.h"
#include "game/levels/course_play.h"
#include "game/progress/game_constants.h"
#include "game/progress/gift_meter.h"
#include "game/menus/menu_manager.h"

void GiftHandler::SetButtons(bool interactable) {
    if (auto* button = restartButton.get()) button->interactable = interactable;
    if (auto* button = HomeButton.get()) button->interactable = interactable;
}

void GiftHandler::Start() {
    CoursePlay::isStop = false;
    engine::ui::Slider* meter = giftSlider.get();
    // With no gifts left or no slider, canFill stays false, so Update does nothing and the saved
    // meter is untouched.
    if (GiftMeter::AllReleased() || !meter) {
        engine::setActiveIfPresent(rewardedImg, false);
        engine::setActiveIfPresent(watchAd, true);
        return;
    }
    engine::setActiveIfPresent(rewardedImg, true);
    engine::prefs::PreferenceStore& store = GameConstants::Store();
    targetValue = store.getFloat(GiftMeter::SliderValueKey, 0.0f);
    meter->setValue(targetValue);
    std::string counted = GiftMeter::GiftLevelKey(GameConstants::GetLevelToPlay());
    if (store.getInt(counted, 0) == 1) {
        engine::setActiveIfPresent(rewardedImg, false);
        engine::setActiveIfPresent(watchAd, true);
    } else {
        // Marks the level as counted, so replaying it adds no second step.
        store.setInt(counted, 1);
        targetValue += GiftMeter::kStep;
        store.setFloat(GiftMeter::SliderValueKey, targetValue);
        store.flush();
    }
    // Locks both buttons so the player cannot leave before the gift opens; Update unlocks them.
    if (targetValue >= GiftMeter::kFull) SetButtons(false);
    canFill = true;
}

void GiftHandler::Update() {
    engine::ui::Slider* meter = giftSlider.get();
    if (!canFill || !meter) return;
    // At speed 0.5, a target 0.3 above the current value takes 0.6 s.
    meter->setValue(meter->value() + time().deltaTime() * speed);
    // A stored value left at full (the app closed mid-fill) plus a step lies past the meter's
    // end; the fill counts as done at the end instead of running for ever.
    float stop = std::min(targetValue, std::max(meter->minValue, meter->maxValue));
    if (meter->value() < stop) return;
    meter->setValue(stop);  // the last frame's step would overshoot the mark
    canFill = false;
    SetButtons(true);
    if (targetValue < GiftMeter::kFull) return;
    if (MenuManager::instance) MenuManager::instance->LoadNextMenu(MenuManager::MenuStates::Gift);
    if (auto* root = Main.get()) world().destroy(*root);
    // With the key gone, the next Start reads the default 0.
    GameConstants::Store().deleteKey(GiftMeter::SliderValueKey);
}
