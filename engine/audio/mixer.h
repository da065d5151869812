#pragma once
// The software mixer: voices (a clip, a gain, a loop flag, a position) summed into
// interleaved stereo float. The device thread calls mix(); the main thread starts, stops and
// steers voices; one mutex guards the voice list. Without a device, advance() moves time
// on so is-playing and positions follow the game's clock.
#include <cstdint>
#include <mutex>
#include <optional>
#include <vector>

#include "engine/audio/audio_library.h"

namespace engine::audio {

using VoiceId = std::uint64_t;
inline constexpr VoiceId kNoVoice = 0;

class Mixer {
public:
    static constexpr int kDefaultRate = 48000;
    // Stops, pauses and gain changes ramp over this long, so they never click.
    static constexpr double kRampSeconds = 0.004;

    explicit Mixer(int outputRate = kDefaultRate);

    void setOutputRate(int rate);  // ignored unless positive
    int outputRate() const;

    // kNoVoice when the clip is null or empty.
    VoiceId play(ClipPtr clip, float gain, bool loop);
    void stop(VoiceId id);
    void setPaused(VoiceId id, bool paused);
    void setGain(VoiceId id, float gain);
    void setLoop(VoiceId id, bool loop);

    // Playing: started, not yet at its end, not stopped, not paused by setPaused. The global
    // pause holds voices without changing this answer.
    bool isPlaying(VoiceId id) const;
    // Playing or paused (not ended or stopped).
    bool isActive(VoiceId id) const;
    std::optional<double> positionSeconds(VoiceId id) const;
    std::size_t voiceCount() const;  // including voices still fading out

    // The global pause: every voice holds where it is, voices started meanwhile start held.
    void setAllPaused(bool paused);
    bool allPaused() const;
    void setMasterGain(float gain);

    // Voices playing a clip of the library's names and lengths (a silent stand-in) go on with
    // the library's clip from where they are.
    void adoptClips(const AudioLibrary& library);

    // Overwrites frames of interleaved stereo; the sum is clamped to [-1, 1].
    void mix(float* stereoOut, int frames);
    // As mix, without producing sound.
    void advance(int frames);

private:
    struct Voice {
        VoiceId id = kNoVoice;
        ClipPtr clip;
        double position = 0.0;  // in clip frames
        float gain = 1.0f;
        float current = 1.0f;   // the gain being heard, ramping towards the target
        bool loop = false;
        bool paused = false;
        bool stopping = false;
        bool finished = false;
    };

    void render(float* stereoOut, int frames);
    void renderVoice(Voice& voice, float* stereoOut, int frames) const;
    // Plays up to frames at a gain moving linearly from gainStart by gainStep per frame;
    // returns the frames used (fewer when a one-shot clip ends).
    int renderSpan(Voice& voice, float* stereoOut, int frames, float gainStart, float gainStep) const;
    bool held(const Voice& voice) const { return voice.paused || voice.stopping || allPaused_; }
    template <class Voices>
    static auto* findIn(Voices& voices, VoiceId id);
    Voice* findLocked(VoiceId id);
    const Voice* findLocked(VoiceId id) const;

    mutable std::mutex mutex_;
    std::vector<Voice> voices_;
    VoiceId nextId_ = 1;
    int outputRate_ = kDefaultRate;
    float rampStep_ = 1.0f;  // gain change per output frame
    float masterGain_ = 1.0f;
    bool allPaused_ = false;
};

}  // namespace engine::audio
