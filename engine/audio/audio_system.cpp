/*
 * Moves voices by the device's clock when one is open and by frame time otherwise, and swaps
 * synthesized clips in for silent ones at a frame start.
 */
#include "engine/audio/audio_system.h"

#include <chrono>
#include <cmath>

#include "engine/audio/synth_library.h"
#include "engine/core/world.h"

namespace engine::audio {

AudioSystem::AudioSystem() : library_(silentGameClips()) {}

AudioSystem::~AudioSystem() { device_.close(); }

bool AudioSystem::openDevice() {
    pendingFrames_ = 0.0;
    if (!device_.open()) return false;
    // The valid check keeps a second open from starting another worker while a result is still
    // pending.
    if (!synthesized_.valid()) synthesized_ = std::async(std::launch::async, [] { return &gameClips(); });
    return true;
}

void AudioSystem::useClips(const AudioLibrary& real) {
    const AudioLibrary& standIns = silentGameClips();
    for (const auto& name : real.names())
        if (library_.find(name) == standIns.find(name)) library_.add(real.find(name));
    mixer_.adoptClips(real);
}

void AudioSystem::closeDevice() { device_.close(); }

void AudioSystem::setPaused(bool paused) {
    paused_ = paused;
    mixer_.setAllPaused(paused);
}

void AudioSystem::frameStart(World& world) {
    if (synthesized_.valid() && synthesized_.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        if (const AudioLibrary* real = synthesized_.get()) useClips(*real);
    if (device_.isOpen()) return;  // the device's clock moves the voices
    // At 48000 Hz a frame of 1/144 s is 333.33 audio frames; the fraction waits for later calls.
    pendingFrames_ += static_cast<double>(world.time().unscaledDeltaTime()) * mixer_.outputRate();
    const double whole = std::floor(pendingFrames_);
    pendingFrames_ -= whole;
    mixer_.advance(static_cast<int>(whole));
}

}  // namespace engine::audio
