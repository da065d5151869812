#pragma once
// A simple particle emitter: a burst (and optionally a stream) of short-lived points that fly
// out from the object, fall under their own gravity and fade. The simulation runs in game time
// so headless runs see the same particles the renderer draws.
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
    };

    int burstCount = 24;         // particles emitted by Play
    float ratePerSecond = 0.0f;  // a stream while playing, on top of the burst
    float duration = 1.0f;       // how long a Play keeps streaming
    float lifetime = 0.8f;
    float speed = 3.0f;
    float spreadDegrees = 35.0f;  // cone around the object's up axis
    float gravity = -9.81f;
    float size = 0.15f;
    glm::vec4 color{1.0f};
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

private:
    glm::vec3 randomDirection();

    std::vector<Particle> particles_;
    bool playing_ = false;
    float playTime_ = 0.0f;
    float emitCarry_ = 0.0f;
    unsigned seed_ = 12345u;
};

}  // namespace engine
