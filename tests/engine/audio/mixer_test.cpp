/*
 * Checks the mixer directly, with voices started by play and moved on either by mix, which also
 * writes stereo samples, or by advance, which moves time only. Clips of constant level turn
 * expected output into simple sums and make a click visible as a large step between neighbouring
 * samples. Pausing and stopping act through a short fade, so tests mix past the fade before they
 * expect silence, a settled position or a freed voice. The last test mixes on a second thread
 * while the first one changes voices.
 */
#include "engine/audio/mixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <numbers>
#include <thread>

#include "tests/engine/audio/audio_test_clips.h"

namespace {

using audio_test::levelClip;
using audio_test::mixLeft;
using engine::audio::AudioClip;
using engine::audio::Mixer;

constexpr int kRate = 48000;
// The longest a fade may last in output frames, rounded up so that a part frame counts as a whole
// one. The tests expect silence from this index on.
const int kRampFrames = static_cast<int>(std::ceil(Mixer::kRampSeconds * kRate));

// Returns the largest jump between neighbouring samples in [from, to), the measure of a click. A
// range of fewer than two samples gives 0.
float maxStep(const std::vector<float>& s, std::size_t from, std::size_t to) {
    float worst = 0.0f;
    for (std::size_t i = from + 1; i < to; ++i) worst = std::max(worst, std::fabs(s[i] - s[i - 1]));
    return worst;
}

TEST(Mixer, SumsVoicesOnBothChannelsAndClampsTheTotal) {
    Mixer mixer(kRate);
    mixer.play(levelClip("a", 0.25f, 1000), 1.0f, false);
    mixer.play(levelClip("b", 0.125f, 1000), 0.5f, false);
    std::vector<float> stereo(2 * 10, 0.0f);
    mixer.mix(stereo.data(), 10);
    // Both clips begin with a silent frame, so the sum starts at zero. Samples are interleaved:
    // frame 5 lies at index 10 for the left channel and 11 for the right.
    EXPECT_FLOAT_EQ(stereo[0], 0.0f);
    EXPECT_FLOAT_EQ(stereo[2 * 5], 0.25f + 0.0625f);
    EXPECT_FLOAT_EQ(stereo[2 * 5 + 1], 0.25f + 0.0625f);

    mixer.play(levelClip("loud", 0.9f, 1000), 1.0f, false);
    mixer.mix(stereo.data(), 10);
    EXPECT_FLOAT_EQ(stereo[2 * 5], 1.0f) << "0.25 + 0.0625 + 0.9 is clamped";
}

TEST(Mixer, OneShotEndsOnItsLastFrameAndIsFreed) {
    Mixer mixer(kRate);
    const auto id = mixer.play(levelClip("short", 0.5f, 100), 1.0f, false);
    EXPECT_TRUE(mixer.isPlaying(id));
    // The 100-frame clip fills indexes 0 to 99 at full level to its last frame, with no fade at a
    // natural end; the other 50 frames must be silent.
    const auto out = mixLeft(mixer, 150);
    EXPECT_FLOAT_EQ(out[99], 0.5f);
    EXPECT_TRUE(std::all_of(out.begin() + 100, out.end(), [](float s) { return s == 0.0f; }));
    EXPECT_FALSE(mixer.isPlaying(id));
    EXPECT_EQ(mixer.voiceCount(), 0u);
}

TEST(Mixer, LoopRepeatsTheClipExactlyAndStaysSmoothWhenResampled) {
    // Ten whole cycles of a sine, so a correct loop is one unbroken sine wave.
    auto sineClip = [](int rate, int frames, double cycles) {
        std::vector<float> samples;
        for (int i = 0; i < frames; ++i)
            samples.push_back(static_cast<float>(0.5 * std::sin(2.0 * std::numbers::pi * cycles * i / frames)));
        return std::make_shared<const AudioClip>(AudioClip::fromFloat("sine", rate, samples));
    };
    {
        Mixer mixer(kRate);
        const auto clip = sineClip(kRate, 480, 10.0);
        mixer.play(clip, 1.0f, true);
        const auto out = mixLeft(mixer, 2000);
        // At equal rates no sample is interpolated, so the output has to match the clip's own
        // samples at every wrap.
        for (std::size_t i = 0; i < out.size(); ++i) ASSERT_FLOAT_EQ(out[i], clip->sample(i % 480)) << i;
    }
    {
        // 32 kHz clip on a 48 kHz output: seams fall between clip frames.
        Mixer mixer(kRate);
        mixer.play(sineClip(32000, 320, 10.0), 1.0f, true);
        const auto out = mixLeft(mixer, 4800);
        // Both clips are 1000 Hz sines, here 10 cycles in 320 frames at 32 kHz. The steepest step
        // is 0.5 * 2 * pi * 1000 / 48000, about 0.065; a bad seam would jump further.
        const float sineSlope = static_cast<float>(0.5 * 2.0 * std::numbers::pi * 1000.0 / kRate);
        EXPECT_LE(maxStep(out, 0, out.size()), sineSlope * 1.01f);
    }
}

TEST(Mixer, PauseHoldsThePositionAndResumeContinuesFromIt) {
    Mixer mixer(kRate);
    const auto id = mixer.play(levelClip("tone", 0.5f, kRate), 1.0f, false);
    mixer.advance(4800);
    EXPECT_NEAR(*mixer.positionSeconds(id), 0.1, 1e-9);

    mixer.setPaused(id, true);
    // A paused voice is no longer playing but still active, so its id stays good for a resume; a
    // stopped voice is neither.
    EXPECT_FALSE(mixer.isPlaying(id));
    EXPECT_TRUE(mixer.isActive(id));
    const auto held = mixLeft(mixer, 24000);
    // Read after the fade, which still uses up a little of the clip. This is the place the resume
    // continues from.
    const double pausedAt = *mixer.positionSeconds(id);
    EXPECT_LE(pausedAt - 0.1, static_cast<double>(kRampFrames) / kRate) << "only the fade-out moves on";
    EXPECT_TRUE(std::all_of(held.begin() + kRampFrames, held.end(), [](float s) { return s == 0.0f; }));
    // A fade from 0.5 to 0 spread evenly over kRampFrames steps by 0.5 / kRampFrames a frame; the
    // extra 1% absorbs rounding.
    EXPECT_LE(maxStep(held, 0, held.size()), 0.5f / static_cast<float>(kRampFrames) * 1.01f) << "no click";

    mixer.setPaused(id, false);
    EXPECT_TRUE(mixer.isPlaying(id));
    const auto resumed = mixLeft(mixer, 4800);
    EXPECT_FLOAT_EQ(resumed.back(), 0.5f);
    // The fade-in takes no extra time: 4800 frames move the position by the full 0.1 s.
    EXPECT_NEAR(*mixer.positionSeconds(id), pausedAt + 0.1, 1e-9);
}

TEST(Mixer, StopFadesOutWithoutAClickThenIsSilent) {
    Mixer mixer(kRate);
    // Looped, so the silence can only come from stop and not from the clip's end.
    const auto id = mixer.play(levelClip("tone", 0.5f, kRate), 1.0f, true);
    mixLeft(mixer, 100);
    mixer.stop(id);
    // The id is inactive at once, although the voice goes on sounding through its fade and is
    // freed only by the mixing below.
    EXPECT_FALSE(mixer.isActive(id));
    const auto out = mixLeft(mixer, 1000);
    EXPECT_LE(maxStep(out, 0, out.size()), 0.5f / static_cast<float>(kRampFrames) * 1.01f);
    EXPECT_TRUE(std::all_of(out.begin() + kRampFrames, out.end(), [](float s) { return s == 0.0f; }));
    EXPECT_EQ(mixer.voiceCount(), 0u);
}

TEST(Mixer, GlobalPauseHoldsEveryVoiceAndStartsNewOnesHeld) {
    Mixer mixer(kRate);
    const auto before = mixer.play(levelClip("a", 0.25f, kRate), 1.0f, false);
    mixer.advance(480);
    mixer.setAllPaused(true);
    const auto during = mixer.play(levelClip("b", 0.25f, kRate), 1.0f, false);
    // Mixing while paused lets the first voice fade out and settle, so the position read below is
    // its resting place. The second started during the pause and has not left frame 0.
    const auto out = mixLeft(mixer, 4800);
    EXPECT_TRUE(std::all_of(out.begin() + kRampFrames, out.end(), [](float s) { return s == 0.0f; }));
    EXPECT_DOUBLE_EQ(*mixer.positionSeconds(during), 0.0);
    EXPECT_TRUE(mixer.isPlaying(before)) << "the sources still count as playing";
    const double heldAt = *mixer.positionSeconds(before);

    mixer.setAllPaused(false);
    mixer.advance(4800);
    EXPECT_NEAR(*mixer.positionSeconds(before), heldAt + 0.1, 1e-9);
    EXPECT_NEAR(*mixer.positionSeconds(during), 0.1, 1e-9);
}

TEST(Mixer, ClipsOfAnotherRateKeepTheirDuration) {
    Mixer mixer(kRate);
    const auto id = mixer.play(levelClip("slow", 0.5f, 3200, 32000), 1.0f, false);  // 0.1 s
    // 3200 frames at 32 kHz last 0.1 s, or 4800 output frames, so the voice is alive after 4799
    // and gone after 4801. Counting clip frames as output frames would end it at 3200.
    mixer.advance(4799);
    EXPECT_TRUE(mixer.isPlaying(id));
    mixer.advance(2);
    EXPECT_FALSE(mixer.isPlaying(id));
}

TEST(Mixer, SilentStandInPlaysItsLengthAndHandsOverToTheRealClipWhereItIs) {
    Mixer mixer(kRate);
    const auto standIn = std::make_shared<const AudioClip>(AudioClip::silent("tone", kRate, 1000));
    const auto other = std::make_shared<const AudioClip>(AudioClip::silent("other", kRate, 2000));
    const auto looped = mixer.play(standIn, 1.0f, true);
    const auto oneShot = mixer.play(other, 1.0f, false);
    auto out = mixLeft(mixer, 600);
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](float s) { return s == 0.0f; }));
    EXPECT_NEAR(*mixer.positionSeconds(looped), 600.0 / kRate, 1e-9);

    engine::audio::AudioLibrary real;
    real.add(levelClip("tone", 0.5f, 1000));
    real.add(levelClip("other", 0.25f, 1999));  // not the stand-in's length: left alone
    // A voice takes the new clip only where both name and length match. Positions then mean the
    // same in either clip, so the loop goes on from frame 600 and reaches 900 below.
    mixer.adoptClips(real);
    out = mixLeft(mixer, 300);
    EXPECT_FLOAT_EQ(out[0], 0.5f) << "the real clip, from frame 600 on";
    EXPECT_NEAR(*mixer.positionSeconds(looped), 900.0 / kRate, 1e-9);
    mixer.stop(looped);
    // Twice the fade length, so the stopped loop is certainly out of the mix before the one-shot
    // is listened to alone.
    mixLeft(mixer, 2 * kRampFrames);
    out = mixLeft(mixer, 50);
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](float s) { return s == 0.0f; }));
    EXPECT_TRUE(mixer.isPlaying(oneShot));
    // The one-shot has moved 600 + 300 + 2 * kRampFrames + 50 frames by now, and these 700 must
    // take it past 2000. That needs a kRampFrames of at least 175, and the check before needs one
    // below 525: mind both when changing the ramp.
    out = mixLeft(mixer, 700);
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](float s) { return s == 0.0f; }));
    EXPECT_FALSE(mixer.isPlaying(oneShot)) << "the stand-in's length still ends it";
}

