#pragma once
// The world's sound: the clip library, the mixer, the output device and the global audio
// pause. Reached through world.system<audio::AudioSystem>(). Until openDevice() succeeds
// it runs muted, advancing voices by the frame's real (unscaled) time, so is-playing and
// positions behave the same headless as with sound. Muted, the library holds the game clips'
// silent stand-ins; once a device opens, the clips are synthesized on a worker thread and
// take over (voices already playing carry on with them) at a frame start.
#include <future>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_library.h"
#include "engine/audio/mixer.h"
#include "engine/core/world_system.h"

namespace engine::audio {

class AudioSystem final : public WorldSystem {
public:
    AudioSystem();  // with the game clips' silent stand-ins
    ~AudioSystem() override;

    // The windowed app calls this once; false means muted (already logged, not an error).
    bool openDevice();
    // Puts the clips of real in place of the stand-ins of the same names, playing ones included.
    void useClips(const AudioLibrary& real);
    void closeDevice();
    bool hasOutput() const { return device_.isOpen(); }

    AudioLibrary& library() { return library_; }
    const AudioLibrary& library() const { return library_; }
    Mixer& mixer() { return mixer_; }

    // The global pause: every source holds where it is until resumed. Lasts across scenes.
    void setPaused(bool paused);
    bool paused() const { return paused_; }

    void frameStart(World& world) override;

private:
    Mixer mixer_;
    AudioDevice device_{mixer_};  // after the mixer: it must stop pulling first
    AudioLibrary library_;
    std::future<const AudioLibrary*> synthesized_;
    double pendingFrames_ = 0.0;
    bool paused_ = false;
};

}  // namespace engine::audio
