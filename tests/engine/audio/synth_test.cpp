/*
 * Checks the synthesized game clips by measuring their samples: level, length, silence, clicks and
 * loop seams. The tests take clips by name from the shared gameClips() set and turn them into
 * floats, which the helpers reduce to an average level or a typical step size. Effects and music
 * loops have separate limits, and the loops are also played through a Mixer across their seam. The
 * last two tests compare whole clip sets with gameClips(), one made afresh and one silent.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/mixer.h"
#include "engine/audio/synth_library.h"
#include "engine/audio/synth_music.h"
#include "tests/engine/audio/audio_test_clips.h"

namespace {

using engine::audio::AudioClip;
using engine::audio::gameClips;

// Full scale, a peak of 1.0, is 0 dB; -3 dB is a peak of about 0.708 and -12 dB about 0.251. An
// all-zero clip gives minus infinity, which fails the level checks.
double peakDb(const AudioClip& clip) { return 20.0 * std::log10(clip.peak()); }

// Covers the half-open range [from, to), which must not be empty, as the sum is divided by its
// length.
double rms(const std::vector<float>& s, std::size_t from, std::size_t to) {
    double sum = 0.0;
    for (std::size_t i = from; i < to; ++i) sum += static_cast<double>(s[i]) * s[i];
    return std::sqrt(sum / static_cast<double>(to - from));
}

// The typical size of one sample-to-sample step; a click is a step far above it.
float stepPercentile(const std::vector<float>& s, double fraction) {
    std::vector<float> steps;
    for (std::size_t i = 1; i < s.size(); ++i) steps.push_back(std::fabs(s[i] - s[i - 1]));
    // Truncates to an index in sorted order: 1001 steps and a fraction of 0.99 give 990. The clip
    // needs at least two samples, since one sample has no step to pick.
    const auto at = static_cast<std::size_t>(fraction * static_cast<double>(steps.size() - 1));
    std::nth_element(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(at), steps.end());
    return steps[at];
}

TEST(SynthClips, EffectsAreShortAudibleUnclippedAndEndOnSilence) {
    struct Case {
        const char* name;
        double minSeconds;
        double maxSeconds;
    };
    const Case cases[] = {{"putt", 0.15, 0.5},   {"hole", 0.5, 1.5},  {"win1", 1.0, 2.5},
                          {"win2", 1.0, 2.5},    {"click", 0.03, 0.15}, {"gameover", 0.8, 2.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto clip = gameClips().find(c.name);
        ASSERT_NE(clip, nullptr);
        const auto s = clip->toFloat();
        EXPECT_GE(clip->durationSeconds(), c.minSeconds);
        EXPECT_LE(clip->durationSeconds(), c.maxSeconds);
        EXPECT_TRUE(std::all_of(s.begin(), s.end(), [](float v) { return std::isfinite(v); }));
        EXPECT_NEAR(peakDb(*clip), -3.0, 0.05);
        EXPECT_GT(rms(s, 0, s.size()), 0.02) << "audible, not a lone spike";
        EXPECT_LT(std::fabs(s.front()), 0.05f) << "starts without a click";
        EXPECT_LT(std::fabs(s.back()), 1e-4f) << "ends on silence";
    }
    // Both names were found in the loop above, whose ASSERT would have ended the test otherwise.
    const auto a = gameClips().find("win1")->toFloat();
    const auto b = gameClips().find("win2")->toFloat();
    double dot = 0.0;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) dot += static_cast<double>(a[i]) * b[i];
    // Dividing by both levels and the length takes loudness out: two identical clips would give 1,
    // whatever their volume.
    const double correlation = dot / (rms(a, 0, a.size()) * rms(b, 0, b.size()) * static_cast<double>(a.size()));
    EXPECT_LT(std::fabs(correlation), 0.5) << "the two win chimes are different sounds";
}

TEST(SynthClips, MusicLoopsAreWholeBarsQuieterThanEffectsAndJoinWithoutASeam) {
    const auto songs = engine::audio::synth::gameplaySongs();
    ASSERT_EQ(songs.size(), 4u);
    for (const auto& song : songs) {
        SCOPED_TRACE(song.name);
        EXPECT_GE(song.bars, 8);
        EXPECT_LE(song.bars, 16);
        const auto clip = gameClips().find(song.name);
        ASSERT_NE(clip, nullptr);
        const auto s = clip->toFloat();
        EXPECT_NEAR(clip->durationSeconds(), song.seconds(), 1.0 / clip->sampleRate);
        EXPECT_NEAR(peakDb(*clip), -12.0, 0.05);
        EXPECT_GT(rms(s, 0, s.size()), 0.01);
        // Quiet stretches are fine, silent bars are not.
        const std::size_t bar = s.size() / static_cast<std::size_t>(song.bars);
        for (int b = 0; b < song.bars; ++b)
            EXPECT_GT(rms(s, b * bar, (b + 1) * bar), 0.003) << "bar " << b + 1;

        // The seam: the step from the last frame to the first, and the curvature across it,
        // look like any other moment of the loop.
        const float typical = stepPercentile(s, 0.99);
        const std::size_t n = s.size();
        EXPECT_LE(std::fabs(s[0] - s[n - 1]), typical);
        // The second difference is zero on a straight line, such as 0.1, 0.2, 0.3, and grows where
        // the slope breaks, so it catches a kink even when the step itself is small.
        const float curvature = std::fabs(s[0] - 2.0f * s[n - 1] + s[n - 2]);
        EXPECT_LE(curvature, typical);

        // Played looped through the mixer (resampled to the device rate), the frames around
        // the seam have no jump larger than the loop's own.
        engine::audio::Mixer mixer(engine::audio::Mixer::kDefaultRate);
        mixer.play(clip, 1.0f, true);
        const auto framesToSeam = static_cast<int>(clip->durationSeconds() * mixer.outputRate());
        // Stops 200 output frames short, so that the 400 mixed next run from before the seam to
        // after it.
        mixer.advance(framesToSeam - 200);
        const auto around = audio_test::mixLeft(mixer, 400);
        float worst = 0.0f;
        for (std::size_t i = 1; i < around.size(); ++i) worst = std::max(worst, std::fabs(around[i] - around[i - 1]));
        EXPECT_LE(worst, 4.0f * typical);
    }
}

TEST(SynthClips, SynthesisIsDeterministic) {
    const auto again = engine::audio::synthesizeGameClips();
    // Equal names make both lookups below find a clip; the samples are then compared exactly, with
    // no tolerance.
    ASSERT_EQ(again.names(), gameClips().names());
    for (const auto& name : again.names())
        EXPECT_EQ(again.find(name)->samples, gameClips().find(name)->samples) << name;
}

TEST(SynthClips, SilentStandInsHaveEveryClipsNameAndLengthAndNoSamples) {
    const auto& standIns = engine::audio::silentGameClips();
    ASSERT_EQ(standIns.names(), gameClips().names());
    for (const auto& name : standIns.names()) {
        SCOPED_TRACE(name);
        const auto silent = standIns.find(name);
        const auto real = gameClips().find(name);
        EXPECT_FALSE(silent->audible());
        EXPECT_TRUE(real->audible());
        EXPECT_EQ(silent->frameCount(), real->frameCount());
        EXPECT_EQ(silent->sampleRate, real->sampleRate);
    }
}

}  // namespace
