#pragma once
namespace engine::content {
class ComponentRegistry;
}

namespace engine {
// ParticleSystem ("burstCount", "ratePerSecond", "duration", "lifetime", "speed",
// "spreadDegrees", "gravity", "size", "color", "playOnAwake", "maxParticles"; methods Play, Stop).
void registerAnimComponents(content::ComponentRegistry& registry);
}  // namespace engine
