/*
 * Stores shared clips in a map by name, after refusing those that could not be played.
 */
#include "engine/audio/audio_library.h"

#include "engine/core/log.h"

namespace engine::audio {

bool AudioLibrary::add(AudioClip clip) { return add(std::make_shared<const AudioClip>(std::move(clip))); }

bool AudioLibrary::add(ClipPtr clip) {
    // A silent clip passes, because frameCount then gives its silentFrames.
    if (!clip || clip->name.empty() || clip->frameCount() == 0 || clip->sampleRate <= 0) {
        log::warning("Audio: refused a clip without name, frames or sample rate");
        return false;
    }
    clips_[clip->name] = std::move(clip);
    return true;
}

ClipPtr AudioLibrary::find(std::string_view name) const {
    // The map's transparent comparison looks up a string_view without building a string.
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : it->second;
}

std::vector<std::string> AudioLibrary::names() const {
    std::vector<std::string> out;
    out.reserve(clips_.size());
    // Names come out in the map's sorted order.
    for (const auto& [name, clip] : clips_) out.push_back(name);
    return out;
}

}  // namespace engine::audio
