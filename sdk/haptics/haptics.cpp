/*
 * Hands a vibration pattern to the player installed for the current world, or logs the pattern's
 * name when that player is empty.
 */
#include "sdk/haptics/haptics.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/per_world.h"

namespace sdk::haptics {
namespace {
// The device's player of each world (played from its main thread).
engine::PerWorld<Player> installedPlayer{nullptr};
}  // namespace

const char* patternName(Pattern pattern) {
    switch (pattern) {
        case Pattern::Selection: return "selection";
        case Pattern::Success: return "success";
        case Pattern::Warning: return "warning";
        case Pattern::Failure: return "failure";
        case Pattern::LightImpact: return "light impact";
        case Pattern::MediumImpact: return "medium impact";
        case Pattern::HeavyImpact: return "heavy impact";
        case Pattern::RigidImpact: return "rigid impact";
        case Pattern::SoftImpact: return "soft impact";
    }
    // Reached only by a value outside the enumerators; without a default case, compilers can warn
    // when a new pattern has no name.
    return "unknown";
}

void setPlayer(Player player) { installedPlayer = std::move(player); }

void play(Pattern pattern) {
    // A copy, so a player that calls setPlayer while running does not destroy itself mid-call.
    Player player = installedPlayer.value();
    if (player) {
        player(pattern);
        return;
    }
    engine::log::debug(std::string("haptics: ") + patternName(pattern));
}

}  // namespace sdk::haptics
