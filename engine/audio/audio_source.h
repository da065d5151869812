#pragma once
// A sound emitter on a game object: one main clip (Play, Stop, Pause, UnPause, looping) and
// any number of overlapping one-shots. Voices live in the world's AudioSystem.
#include <string>
#include <vector>

#include "engine/audio/audio_library.h"
#include "engine/audio/mixer.h"
#include "engine/core/component.h"

namespace engine::audio {

class AudioSystem;

class AudioSource : public Component {
    MINIGOLF_COMPONENT(AudioSource)
public:
    std::string clip;   // a clip name of the AudioSystem's library
    float volume = 1.0f;
    bool loop = false;
    bool playOnAwake = true;
    bool mute = false;  // silent, but time still passes

    // Starts the main clip from its beginning (restarting it if it plays).
    void Play();
    // Stops the main clip and every one-shot of this source.
    void Stop();
    void Pause();
    void UnPause();
    // Plays a clip over whatever this source plays; one-shots overlap each other.
    void PlayOneShot(const std::string& clipName, float volumeScale);
    void PlayOneShot(const std::string& clipName) { PlayOneShot(clipName, 1.0f); }
    void PlayOneShot(const ClipPtr& sound, float volumeScale = 1.0f);

    // The main clip is playing: started, not at its end, not stopped or paused. Stays true
    // under the global pause.
    bool isPlaying() const;
    int oneShotsPlaying() const;
    // Seconds into the main clip, 0 when none.
    double playbackTime() const;

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    float effectiveGain() const;
    AudioSystem* system() const;  // the world's, created on first use
    AudioSystem* existingSystem() const;
    void applySettings();

    VoiceId main_ = kNoVoice;
    std::vector<std::pair<VoiceId, float>> oneShots_;  // with their volume scale
    float appliedGain_ = 1.0f;
    bool appliedLoop_ = false;
};

}  // namespace engine::audio
