/*
 * Forwards device and pause calls to the device and mixer, and advances the mixer by frame time
 * while no device is open.
 */
#include "engine/audio/audio_system.h"

#include <cmath>

#include "engine/audio/synth_library.h"
#include "engine/core/world.h"

namespace engine::audio {

AudioSystem::AudioSystem() : library_(gameClips()) {}

AudioSystem::~AudioSystem() { device_.close(); }

bool AudioSystem::openDevice() {
    pendingFrames_ = 0.0;
    return device_.open();
}

void AudioSystem::closeDevice() { device_.close(); }

void AudioSystem::setPaused(bool paused) {
    paused_ = paused;
    mixer_.setAllPaused(paused);
}

void AudioSystem::frameStart(World& world) {
    if (device_.isOpen()) return;  // the device's clock moves the voices
    // The fraction carries over to the next frame: at 48000 Hz, 0.0167 s gives 801.6, so 801
    // frames advance and 0.6 waits.
    pendingFrames_ += static_cast<double>(world.time().unscaledDeltaTime()) * mixer_.outputRate();
    const double whole = std::floor(pendingFrames_);
    pendingFrames_ -= whole;
    mixer_.advance(static_cast<int>(whole));
}

}  // namespace engine::audio
