#pragma once
// Rolling and spinning resistance, applied after each solver pass from the contacts' normal
// impulses. Bullet's own rolling friction brakes each world axis separately, so a ball
// putted at an angle curves towards the nearest axis; this brakes the spin as a whole.
class btDiscreteDynamicsWorld;

namespace engine::physics_detail {

void applyRollingResistance(btDiscreteDynamicsWorld& world);

}  // namespace engine::physics_detail
