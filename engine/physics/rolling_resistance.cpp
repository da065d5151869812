/*
 * Slows the spin of dynamic bodies in proportion to how hard their contacts press. Each contact
 * manifold is reduced to one total impulse and one mean normal, and each active dynamic side then
 * has its spin split into a part about that normal and the rest, braked with separate
 * coefficients. It reads the impulses the solver left in the contact points, so it has to run
 * after a solve.
 */
#include "engine/physics/rolling_resistance.h"

#include <btBulletDynamicsCommon.h>

#include "engine/physics/physics_internal.h"

namespace engine::physics_detail {

namespace {

PhysicsMaterial materialOf(const btCollisionObject* object) {
    // A body made of several colliders is represented by its first one. An object with no collider
    // to ask gets the default material.
    if (BodyState* body = bodyOf(object))
        if (!body->colliders.empty() && body->colliders.front()->collider) return body->colliders.front()->collider->material;
    if (ColliderState* collider = soleColliderOf(object))
        if (collider->collider) return collider->collider->material;
    return {};
}

// Takes up to `impulse` of angular momentum out of the spin about the axes the part keeps.
void brake(btRigidBody& body, const btVector3& spin, btScalar impulse) {
    const btScalar speed = spin.length();
    // Also keeps the division below away from a zero length.
    if (speed < 1e-9f || impulse <= 0.0f) return;
    const btVector3 axis = spin / speed;
    // The inverse inertia turns the impulse into a change of spin, of which only the share along
    // the axis counts. With an inverse inertia of 10 about that axis, an impulse of 0.02 slows the
    // spin by 0.2 rad/s.
    const btScalar slowdown = (body.getInvInertiaTensorWorld() * (axis * impulse)).dot(axis);
    const btVector3 w = body.getAngularVelocity();
    // Once the slowdown reaches the speed, the whole part is removed, so resistance can stop a
    // spin but not reverse it.
    body.setAngularVelocity(slowdown >= speed ? w - spin : w - axis * slowdown);
}

void resist(btRigidBody& body, const btCollisionObject& other, const btVector3& normal, btScalar normalImpulse) {
    const PhysicsMaterial mine = materialOf(&body);
    const PhysicsMaterial theirs = materialOf(&other);
    // Combined as Bullet combines them (see PhysicsMaterial).
    const btScalar rolling = mine.rollingFriction * theirs.friction + theirs.rollingFriction * mine.friction;
    const btScalar spinning = mine.spinningFriction * theirs.friction + theirs.spinningFriction * mine.friction;
    const btVector3 w = body.getAngularVelocity();
    // For w = (3, 4, 0) and normal (0, 1, 0) this is (0, 4, 0), leaving (3, 0, 0) as rolling.
    // Flipping the normal gives the same split, so one normal serves both sides.
    const btVector3 aboutNormal = normal * normal.dot(w);
    brake(body, w - aboutNormal, rolling * normalImpulse);
    brake(body, aboutNormal, spinning * normalImpulse);
}

}  // namespace

void applyRollingResistance(btDiscreteDynamicsWorld& world) {
    btDispatcher* dispatcher = world.getDispatcher();
    for (int i = 0; i < dispatcher->getNumManifolds(); ++i) {
        const btPersistentManifold* manifold = dispatcher->getManifoldByIndexInternal(i);
        btScalar normalImpulse = 0.0f;
        btVector3 normal(0, 0, 0);
        for (int p = 0; p < manifold->getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold->getContactPoint(p);
            normalImpulse += point.getAppliedImpulse();
            // Weighting by impulse lets the points that carry the load decide the direction.
            normal += point.m_normalWorldOnB * point.getAppliedImpulse();
        }
        // Opposed normals can cancel to nearly zero, which cannot be normalized.
        if (normalImpulse <= 0.0f || normal.length2() < 1e-12f) continue;
        normal.normalize();
        const btCollisionObject* a = manifold->getBody0();
        const btCollisionObject* b = manifold->getBody1();
        for (const btCollisionObject* side : {a, b}) {
            auto* body = btRigidBody::upcast(const_cast<btCollisionObject*>(side));
            if (!body || body->isStaticOrKinematicObject() || !body->isActive()) continue;
            resist(*body, side == a ? *b : *a, normal, normalImpulse);
        }
    }
}

}  // namespace engine::physics_detail