TEST(Mixer, AdvanceMovesVoicesExactlyAsMixingDoes) {
    Mixer mixing(kRate), advancing(kRate);
    // 10000 frames at 32 kHz are 15000 output frames, so the third step below runs once round the
    // whole loop, while the others cover a single frame and uneven lengths.
    const auto clip = levelClip("tone", 0.5f, 10000, 32000);
    const auto a = mixing.play(clip, 1.0f, true);
    const auto b = advancing.play(clip, 1.0f, true);
    for (int frames : {1, 777, 15000, 333}) {
        mixLeft(mixing, frames);
        advancing.advance(frames);
        ASSERT_NEAR(*mixing.positionSeconds(a), *advancing.positionSeconds(b), 1e-9) << frames;
    }
}

TEST(Mixer, DeviceThreadMixingWhileTheGameStartsAndStopsVoices) {
    Mixer mixer(kRate);
    const auto clip = levelClip("tone", 0.01f, 300);
    // Shared by the two threads: done ends the device loop, mixes shows that it has begun, and
    // steps lets it wait for the game's next change.
    std::atomic<bool> done{false};
    std::atomic<int> mixes{0};
    std::atomic<int> steps{0};
    std::thread device([&] {
        std::vector<float> buffer(2 * 256);
        while (!done.load()) {
            mixer.mix(buffer.data(), 256);
            ++mixes;
            // Like a real device, leave the lock alone between buffers.
            const int seen = steps.load();
            while (!done.load() && steps.load() == seen) std::this_thread::yield();
        }
    });
    while (mixes.load() == 0) std::this_thread::yield();
    // Counts the voices that must remain: looping and never stopped, so odd multiples of 3, which
    // makes 167 of the 1000. Paused ones among them, such as i = 15, still count as voices.
    std::size_t expected = 0;
    for (int i = 0; i < 1000; ++i) {
        const bool loops = i % 3 == 0;
        const bool stopped = i % 2 == 0;
        const auto id = mixer.play(clip, 1.0f, loops);
        if (stopped) mixer.stop(id);
        // At i = 30 the voice is stopped and then paused; the pause must not keep it from being
        // freed.
        if (loops && i % 5 == 0) mixer.setPaused(id, true);
        if (loops && !stopped) ++expected;  // the rest end by themselves
        ++steps;
    }
    done = true;
    device.join();
    // The device thread has been joined, so this runs alone. 1000 frames outlast both the
    // 300-frame clip and any fade, leaving just the loops.
    mixer.advance(1000);
    EXPECT_EQ(mixer.voiceCount(), expected);
}

}  // namespace
