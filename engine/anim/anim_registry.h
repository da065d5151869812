#pragma once
namespace engine::content {
class ComponentRegistry;
}

namespace engine {
// ParticleSystem ("burstCount", "ratePerSecond", "duration", "lifetime", "speed",
// "spreadDegrees", "gravity", "size", "endSize", "color", "endColor", "palette", "round",
// "spinDegrees", "playOnAwake", "maxParticles"; methods Play, Stop).
void registerAnimComponents(content::ComponentRegistry& registry);
}  // namespace engine
