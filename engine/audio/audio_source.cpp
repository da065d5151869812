/*
 * Plays one main clip and any number of overlapping one-shots through the world's shared mixer.
 * The source holds only voice ids: main_ for Play, and oneShots_ pairing each id with its volume
 * scale. Update passes changed fields on to those voices and forgets finished one-shots, while
 * disabling the component stops them all.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine::audio {

void AudioSource::Play() {
    auto* sys = system();
    auto& mixer = sys->mixer();
    // The old voice stops before the clip is checked, so Play with an empty or unknown name leaves
    // the main voice silent.
    mixer.stop(main_);
    main_ = kNoVoice;
    if (clip.empty()) return;
    auto sound = sys->library().find(clip);
    if (!sound) {
        log::warning("AudioSource on '" + gameObject().name() + "': no clip named '" + clip + "'");
        return;
    }
    // Remembers what the voice was started with, so applySettings calls the mixer only when a
    // field changes.
    appliedGain_ = effectiveGain();
    appliedLoop_ = loop;
    main_ = mixer.play(std::move(sound), appliedGain_, loop);
}

void AudioSource::Stop() {
    if (auto* sys = existingSystem()) {
        sys->mixer().stop(main_);
        for (const auto& [id, scale] : oneShots_) sys->mixer().stop(id);
    }
    main_ = kNoVoice;
    oneShots_.clear();
}

void AudioSource::Pause() {
    auto* sys = existingSystem();
    if (!sys) return;
    sys->mixer().setPaused(main_, true);
    for (const auto& [id, scale] : oneShots_) sys->mixer().setPaused(id, true);
}

void AudioSource::UnPause() {
    auto* sys = existingSystem();
    if (!sys) return;
    sys->mixer().setPaused(main_, false);
    for (const auto& [id, scale] : oneShots_) sys->mixer().setPaused(id, false);
}

void AudioSource::PlayOneShot(const std::string& clipName, float volumeScale) {
    auto sound = system()->library().find(clipName);
    if (!sound) {
        log::warning("AudioSource on '" + gameObject().name() + "': no clip named '" + clipName + "'");
        return;
    }
    PlayOneShot(sound, volumeScale);
}

void AudioSource::PlayOneShot(const ClipPtr& sound, float volumeScale) {
    auto* sys = system();
    // Under the global pause a one-shot is dropped, not held: clicks made while the sound
    // is off must not all go off together when it comes back.
    if (!sound || sys->paused()) return;
    // Finished ids are cleared here too, so many shots within one frame do not pile up until the
    // next Update.
    std::erase_if(oneShots_, [&](const auto& shot) { return !sys->mixer().isActive(shot.first); });
    // Negative scales become 0, but there is no upper limit, so a one-shot can be louder than the
    // source's own volume.
    const float scale = std::max(volumeScale, 0.0f);
    const VoiceId id = sys->mixer().play(sound, effectiveGain() * scale, false);
    // The scale is kept so the gain can be worked out again: at volume 0.5 a scale of 0.4 gives
    // 0.2, and raising the volume to 1 makes it 0.4.
    if (id != kNoVoice) oneShots_.emplace_back(id, scale);
}

bool AudioSource::isPlaying() const {
    auto* sys = existingSystem();
    return sys && sys->mixer().isPlaying(main_);
}

int AudioSource::oneShotsPlaying() const {
    auto* sys = existingSystem();
    if (!sys) return 0;
    return static_cast<int>(std::count_if(oneShots_.begin(), oneShots_.end(),
                                          [&](const auto& shot) { return sys->mixer().isPlaying(shot.first); }));
}

double AudioSource::playbackTime() const {
    auto* sys = existingSystem();
    return sys ? sys->mixer().positionSeconds(main_).value_or(0.0) : 0.0;
}

void AudioSource::OnEnable() {
    if (playOnAwake && !clip.empty()) Play();
}

void AudioSource::Update() { applySettings(); }

// One-shots are cut off as well. With playOnAwake set, enabling the source again starts the clip
// anew.
void AudioSource::OnDisable() { Stop(); }

// Mute is a gain of 0, not a stop, so the source keeps its voices and clearing mute restores their
// volume.
float AudioSource::effectiveGain() const { return mute ? 0.0f : std::clamp(volume, 0.0f, 1.0f); }

AudioSystem* AudioSource::system() const { return &world().system<AudioSystem>(); }

// May be null, so the callers check it and do nothing, or report silence, in a world without an
// audio system.
AudioSystem* AudioSource::existingSystem() const { return world().findSystem<AudioSystem>(); }

// Fields may be changed at any time by game code; the voices follow once a frame.
void AudioSource::applySettings() {
    auto* sys = existingSystem();
    if (!sys) return;
    const float gain = effectiveGain();
    if (gain != appliedGain_) {
        sys->mixer().setGain(main_, gain);
        for (const auto& [id, scale] : oneShots_) sys->mixer().setGain(id, gain * scale);
        appliedGain_ = gain;
    }
    if (loop != appliedLoop_) {
        sys->mixer().setLoop(main_, loop);
        appliedLoop_ = loop;
    }
    std::erase_if(oneShots_, [&](const auto& shot) { return !sys->mixer().isActive(shot.first); });
}

}  // namespace engine::audio
