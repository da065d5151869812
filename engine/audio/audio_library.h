#pragma once
// Clips by name. Clips are immutable once added and shared with the mixer's voices, so a
// clip replaced or dropped here keeps playing to its end.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine::audio {

using ClipPtr = std::shared_ptr<const AudioClip>;

class AudioLibrary {
public:
    // Replaces a clip of the same name. A clip without a name or samples is refused (logged).
    bool add(AudioClip clip);
    bool add(ClipPtr clip);
    ClipPtr find(std::string_view name) const;
    bool contains(std::string_view name) const { return find(name) != nullptr; }
    std::vector<std::string> names() const;
    std::size_t size() const { return clips_.size(); }

private:
    std::map<std::string, ClipPtr, std::less<>> clips_;
};

}  // namespace engine::audio
