/*
 * Keeps non-owning pointers to particle systems, each at most once, in the order they were added.
 */
#include "engine/anim/particle_list.h"

#include <algorithm>

namespace engine {

void ParticleList::add(ParticleSystem& system) {
    if (std::find(systems_.begin(), systems_.end(), &system) == systems_.end()) systems_.push_back(&system);
}

void ParticleList::remove(ParticleSystem& system) { std::erase(systems_, &system); }

}  // namespace engine
