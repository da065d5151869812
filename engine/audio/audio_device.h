#pragma once
// The SDL2 output device that pulls the mixer from SDL's audio thread. No device is a normal
// state (headless runs, the dummy driver, a machine without sound): the game stays muted and
// the owner advances the mixer by frame time instead.
#include <SDL2/SDL_audio.h>

#include <string>

namespace engine::audio {

class Mixer;

class AudioDevice {
public:
    explicit AudioDevice(Mixer& mixer) : mixer_(mixer) {}
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // True when sound reaches a real output; otherwise false with one info line, never an
    // error. The mixer's rate follows what the device grants.
    bool open();
    void close();
    bool isOpen() const { return device_ != 0; }
    int sampleRate() const { return sampleRate_; }
    int bufferFrames() const { return bufferFrames_; }
    const std::string& driverName() const { return driver_; }

private:
    static void SDLCALL fill(void* userdata, Uint8* stream, int length);

    Mixer& mixer_;
    SDL_AudioDeviceID device_ = 0;
    bool subsystemStarted_ = false;
    int sampleRate_ = 0;
    int bufferFrames_ = 0;
    std::string driver_;
};

}  // namespace engine::audio
