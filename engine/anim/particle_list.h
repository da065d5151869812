#pragma once
// The enabled particle systems of a world, kept by their OnEnable / OnDisable, so the renderer
// walks a short list each frame.
#include <vector>

#include "engine/core/world_system.h"

namespace engine {

class ParticleSystem;

class ParticleList final : public WorldSystem {
public:
    void add(ParticleSystem& system);
    void remove(ParticleSystem& system);
    const std::vector<ParticleSystem*>& systems() const { return systems_; }

private:
    std::vector<ParticleSystem*> systems_;
};

}  // namespace engine
