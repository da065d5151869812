#pragma once
// A simple particle emitter: a burst (and optionally a stream) of short-lived points that fly
// out from the object, fall under their own gravity and fade. The simulation runs in game time
// so headless runs see the same particles the renderer draws (camera-facing sprites, round dots
// or spinning squares of confetti, their colour, size and opacity eased over each one's life).
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/component.h"

namespace engine {

class ParticleSystem : public Component {
    MINIGOLF_COMPONENT(ParticleSystem)
public:
    struct Particle {
        glm::vec3 position{0.0f};
        glm::vec3 velocity{0.0f};
        float age = 0.0f;
        float lifetime = 1.0f;
        glm::vec4 color{1.0f};    // at birth; eased towards endColor
        float spin = 0.0f;        // radians per second, in the screen plane
        float angle = 0.0f;       // radians
    };

    int burstCount = 24;         // particles emitted by Play
    float ratePerSecond = 0.0f;  // a stream while playing, on top of the burst
    float duration = 1.0f;       // how long a Play keeps streaming
    float lifetime = 0.8f;
    float speed = 3.0f;
    float spreadDegrees = 35.0f;  // cone around the object's up axis
    float gravity = -9.81f;
    float size = 0.15f;           // world units across, at birth
    float endSize = -1.0f;        // at the end of life; below 0: the birth size throughout
    glm::vec4 color{1.0f};
    glm::vec4 endColor{1.0f, 1.0f, 1.0f, 0.0f};  // multiplies the birth colour by the end of life
    std::vector<glm::vec4> palette;  // when set, each particle is born with one of these instead of color
    bool round = true;            // round soft dots; false: squares (confetti)
    float spinDegrees = 0.0f;     // the most a square turns per second, either way
    bool playOnAwake = false;
    int maxParticles = 256;

    void Start() override;
    void Update() override;

    void Play();
    void Stop();  // stops emitting; live particles fade out
    void Clear();
    void Emit(int count);
    bool isPlaying() const { return playing_; }
    bool isAlive() const { return playing_ || !particles_.empty(); }
    const std::vector<Particle>& particles() const { return particles_; }
    // What a particle looks like now: its colour and its size in world units.
    glm::vec4 colorOf(const Particle& p) const;
    float sizeOf(const Particle& p) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    glm::vec3 randomDirection();
    float random01();

    std::vector<Particle> particles_;
    bool playing_ = false;
    float playTime_ = 0.0f;
    float emitCarry_ = 0.0f;
    unsigned seed_ = 12345u;
};

}  // namespace engine
