/*
 * Finds a clip's largest absolute sample value; an empty clip gives 0.
 */
#include "engine/audio/audio_clip.h"

#include <cmath>

namespace engine::audio {

float AudioClip::peak() const {
    float highest = 0.0f;
    for (float s : samples) highest = std::fmax(highest, std::fabs(s));
    return highest;
}

}  // namespace engine::audio
