/*
 * Sends a pattern to the installed player, or logs its name when none is installed. The player is
 * shared by the whole process, and both setting and reading it take the same mutex.
 */
#include "sdk/haptics/haptics.h"

#include <mutex>
#include <string>

#include "engine/core/log.h"

namespace sdk::haptics {
namespace {
std::mutex playerMutex;
// A function-local static is constructed on first use, so it is ready even for calls made during
// static initialisation.
Player& installedPlayer() {
    static Player player;
    return player;
}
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
    return "unknown";
}

void setPlayer(Player player) {
    std::lock_guard lock(playerMutex);
    installedPlayer() = std::move(player);
}

void play(Pattern pattern) {
    Player player;
    {
        std::lock_guard lock(playerMutex);
        // The player is copied so that it runs after the lock is released. A player that calls
        // setPlayer or play would otherwise lock the same non-recursive mutex twice.
        player = installedPlayer();
    }
    if (player) {
        player(pattern);
        return;
    }
    engine::log::debug(std::string("haptics: ") + patternName(pattern));
}

}  // namespace sdk::haptics
