#pragma once
// Registers the physics components with the content registry. Field names in content:
//
//   Rigidbody        mass (1), drag (0), angularDrag (0.05), useGravity (true),
//                    isKinematic (false), continuousCollision (false),
//                    sleepLinearThreshold (0.05 units/s), sleepAngularThreshold (0.1 rad/s)
//                    methods: WakeUp, Sleep
//   every collider   isTrigger (false), center ([0,0,0], local), material (see below)
//   BoxCollider      size ([1,1,1])
//   SphereCollider   radius (0.5)
//   CapsuleCollider  radius (0.5), height (2, end to end), axis ("X" | "Y" | "Z", "Y")
//   CylinderCollider radius (0.5), height (1, along y)
//   MeshCollider     mesh (a primitive kind of engine/mesh, or "" for inline triangles),
//                    segments (24), innerRadius (0.25), arcDegrees (90),
//                    vertices ([[x,y,z], ...]), triangles ([i, j, k, ...]), convex (false)
//   PhysicsSetup     gravity ([0,-9.81,0]), sleepDelay (0.5 s), kinematicTeleportDistance (2)
//
// material is a named material or an object, see physics_codecs.h. Named materials:
//   "default" friction 0.5
//   "ball"    friction 0.5, rolling 0.014, spinning 0.014, restitution 0.7
//   "green"   friction 0.8, rolling 0.014, spinning 0.014, restitution 0.2
//   "wall"    friction 0.3, restitution 0.8
//   "bumper"  friction 0.2, restitution 1.0
//
// World scale for mini golf (measured in tests/engine/physics/tuning_test.cpp): 1 unit =
// 10 cm, PhysicsSetup gravity [0, -98.1, 0]. Ball: SphereCollider radius 0.2135 (a 42.7 mm
// ball), Rigidbody mass 0.0459, continuousCollision true, material "ball"; greens use
// "green", cushions "wall". At this scale Bullet's fixed tolerances (0.04 margins, contact
// thresholds) are small against the ball, and a real putt at 1.83 m/s (18.3 units/s) rolls
// 2.7 m (27 units) on a flat green.
namespace engine::content {
class ComponentRegistry;
}

namespace engine {

void registerPhysicsComponents(content::ComponentRegistry& registry);

}  // namespace engine
