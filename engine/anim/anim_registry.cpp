#include "engine/anim/anim_registry.h"

#include "engine/anim/particle_system.h"
#include "engine/content/registry.h"

namespace engine {

void registerAnimComponents(content::ComponentRegistry& registry) {
    registry.add<ParticleSystem>()
        .field("burstCount", &ParticleSystem::burstCount)
        .field("ratePerSecond", &ParticleSystem::ratePerSecond)
        .field("duration", &ParticleSystem::duration)
        .field("lifetime", &ParticleSystem::lifetime)
        .field("speed", &ParticleSystem::speed)
        .field("spreadDegrees", &ParticleSystem::spreadDegrees)
        .field("gravity", &ParticleSystem::gravity)
        .field("size", &ParticleSystem::size)
        .field("endSize", &ParticleSystem::endSize)
        .field("color", &ParticleSystem::color)
        .field("endColor", &ParticleSystem::endColor)
        .field("palette", &ParticleSystem::palette)
        .field("round", &ParticleSystem::round)
        .field("spinDegrees", &ParticleSystem::spinDegrees)
        .field("playOnAwake", &ParticleSystem::playOnAwake)
        .field("maxParticles", &ParticleSystem::maxParticles)
        .method("Play", &ParticleSystem::Play)
        .method("Stop", &ParticleSystem::Stop);
}

}  // namespace engine
