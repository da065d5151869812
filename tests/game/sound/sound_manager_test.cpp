/*
 * Checks which clips SoundManager chooses and on which audio source they play. SetUp builds the
 * manager with an effects source and a music source in a test world and gives it named clips; the
 * tests then set the level to play, call PlayFx and look at the source. The level has to be set
 * before PlayFx, which picks the loop from it.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/prefs/preference_store.h"
#include "game/progress/game_constants.h"
#include "game/sound/sound_manager.h"
#include "tests/support/test_world.h"

namespace {

struct Sound : ::testing::Test {
    testing_support::TestWorld t;
    SoundManager* sound = nullptr;
    engine::audio::AudioSource* fx = nullptr;
    engine::audio::AudioSource* music = nullptr;

    void SetUp() override {
        auto& object = t.world.createObject("Sound");
        engine::World::ConstructionScope scope(t.world);
        fx = &object.addComponent<engine::audio::AudioSource>();
        // Neither source starts by itself, so what a test finds playing comes from PlayFx.
        fx->playOnAwake = false;
        music = &t.world.createObject("Music", &object).addComponent<engine::audio::AudioSource>();
        music->playOnAwake = false;
        sound = &object.addComponent<SoundManager>();
        sound->fxSource = fx;
        sound->GameplaySource = music;
        sound->gameComplete1 = "win1";
        sound->gameComplete2 = "win2";
        sound->shoot = "putt";
        sound->gameplaySounds = {"music1", "music2", "music3", "music4"};
    }
};

TEST_F(Sound, TheLevelsLoopFollowsItsBandAndKeepsTheClipOutsideTheTable) {
    struct Case {
        int level;
        const char* clip;
    };
    // The levels sit at the edges of the table: 9 and 10 divide music4 from music1, 80 still has a
    // loop, and 81 and -1 have none.
    for (const Case& c : {Case{0, "music4"}, Case{9, "music4"}, Case{10, "music1"}, Case{29, "music2"},
                          Case{65, "music3"}, Case{70, "music2"}, Case{80, "music2"}, Case{81, "kept"},
                          Case{-1, "kept"}}) {
        // Reset on each pass; otherwise a level without a loop would show the clip of the case
        // before.
        music->clip = "kept";
        GameConstants::SetLevelToPlay(c.level);
        sound->PlayFx(SoundTypes::GamePlay);
        EXPECT_EQ(music->clip, c.clip) << "level " << c.level;
    }
}

TEST_F(Sound, TheWinPlaysTwoClipsAtOnceOnTheEffectsSource) {
    t.frames(1);
    sound->PlayFx(SoundTypes::GAMECOMPLETE);
    t.frames(1);
    // Both win clips must still be counted one frame later, so the second may not replace the
    // first.
    EXPECT_EQ(fx->oneShotsPlaying(), 2);
}

TEST_F(Sound, ASecondSoundPlayerRemovesItself) {
    // Held through a Ref because the component is destroyed during the next frame; the Ref then
    // tests false, where a plain pointer would dangle.
    engine::Ref<SoundManager> other(&t.world.createObject("Other Sound").addComponent<SoundManager>());
    t.frames(1);
    EXPECT_EQ(SoundManager::instance, sound);
    EXPECT_FALSE(other);
}

}  // namespace

namespace {

TEST_F(Sound, AShortListOfLoopsIsReportedAndTheClipKept) {
    sound->gameplaySounds = {"music1"};
    music->clip = "kept";
    // Entries count from 0, so entry 2 is the third clip and a list of one cannot supply it.
    GameConstants::SetLevelToPlay(30);  // wants entry 2
    engine::log::Capture log;
    sound->PlayFx(SoundTypes::GamePlay);
    EXPECT_EQ(music->clip, "kept");
    EXPECT_TRUE(log.contains("gameplaySounds holds 1 clips; level 30 wants entry 2"));
}

}  // namespace
