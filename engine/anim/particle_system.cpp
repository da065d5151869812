/*
 * Emits particles and moves them in game time. Play fires the burst at once, and Update adds the
 * stream while playing, then ages, moves and removes what is alive, so particles outlive a Stop.
 * Emission draws on one seeded generator, while colorOf and sizeOf derive a particle's look from
 * its age without changing it.
 */
#include "engine/anim/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/anim/particle_list.h"

namespace engine {

void ParticleSystem::OnEnable() { world().system<ParticleList>().add(*this); }

void ParticleSystem::OnDisable() {
    if (auto* list = world().findSystem<ParticleList>()) list->remove(*this);
}

glm::vec4 ParticleSystem::colorOf(const Particle& p) const {
    const float t = p.lifetime > 0.0f ? std::clamp(p.age / p.lifetime, 0.0f, 1.0f) : 1.0f;
    // Full strength for most of the life, easing out at the end, so a burst reads before it fades.
    const float ease = t * t;
    // Halfway through its life a particle has ease 0.25, so with the default endColor its alpha is
    // still 75% of the birth value.
    return p.color * glm::mix(glm::vec4(1.0f), endColor, ease);
}

float ParticleSystem::sizeOf(const Particle& p) const {
    if (endSize < 0.0f) return size;
    const float t = p.lifetime > 0.0f ? std::clamp(p.age / p.lifetime, 0.0f, 1.0f) : 1.0f;
    return size + (endSize - size) * t;
}

void ParticleSystem::Start() {
    if (playOnAwake) Play();
}

void ParticleSystem::Play() {
    playing_ = true;
    playTime_ = 0.0f;
    Emit(burstCount);
}

void ParticleSystem::Stop() { playing_ = false; }

void ParticleSystem::Clear() { particles_.clear(); }

float ParticleSystem::random01() {
    // A small deterministic generator: the same splash every time, in every run.
    seed_ = seed_ * 1664525u + 1013904223u;
    // Dropping the low 8 bits leaves 24, which a float holds exactly, so the result stays below 1.
    return static_cast<float>(seed_ >> 8) / static_cast<float>(1u << 24);
}

glm::vec3 ParticleSystem::randomDirection() {
    auto next = [this] { return random01(); };
    float spread = glm::radians(spreadDegrees);
    // Picks the cosine evenly between cos(spread) and 1, which spreads directions evenly over the
    // cone's cap; with a 90 degree spread a draw of 0.5 lands 60 degrees off the axis.
    float theta = std::acos(1.0f - next() * (1.0f - std::cos(spread)));
    float phi = next() * 6.2831853f;
    glm::vec3 local{std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi)};
    return transform().rotation() * local;
}

void ParticleSystem::Emit(int count) {
    glm::vec3 origin = transform().position();
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        Particle p;
        p.position = origin;
        p.velocity = randomDirection() * speed;
        p.lifetime = lifetime;
        p.color = color;
        // Rounding can lift a draw just below 1 times 3 colours to 3.0, hence the cap at the last
        // index.
        if (!palette.empty())
            p.color = palette[std::min(static_cast<std::size_t>(random01() * static_cast<float>(palette.size())),
                                       palette.size() - 1)];
        p.angle = random01() * 6.2831853f;
        p.spin = glm::radians(spinDegrees) * (random01() * 2.0f - 1.0f);
        particles_.push_back(p);
    }
}

void ParticleSystem::Update() {
    float dt = time().deltaTime();
    if (playing_) {
        playTime_ += dt;
        if (ratePerSecond > 0.0f) {
            // The fraction carries over: 90 per second at 60 frames per second is about 1.5 a
            // frame, so frames emit 1 or 2.
            emitCarry_ += ratePerSecond * dt;
            int whole = static_cast<int>(emitCarry_);
            emitCarry_ -= static_cast<float>(whole);
            Emit(whole);
        }
        if (playTime_ >= duration) playing_ = false;
    }
    for (auto& p : particles_) {
        p.age += dt;
        p.velocity.y += gravity * dt;
        p.position += p.velocity * dt;
        p.angle += p.spin * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

}  // namespace engine
