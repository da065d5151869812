#pragma once
// In the gameplay scene: instantiates the course of the stored slot, gives it the slot's shot
// count and reports the level start; offers the actions that end a level.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "game/levels/level_sequence.h"

class SwitchLevel : public engine::Component {
    MINIGOLF_COMPONENT(SwitchLevel)
public:
    bool isTesting = false;
    int testingLevel = 1;

    // The course of the running level.
    static inline engine::PerWorld<engine::Ref<engine::GameObject>> spawnedObject;
    // Raised once the course is placed: the menus' standard and native banners leave with it
    // (the banner backdrop listens).
    static inline engine::Event<> onCoursePlaced;

    void Awake() override;

    // Bound to the win event in content: reports the completion and unlocks the next slot.
    void OnGameComplete();
    // Content controls: go on to the next slot (after 2 seconds, or at once).
    void LoadLevelOnGame();
    void LoadNextLevel();

    // A slot outside the order is logged and clamped into it.
    static int SlotInOrder(int slot);
    // The order entry a slot plays, the slot clamped as above.
    static LevelSequence::levelsConfig EntryForSlot(int slot);

private:
    static const LevelSequence::LevelSequenceConfig& OrderInUse();
    engine::Routine LoadNextLevelAfter(float seconds);
};
