/*
 * Copies its three fields into the world's physics settings when enabled, starting from the
 * current settings so that any others keep their values.
 */
#include "engine/physics/physics_setup.h"

#include "engine/core/world.h"
#include "engine/physics/physics_world.h"

namespace engine {

void PhysicsSetup::OnEnable() {
    auto& physics = world().system<PhysicsWorld>();
    PhysicsSettings settings = physics.settings();
    settings.gravity = gravity;
    settings.sleepDelay = sleepDelay;
    settings.kinematicTeleportDistance = kinematicTeleportDistance;
    physics.setSettings(settings);
}

}  // namespace engine
