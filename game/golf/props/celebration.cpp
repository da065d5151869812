#include "game/golf/props/celebration.h"

#include "engine/anim/particle_system.h"

void Celebration::Fire() {
    if (engine::GameObject* spot = at.get())
        transform().setPosition(spot->transform().position() + glm::vec3(0.0f, lift, 0.0f));
    for (auto& burst : bursts)
        if (engine::ParticleSystem* system = burst.get()) {
            // Bursts are children of this object, so they come along to the spot.
            system->Clear();
            system->Play();
        }
}
