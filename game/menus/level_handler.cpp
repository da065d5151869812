/*
 * Drives the level list from the unlock state in GameConstants. Awake locks all entries, lifts the
 * locks of the unlocked slots, and selects and centres the highest of them; Update then picks the
 * sky from the scroll position. Pressing a locked slot sets unlockPending_ and shows a rewarded
 * ad, and the ad callbacks settle that request by unlocking the slot or dropping it. These
 * callbacks are heard only while the list is enabled.
 */
#include "game/menus/level_handler.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/ads/ad_controller.h"
#include "game/progress/game_constants.h"
#include "game/menus/center_scroller_item.h"
#include "game/menus/loading_menu_listener.h"
#include "game/menus/menu_manager.h"

namespace {
void setActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (auto* o = object.get()) o->setActive(active);
}
}  // namespace

// The cast cuts off the fraction: 0.6 gives 2, and only the very top, 1.0, gives 4. Covering the
// whole range from 0 to 1 therefore takes five materials.
int LevelHandler::SkyIndex(float verticalPosition) { return static_cast<int>(verticalPosition * 4.0f); }

void LevelHandler::Awake() {
    // A screen cannot name the scene's objects, and the scene draws one sky: the list themes it.
    if (!skymeshRenderer)
        if (engine::GameObject* sky = world().find("Sky")) {
            skymeshRenderer = sky->getComponent<engine::MeshRenderer>();
            // Remembered only for a sky found here. A renderer assigned beforehand leaves
            // sceneSky_ empty, and OnDestroy then restores nothing.
            if (skymeshRenderer) sceneSky_ = skymeshRenderer->materialName;
        }
    for (auto& entry : levels) setActive(entry.LockImage, true);
    // The first slot is unlocked before the scan, so there is an unlocked slot to select even on a
    // fresh start.
    GameConstants::SetLevelUnlocked(0);
    MarkUnlocked();
    SelectAndCentre();
}

void LevelHandler::OnEnable() {
    AdController::gaveRewardMethod.add(this, &LevelHandler::GaveReward);
    AdController::noRewardedVideoMethod.add(this, &LevelHandler::NoRewardedAd);
    AdController::cancelRewardedAdMethod.add(this, &LevelHandler::CancelRewardedAd);
}

void LevelHandler::OnDisable() {
    AdController::gaveRewardMethod.remove(this, &LevelHandler::GaveReward);
    AdController::noRewardedVideoMethod.remove(this, &LevelHandler::NoRewardedAd);
    AdController::cancelRewardedAdMethod.remove(this, &LevelHandler::CancelRewardedAd);
}

void LevelHandler::OnDestroy() {
    if (auto* sky = skymeshRenderer.get(); sky && !sceneSky_.empty()) sky->materialName = sceneSky_;
}

void LevelHandler::MarkUnlocked() {
    for (std::size_t i = 0; i < levels.size(); ++i) {
        if (!GameConstants::GetCurrentLevelUnlocked(static_cast<int>(i))) continue;
        // The loop runs upwards, so the last hit is the highest. With slots 0, 1 and 7 unlocked
        // this ends at 7, and slots 2 to 6 keep their locks.
        currentLevel = static_cast<int>(i);
        if (auto* button = levels[i].LevelBtn.get()) button->interactable = true;
        setActive(levels[i].LockImage, false);
    }
}

void LevelHandler::SelectAndCentre() {
    // An empty list has no entry to select, although currentLevel is 0.
    if (currentLevel < 0 || currentLevel >= static_cast<int>(levels.size())) return;
    const LevelLock& entry = levels[static_cast<std::size_t>(currentLevel)];
    setActive(entry.SelectedImage, true);
    if (auto* view = scroller.get(); view && entry.LevelBtn)
        CenterScrollerItem::ScrollToCenter(*view, entry.LevelBtn->gameObject(), CenterScrollerItem::Axis::Vertical);
}

void LevelHandler::Update() {
    auto* view = scroller.get();
    auto* sky = skymeshRenderer.get();
    if (!view || !sky) return;
    int index = SkyIndex(view->verticalNormalizedPosition());
    if (index >= 0 && index < static_cast<int>(skyMat.size())) {
        sky->materialName = skyMat[static_cast<std::size_t>(index)];
    } else if (!warnedSky_) {
        // Update runs again and again, so the flag keeps this to one log line for the life of the
        // list.
        warnedSky_ = true;
        engine::log::error("skyMat holds " + std::to_string(skyMat.size()) + " materials; the level list wants entry " +
                           std::to_string(index));
    }
}

void LevelHandler::LoadLevel(int levelNo) {
    levelNum = levelNo;
    if (!GameConstants::GetCurrentLevelUnlocked(levelNum)) {
        // The slot becomes the level to play only once the ad has paid (GaveReward).
        unlockPending_ = true;
        // The request is marked before the ad is shown, so an outcome reported from within Show
        // already finds it.
        AdController::Show(AdController::AdType::REWARDED);
        return;
    }
    // Starting an unlocked slot drops an earlier request, so a late reward cannot change the level
    // to play.
    unlockPending_ = false;
    GameConstants::SetLevelToPlay(levelNo);
    AdController::Show(AdController::AdType::STATIC);
    if (MenuManager::instance) MenuManager::instance->LoadNextMenu(MenuManager::MenuStates::LOADING);
    LoadingMenuListener::RequestScene(world(), LoadingMenuListener::SceneType::Gameplay, "Cutscene");
}

void LevelHandler::LevelStatusUpdate() {
    // Lifts the lock of each slot up to currentLevel without asking GameConstants, unlike
    // MarkUnlocked, which skips locked slots in between.
    for (int i = 0; i <= currentLevel && i < static_cast<int>(levels.size()); ++i) {
        if (auto* button = levels[static_cast<std::size_t>(i)].LevelBtn.get()) button->interactable = true;
        setActive(levels[static_cast<std::size_t>(i)].LockImage, false);
    }
    GameConstants::SetLevelToPlay(currentLevel);
}

void LevelHandler::GaveReward() {
    // A reward another screen asked for is not this list's to spend.
    if (!unlockPending_) return;
    unlockPending_ = false;
    GameConstants::SetLevelUnlocked(levelNum);
    GameConstants::SetLevelToPlay(levelNum);
    engine::log::info("Level Is:" + std::to_string(levelNum));
    // The selection may move, so all marks are cleared first. If slot 7 is the highest and the ad
    // paid for slot 3, the mark returns to 7 while slot 3 is the level to play.
    for (auto& entry : levels) setActive(entry.SelectedImage, false);
    MarkUnlocked();
    SelectAndCentre();
}

// Without this reset, a reward earned later for something else would unlock the slot pressed here.
void LevelHandler::NoRewardedAd() { unlockPending_ = false; }

void LevelHandler::CancelRewardedAd() { unlockPending_ = false; }
