/*
 * Runs one level of the gameplay scene from the stored slot. Awake reads that slot, clamps it into
 * the order, and places the course with the shots of its entry. A win calls OnGameComplete, which
 * unlocks the following slot but leaves the stored one alone; LoadNextLevel then advances the
 * stored slot and reloads the scene, where Awake reads it back. OnGameComplete has to come first,
 * since both count on from the same stored slot.
 */
#include "game/levels/switch_level.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/progress/game_constants.h"
#include "game/levels/level_config.h"
#include "game/remote/remote_services_manager.h"
#include "sdk/haptics/haptics.h"

void SwitchLevel::Awake() {
    GameConstants::EnableRateUs = true;
    world().time().setTimeScale(1.0f);

    if (isTesting) {
        // testingLevel is the number in the template name and counts from 1, unlike the 0-based
        // slots. This path keeps the course's own shot count and returns before the analytics and
        // onCoursePlaced.
        if (testingLevel <= 0) testingLevel = 1;
        spawnedObject = world().instantiate("Levels/Level " + std::to_string(testingLevel));
        return;
    }
    // Once all levels are played, the last slot is played again: slot 99 of 100.
    if (GameConstants::isPlayedAllLevels()) {
        GameConstants::SetLevelToPlay(GameConstants::totalLevels - 1);
        GameConstants::SetLevelUnlocked(GameConstants::totalLevels - 1);
    }

    int stored = GameConstants::GetLevelToPlay();
    int slot = SlotInOrder(stored);
    // The win unlocks and "next" count from the stored slot, so it must be the one played.
    if (slot != stored) GameConstants::SetLevelToPlay(slot);
    if (RemoteServicesManager::instance)
        RemoteServicesManager::instance->SendLevelAnalytics(RemoteServicesManager::LevelAnalyticsState::Started,
                                                            std::to_string(slot + 1));
    LevelSequence::levelsConfig entry = EntryForSlot(slot);
    engine::log::info(LevelSequence::ToJson(entry) + "   Level Index: " + std::to_string(slot));

    spawnedObject = world().instantiate(LevelSequence::CourseTemplate(entry.levelNo));
    if (!spawnedObject) return;  // the content error is already logged
    // The shots belong to the slot and not to the course, so the entry overrides the template's
    // number.
    if (auto* config = spawnedObject->getComponent<LevelConfig>()) config->totalNumberofShots = entry.totalShhots;
    if (onCoursePlaced.hasListeners()) onCoursePlaced.raise();
}

namespace {
// Made on first need, for the world's level count.
engine::PerWorld<LevelSequence::LevelSequenceConfig> defaultOrder;
}  // namespace

const LevelSequence::LevelSequenceConfig& SwitchLevel::OrderInUse() {
    // An empty order counts as none, so the result can be indexed as long as totalLevels is above
    // 0.
    if (LevelSequence::instance && !LevelSequence::instance->levelsData.levelsSeq.empty())
        return LevelSequence::instance->levelsData;
    engine::log::error("No level order registered; playing the default order");
    LevelSequence::LevelSequenceConfig& fallback = defaultOrder;
    // The cached order is rebuilt only when its size differs from the level count. cmp_not_equal
    // compares the unsigned size with the int without a sign conversion.
    if (std::cmp_not_equal(fallback.levelsSeq.size(), GameConstants::totalLevels.value()))
        fallback = LevelSequence::MakeDefaultOrder(GameConstants::totalLevels);
    return fallback;
}

int SwitchLevel::SlotInOrder(int slot) {
    int size = static_cast<int>(OrderInUse().levelsSeq.size());
    if (slot >= 0 && slot < size) return slot;
    // With 100 slots, -3 becomes 0 and 120 becomes 99.
    int clamped = slot < 0 ? 0 : size - 1;
    engine::log::error("Level index " + std::to_string(slot) + " is outside the level order of " +
                       std::to_string(size) + " slots; playing slot " + std::to_string(clamped));
    return clamped;
}

LevelSequence::levelsConfig SwitchLevel::EntryForSlot(int slot) {
    return OrderInUse().levelsSeq[static_cast<std::size_t>(SlotInOrder(slot))];
}

void SwitchLevel::OnGameComplete() {
    engine::log::info("Haptic Success");
    sdk::haptics::play(sdk::haptics::Pattern::Success);
    // Levels are reported counting from 1, so slot 4 goes out as "5".
    if (RemoteServicesManager::instance)
        RemoteServicesManager::instance->SendLevelAnalytics(RemoteServicesManager::LevelAnalyticsState::Completed,
                                                            std::to_string(static_cast<long long>(GameConstants::GetLevelToPlay()) + 1));
    GameConstants::SetLevelUnlocked(GameConstants::NextLevel(GameConstants::GetLevelToPlay()));
}

void SwitchLevel::LoadLevelOnGame() { StartCoroutine(LoadNextLevelAfter(2.0f)); }

engine::Routine SwitchLevel::LoadNextLevelAfter(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    LoadNextLevel();
}

void SwitchLevel::LoadNextLevel() {
    // Stored before the reload, which would otherwise place the same course again.
    GameConstants::SetLevelToPlay(GameConstants::NextLevel(GameConstants::GetLevelToPlay()));
    world().loadScene(world().activeSceneName());
}
