/*
 * Checks audio sources end to end: component fields and calls go in, and play state, playback time
 * and the mixed level come out. The tests run without an audio device, so stepping the world's
 * frames is what moves the sounds along. Two short clips of constant level are added to the
 * library first, which makes each expected level a plain sum of clip level times volume. Since
 * changes reach the voices through frames and short fades, many checks step a frame or two before
 * reading the mixer.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>

#include "engine/audio/audio_registry.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/synth_library.h"
#include "engine/content/content_library.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "tests/engine/audio/audio_test_clips.h"
#include "tests/support/test_world.h"

namespace {

using audio_test::levelClip;
using audio_test::mixLeft;
using engine::audio::AudioSource;
using engine::audio::AudioSystem;

constexpr double kFrame = 1.0 / 60.0;

struct Sources : ::testing::Test {
    testing_support::TestWorld t;
    AudioSystem& audio = t.world.system<AudioSystem>();

    void SetUp() override {
        audio.library().add(levelClip("tone", 0.125f, 24000));  // 0.5 s; levels exact in PCM
        audio.library().add(levelClip("blip", 0.25f, 4800));    // 0.1 s
    }

    // The scope stays open while the fields are set, so the component wakes with its clip and
    // playOnAwake in place. Waking inside addComponent would find the defaults, and nothing would
    // play by itself.
    AudioSource& source(const std::string& clip, bool loop = false, bool playOnAwake = false) {
        engine::World::ConstructionScope scope(t.world);
        auto& s = t.world.createObject("Speaker").addComponent<AudioSource>();
        s.clip = clip;
        s.loop = loop;
        s.playOnAwake = playOnAwake;
        return s;
    }
    // What the device would hear next (without moving time on for the world).
    float level() { return mixLeft(audio.mixer(), 1).front(); }
};

TEST_F(Sources, MutedRunPlaysForTheClipLengthOnRealFrameTime) {
    EXPECT_FALSE(audio.hasOutput());
    auto& once = source("tone", false, true);
    auto& looped = source("tone", true, true);
    EXPECT_TRUE(once.isPlaying()) << "playOnAwake";
    t.world.time().setTimeScale(0.0f);  // a frozen game still hears its sounds run
    t.frames(15);
    EXPECT_NEAR(once.playbackTime(), 15 * kFrame, 1e-3);
    // 35 frames make 0.583 s, past the 0.5 s clip: the single play has ended, while the loop has
    // wrapped round to 0.083 s.
    t.frames(20);
    EXPECT_FALSE(once.isPlaying());
    EXPECT_TRUE(looped.isPlaying());
    EXPECT_LT(looped.playbackTime(), 0.5);
    EXPECT_NEAR(looped.playbackTime(), 35 * kFrame - 0.5, 1e-3);
}

// Muted, the game clips are silent stand-ins; the synthesized ones (made once a device opens)
// take their place, and a loop already playing carries on from where it was, now audible.
TEST_F(Sources, GameClipsPlaySilentUntilTheRealOnesTakeOverWhereTheyAre) {
    ASSERT_NE(audio.library().find("music1"), nullptr);
    EXPECT_FALSE(audio.library().find("music1")->audible());
    auto& music = source("music1", true, true);
    t.frames(30);
    EXPECT_FLOAT_EQ(level(), 0.0f);
    const double at = music.playbackTime();
    EXPECT_NEAR(at, 30 * kFrame, 1e-3);

    // Clips are swapped by name under a voice that is already playing. The time read just before
    // has to survive the swap, or the music would jump when a device opens.
    audio.useClips(engine::audio::gameClips());
    EXPECT_TRUE(audio.library().find("music1")->audible());
    EXPECT_EQ(audio.library().find("tone")->samples.size(), 24000u) << "a clip of the game's own stays";
    EXPECT_TRUE(music.isPlaying());
    EXPECT_NEAR(music.playbackTime(), at, 1e-6);
    // A tenth of a second is searched, not one frame, because a single sample of real music may
    // happen to be zero.
    const auto heard = mixLeft(audio.mixer(), 4800);
    EXPECT_TRUE(std::any_of(heard.begin(), heard.end(), [](float v) { return v != 0.0f; }));
}

TEST_F(Sources, OneShotsOverlapEachOtherAndTheMainClip) {
    auto& s = source("tone", true);
    s.Play();
    s.PlayOneShot("blip");
    s.PlayOneShot("blip", 0.5f);
    // One frame carries the voices past the silent first sample of their clips, so the sum below
    // sees the full levels: 0.125 + 0.25 + 0.25 * 0.5 = 0.5.
    t.frames(1);
    EXPECT_EQ(s.oneShotsPlaying(), 2);
    EXPECT_FLOAT_EQ(level(), 0.125f + 0.25f + 0.125f);
    t.frames(6);  // 0.117 s: both blips are over
    EXPECT_EQ(s.oneShotsPlaying(), 0);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_FLOAT_EQ(level(), 0.125f);
}

TEST_F(Sources, PauseKeepsThePlaceAndStopSilencesEverything) {
    auto& s = source("tone", true);
    s.Play();
    t.frames(6);
    s.Pause();
    EXPECT_FALSE(s.isPlaying());
    // Read straight after Pause, before the fade has run, so the later comparison has to allow for
    // the fade's length.
    const double pausedAt = s.playbackTime();
    t.frames(30);
    EXPECT_NEAR(s.playbackTime(), pausedAt, 0.005) << "at most the anti-click fade moves on";
    s.UnPause();
    t.frames(6);
    EXPECT_NEAR(s.playbackTime(), pausedAt + 6 * kFrame, 0.005);

    s.PlayOneShot("blip");
    s.Stop();
    // The voices are still fading when Stop returns; this frame lets the fade finish, and only
    // then is the voice count zero.
    t.frames(1);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(s.oneShotsPlaying(), 0);
    EXPECT_EQ(audio.mixer().voiceCount(), 0u);
    EXPECT_FLOAT_EQ(level(), 0.0f);
}

TEST_F(Sources, GlobalPauseHoldsSourcesDropsOneShotsAndResumesWhereTheyWere) {
    auto& music = source("tone", true);
    auto& fx = source("");
    music.Play();
    t.frames(6);
    audio.setPaused(true);
    // The frame lets the pause fade run out before the position is read, which is why the later
    // comparison can be exact.
    t.frames(1);
    const double heldAt = music.playbackTime();
    // A one-shot asked for during the global pause is dropped, not queued: the count is zero after
    // the wait, and after the resume only the new click is counted.
    fx.PlayOneShot("blip");  // the click of the button that turned sound off
    t.frames(60);
    EXPECT_TRUE(music.isPlaying()) << "held, not stopped";
    EXPECT_DOUBLE_EQ(music.playbackTime(), heldAt);
    EXPECT_EQ(fx.oneShotsPlaying(), 0);
    EXPECT_FLOAT_EQ(level(), 0.0f);

    audio.setPaused(false);
    fx.PlayOneShot("blip");  // the click of the button that turned it back on
    t.frames(1);
    EXPECT_EQ(fx.oneShotsPlaying(), 1);
    EXPECT_NEAR(music.playbackTime(), heldAt + kFrame, 1e-3);
}

TEST_F(Sources, MuteAndVolumeChangeTheLevelButNotTheTime) {
    auto& s = source("tone", true);
    s.Play();
    s.mute = true;
    t.frames(3);
    EXPECT_FLOAT_EQ(level(), 0.0f);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_NEAR(s.playbackTime(), 3 * kFrame, 1e-3);
    // Voices pick up changed fields in the frame's Update and ramp to them in the next.
    s.mute = false;
    s.volume = 0.5f;
    // 0.125 * 0.5 = 0.0625. After a single frame the voice would not yet have ramped to the new
    // volume.
    t.frames(2);
    EXPECT_FLOAT_EQ(level(), 0.0625f);
    s.volume = 7.0f;  // out of range: full volume, never louder
    t.frames(2);
    EXPECT_FLOAT_EQ(level(), 0.125f);
}

TEST_F(Sources, DisablingStopsAndEnablingPlaysOnAwakeAgain) {
    auto& s = source("tone", true, true);
    auto& object = s.gameObject();
    t.frames(10);
    object.setActive(false);
    EXPECT_FALSE(s.isPlaying());
    object.setActive(true);
    EXPECT_TRUE(s.isPlaying());
    // Enabling starts the clip from the beginning; it does not pick up the 10 frames played
    // before.
    EXPECT_NEAR(s.playbackTime(), 0.0, 1e-9);
    t.world.destroy(object);
    t.frames(2);  // destroyed at the end of the first, faded out in the second
    EXPECT_EQ(audio.mixer().voiceCount(), 0u);
}

TEST_F(Sources, UnknownClipIsLoggedAndPlaysNothing) {
    // The capture has to exist before the calls that log, or their messages would be missed.
    engine::log::Capture capture;
    auto& s = source("nope");
    s.Play();
    s.PlayOneShot("missing");
    EXPECT_FALSE(s.isPlaying());
    EXPECT_TRUE(capture.contains("AudioSource on 'Speaker': no clip named 'nope'"));
    EXPECT_TRUE(capture.contains("no clip named 'missing'"));
}

// Follows a source from content to sound: the template provider fills in the fields from the
// fixture, and the registry then finds methods by name, as content that names a method needs.
TEST_F(Sources, ContentSetsTheFieldsAndBindsTheMethods) {
    engine::content::ComponentRegistry registry;
    engine::audio::registerAudioComponents(registry);
    engine::content::ContentLibrary content(AUDIO_FIXTURE_DIR, registry);
    t.world.setTemplateProvider(&content);
    auto* object = t.world.instantiate("Audio/Music");
    ASSERT_NE(object, nullptr);
    auto* music = object->getComponent<AudioSource>();
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->clip, "music2");
    EXPECT_FLOAT_EQ(music->volume, 0.4f);
    EXPECT_TRUE(music->loop);
    EXPECT_TRUE(music->isPlaying());

    const auto* oneShot = registry.method(*music, "PlayOneShot");
    ASSERT_NE(oneShot, nullptr);
    // The clip name is passed as a string argument; the count below shows that the call reached
    // this very component.
    oneShot->call(*music, std::string("click"));
    EXPECT_EQ(music->oneShotsPlaying(), 1);
    for (const char* name : {"Play", "Stop", "Pause", "UnPause"}) EXPECT_NE(registry.method(*music, name), nullptr);
    // The content library is a local and goes before the fixture's world does, so the world must
    // not keep a pointer to it.
    t.world.setTemplateProvider(nullptr);
}

TEST_F(Sources, DummyDriverFallsBackToMutedWithoutComplaint) {
    // Set before openDevice, because SDL reads the variable when it starts its audio. The value
    // stays set for the rest of the process.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::log::Capture capture;
    EXPECT_FALSE(audio.openDevice());
    EXPECT_FALSE(audio.hasOutput());
    // Running without a device is a normal state, so nothing at warning level or above may be
    // logged on the way.
    for (const auto& line : capture.lines()) EXPECT_LT(line.level, engine::log::Level::Warning) << line.text;
    EXPECT_TRUE(capture.contains("running muted"));

    auto& s = source("tone", false, true);
    t.frames(6);
    EXPECT_NEAR(s.playbackTime(), 6 * kFrame, 1e-3) << "time still runs without a device";
}

}  // namespace
