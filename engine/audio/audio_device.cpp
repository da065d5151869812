/*
 * Connects the mixer to an SDL output device. open() starts the audio subsystem, opens a device
 * and adopts the rate it grants; from then on SDL's audio thread calls fill(), which has the mixer
 * write straight into SDL's buffer. A failed open() leaves the object closed, so it can be tried
 * again.
 */
#include "engine/audio/audio_device.h"

#include <SDL2/SDL.h>

#include <string_view>

#include "engine/audio/mixer.h"
#include "engine/core/log.h"

namespace engine::audio {

namespace {

constexpr int kWantedFrames = 1024;  // about 21 ms at 48 kHz: low enough latency for a putt

void mute(std::string_view reason) { log::info("Audio: no sound output (" + std::string(reason) + "); running muted"); }

}  // namespace

AudioDevice::~AudioDevice() { close(); }

bool AudioDevice::open() {
    if (isOpen()) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        mute(std::string("audio subsystem: ") + SDL_GetError());
        return false;
    }
    subsystemStarted_ = true;
    const char* driver = SDL_GetCurrentAudioDriver();
    driver_ = driver ? driver : "";
    // The dummy driver consumes sound on a real-time thread; a virtual clock must drive
    // timing instead, so treat it as no device at all.
    if (driver_.empty() || driver_ == "dummy") {
        mute(driver_.empty() ? "no audio driver" : "dummy driver");
        close();
        return false;
    }

    SDL_AudioSpec wanted{};
    wanted.freq = Mixer::kDefaultRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = kWantedFrames;
    wanted.callback = &AudioDevice::fill;
    wanted.userdata = this;
    SDL_AudioSpec obtained{};
    // Only the rate and buffer size may differ from the request. SDL converts format and channels
    // itself, so fill() can count on stereo floats.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained,
                                  SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
    if (device_ == 0) {
        mute(std::string("device refused: ") + SDL_GetError());
        close();
        return false;
    }
    sampleRate_ = obtained.freq;
    bufferFrames_ = obtained.samples;
    // A device opens paused, so the mixer learns its rate before the first callback can run.
    mixer_.setOutputRate(sampleRate_);
    SDL_PauseAudioDevice(device_, 0);
    log::info("Audio: " + driver_ + " output at " + std::to_string(sampleRate_) + " Hz, " +
              std::to_string(bufferFrames_) + " frames per buffer");
    return true;
}

void AudioDevice::close() {
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);  // waits for a running callback to return
        device_ = 0;
    }
    // SDL counts subsystem starts, so the flag pairs each successful start with exactly one quit,
    // after the device is closed.
    if (subsystemStarted_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        subsystemStarted_ = false;
    }
    sampleRate_ = 0;
    bufferFrames_ = 0;
}

void SDLCALL AudioDevice::fill(void* userdata, Uint8* stream, int length) {
    auto* self = static_cast<AudioDevice*>(userdata);
    // The length is in bytes and a stereo float frame takes 8, so 8192 bytes are 1024 frames.
    const int frames = length / static_cast<int>(2 * sizeof(float));
    self->mixer_.mix(reinterpret_cast<float*>(stream), frames);
}

}  // namespace engine::audio
