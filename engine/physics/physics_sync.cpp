// Bringing Bullet up to date with the scene before a step or a query.
#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/core/game_object.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/bullet_world.h"
#include "engine/physics/physics_internal.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace engine {

using namespace physics_detail;

namespace {

// Rolling and spinning resistance are ours (rolling_resistance.h), not Bullet's.
void applyMaterial(btCollisionObject& object, const PhysicsMaterial& m) {
    object.setFriction(m.friction);
    object.setRollingFriction(0.0f);
    object.setSpinningFriction(0.0f);
    object.setRestitution(m.restitution);
}

// Bullet runs its contact-added callback, where internal edges get smoothed, only for objects with
// this flag. The other flags are kept, and the bit is cleared again when a concave shape gives way
// to another.
void setEdgeCallback(btCollisionObject& object, bool concave) {
    int flags = object.getCollisionFlags() & ~btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    object.setCollisionFlags(concave ? flags | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK : flags);
}

// Zero mass makes setMassProps mark the body static, so that flag is cleared afterwards and
// replaced by the kinematic one. Deactivation is disabled so the body never falls asleep between
// moves.
void makeKinematic(btRigidBody& body) {
    body.setMassProps(0.0f, btVector3(0, 0, 0));
    body.setCollisionFlags((body.getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                           btCollisionObject::CF_KINEMATIC_OBJECT);
    body.forceActivationState(DISABLE_DEACTIVATION);
}

// Bullet damps by (1 - d)^dt; this matches velocity *= 1 / (1 + drag * dt) at the fixed step.
float bulletDamping(float drag, float dt) {
    // Solving (1 - d)^dt = 1 / (1 + drag * dt) for d gives the line below. With drag 1 and dt 0.5,
    // d is 1 - 1.5^-2 = 0.556, and 0.444^0.5 = 0.667 = 1 / 1.5. The early return also keeps a zero
    // dt out of the division.
    if (drag <= 0.0f || dt <= 0.0f) return 0.0f;
    return std::clamp(1.0f - std::pow(1.0f + drag * dt, -1.0f / dt), 0.0f, 1.0f);
}

// Memoised per object for one pass: thousands of colliders on one object must not each scan
// its thousands of components.
class BodyLookup {
public:
    // Walks from the object towards the root and returns the nearest enabled body, so a body on a
    // child wins over one on its parent.
    Rigidbody* enabledBodyAbove(GameObject& object) {
        for (GameObject* o = &object; o; o = o->transform().parent()) {
            // A null entry is an answer too: it records that this object was scanned and has no
            // enabled body.
            auto [known, added] = ownBody_.try_emplace(o, nullptr);
            if (added)
                for (Rigidbody* rb : o->getComponents<Rigidbody>())
                    if (rb->isActiveAndEnabled()) {
                        known->second = rb;
                        break;
                    }
            if (known->second) return known->second;
        }
        return nullptr;
    }

private:
    std::unordered_map<GameObject*, Rigidbody*> ownBody_;
};

}  // namespace

namespace physics_detail {

btTransform objectPose(const GameObject& object) {
    const Transform& t = object.transform();
    return toBt(t.position(), glm::normalize(t.rotation()));
}

// The centre is scaled, then rotated, then added to the position. With centre (1, 0, 0), scale 2
// and a quarter turn about y, the shape sits at (0, 0, -2) from the object. Scale is not part of
// the pose, because the shapes are built already scaled.
btTransform colliderPose(const ColliderState& state) {
    const Transform& t = state.collider->transform();
    glm::quat rotation = glm::normalize(t.rotation());
    return toBt(t.position() + rotation * (state.collider->center * t.lossyScale()), rotation);
}

}  // namespace physics_detail

// The order matters: attachments decide whether a shape is built for a dynamic body, shapes must
// exist before bodies take pointers to them, and replaced shapes are freed last, once the bodies
// have moved on to the new ones.
void PhysicsWorld::sync(float dt) {
    for (auto& c : colliders_) {
        if (!c->collider) continue;
        bool trigger = c->collider->isTrigger;
        // isTrigger is a plain field that can change without notice, so each sync compares it with
        // what was built: a trigger still in a body, or a standalone object of the wrong kind.
        if ((trigger && c->body) || (c->object && isTriggerObject(c->object.get()) != trigger)) attachmentsDirty_ = true;
    }
    if (attachmentsDirty_) resolveAttachments();
    rebuildShapes();
    for (std::size_t i = 0; i < bodies_.size(); ++i)
        if (bodies_[i]->rigidbody) updateBody(*bodies_[i], dt);
    for (auto& c : colliders_)
        if (c->collider && c->object) updateStandalone(*c);
    compact();
    retired_.clear();
}

// Decides for each live collider which body it belongs to. Triggers record their carrier but never
// join its shape. Bodies on both sides of a change are marked dirty so their shape is put together
// again.
void PhysicsWorld::resolveAttachments() {
    attachmentsDirty_ = false;
    BodyLookup bodies;
    for (auto& c : colliders_) {
        if (!c->collider) continue;
        Rigidbody* rb = bodies.enabledBodyAbove(c->collider->gameObject());
        BodyState* carrier = rb ? rb->state_ : nullptr;
        c->carrier = carrier;
        BodyState* wanted = c->collider->isTrigger ? nullptr : carrier;
        if (wanted != c->body) {
            if (c->body) {
                std::erase(c->body->colliders, c.get());
                c->body->shapeDirty = true;
            }
            c->body = wanted;
            if (wanted) {
                auto& list = wanted->colliders;
                // Keeps the list sorted by registration: order 3 joining orders 1 and 4 lands
                // between them. updateBody takes the material from the front entry, so the choice
                // does not depend on when colliders were attached.
                auto at = std::find_if(list.begin(), list.end(), [&](ColliderState* o) { return o->order > c->order; });
                list.insert(at, c.get());
                wanted->shapeDirty = true;
            }
        }
        // Dropped when the collider has joined a body or changed between solid and trigger. In the
        // second case rebuildShapes makes the right kind later in the same sync.
        if (c->object && (c->body || isTriggerObject(c->object.get()) != c->collider->isTrigger)) destroyStandalone(*c);
    }
}

void PhysicsWorld::rebuildShapes() {
    auto& world = bullet_->world();
    for (auto& c : colliders_) {
        if (!c->collider) continue;
        Collider& collider = *c->collider;
        glm::vec3 scale = collider.transform().lossyScale();
        bool dynamic = c->body && c->body->rigidbody && !c->body->rigidbody->isKinematic;
        ShapeKey key = collider.shapeKey();
        // Rebuilds only when the key, the scale or the dynamic state differs from the last build.
        // The dynamic state counts because a mesh on a dynamic body becomes a convex hull.
        if (!c->hasShape || !(key == c->builtKey) || scale != c->builtScale || dynamic != c->builtDynamic) {
            BuiltShape fresh = collider.buildShape(scale, dynamic);
            // colliderOf reads this pointer to get from a touched compound child or mesh back to
            // its collider.
            fresh.shape->setUserPointer(c.get());
            if (c->object) {
                // Out of the world while the shape changes, so Bullet drops the bounds and contact
                // pairs made for the old one. addStandalone puts it back below.
                world.removeCollisionObject(c->object.get());
                c->object->setCollisionShape(fresh.shape.get());
                setEdgeCallback(*c->object, fresh.concave);
            }
            // A body or its compound may still point at the old shape until updateBody runs, so it
            // is parked here and freed at the end of sync.
            if (c->hasShape) retired_.push_back(std::move(c->shape));
            c->shape = std::move(fresh);
            c->builtKey = key;
            c->builtScale = scale;
            c->builtDynamic = dynamic;
            c->hasShape = true;
            if (c->object) addStandalone(*c);
            if (c->body) c->body->shapeDirty = true;
        }
        // A moved centre needs no new shape, only a new place in the body's compound. Standalone
        // colliders pick it up through colliderPose.
        if (c->body && collider.center != c->builtCenter) c->body->shapeDirty = true;
        c->builtCenter = collider.center;
        if (!c->body && !c->object) createStandalone(*c);
    }
}

// ---------------------------------------------------------------- standalone colliders

void PhysicsWorld::createStandalone(ColliderState& c) {
    // Needs the shape to be built already. Triggers become ghost objects, and solid colliders
    // become rigid bodies of zero mass, which Bullet treats as static unless game code has moved
    // them before.
    btTransform pose = colliderPose(c);
    if (c.collider->isTrigger) {
        auto ghost = std::make_unique<btGhostObject>();
        markTriggerObject(*ghost);
        c.object = std::move(ghost);
    } else {
        btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, c.shape.shape.get());
        auto body = std::make_unique<btRigidBody>(info);
        // The flag outlives the object, so an obstacle that once moved comes back as kinematic
        // when it is recreated.
        if (c.kinematicStatic) makeKinematic(*body);
        c.object = std::move(body);
    }
    c.object->setCollisionShape(c.shape.shape.get());
    c.object->setWorldTransform(pose);
    c.object->setInterpolationWorldTransform(pose);
    c.object->setUserPointer(&c.owner);
    setEdgeCallback(*c.object, c.shape.concave);
    applyMaterial(*c.object, c.collider->material);
    c.lastPose = pose;
    addStandalone(c);
}

void PhysicsWorld::addStandalone(ColliderState& c) {
    auto& world = bullet_->world();
    // The upcast gives null for a ghost. A ghost is added in the sensor group with a mask that
    // accepts every group.
    if (auto* body = btRigidBody::upcast(c.object.get())) {
        world.addRigidBody(body);
    } else {
        world.addCollisionObject(c.object.get(), btBroadphaseProxy::SensorTrigger, btBroadphaseProxy::AllFilter);
    }
}

void PhysicsWorld::destroyStandalone(ColliderState& c) {
    if (!c.object) return;
    // The world holds a raw pointer to the object, so it must let go before the object is freed.
    bullet_->world().removeCollisionObject(c.object.get());
    c.object.reset();
}

void PhysicsWorld::updateStandalone(ColliderState& c) {
    auto& world = bullet_->world();
    btTransform pose = colliderPose(c);
    auto* body = btRigidBody::upcast(c.object.get());
    if (body) applyMaterial(*body, c.collider->material);
    // An unmoved collider stops here, after its material has been refreshed, and costs no bounds
    // update.
    if (pose == c.lastPose) return;
    if (body) {
        // Moved by game code: from now on a kinematic obstacle that pushes what it meets.
        if (!c.kinematicStatic) {
            // Bullet sorts bodies into static and non-static as they are added, so the change of
            // kind needs a removal and a new add.
            world.removeRigidBody(body);
            makeKinematic(*body);
            c.kinematicStatic = true;
            world.addRigidBody(body);
        }
        // Bullet derives a kinematic body's velocity from the gap between its interpolation and
        // world transforms. With a limit of 2, a move of 0.3 leaves that gap and pushes what it
        // meets, while a jump of 5 closes it and carries no speed.
        bool placed = (pose.getOrigin() - c.lastPose.getOrigin()).length() > settings_.kinematicTeleportDistance;
        body->setWorldTransform(pose);
        if (placed) body->setInterpolationWorldTransform(pose);
    } else {
        c.object->setWorldTransform(pose);
    }
    // Refreshes the broadphase bounds at once, so a query made before the next step finds the
    // object in its new place.
    world.updateSingleAabb(c.object.get());
    c.lastPose = pose;
}

// ---------------------------------------------------------------- bodies

void PhysicsWorld::destroyBody(BodyState& b) {
    if (!b.body) return;
    // The world lets go first, then the body is freed, and last the compound it used as its shape.
    // The colliders keep their own shapes.
    bullet_->world().removeRigidBody(b.body.get());
    b.body.reset();
    b.compound.reset();
}

// Mass 1 and the empty shape are placeholders. The dirty flag and an applied mass of -1 make
// configureBody set the real values before the body enters the world.
void PhysicsWorld::createBody(BodyState& b) {
    Rigidbody& rb = *b.rigidbody;
    btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, &b.emptyShape);
    b.body = std::make_unique<btRigidBody>(info);
    b.body->setUserPointer(&b.owner);
    b.body->setFlags(b.body->getFlags() | BT_DISABLE_WORLD_GRAVITY);  // gravity is set per body
    btTransform pose = objectPose(rb.gameObject());
    b.body->setWorldTransform(pose);
    b.body->setInterpolationWorldTransform(pose);
    b.appliedMass = -1.0f;
    // NaN is unequal to everything, itself included, so the comparison in updateBody is sure to
    // set gravity.
    b.appliedGravity = glm::vec3(NAN);
    b.shapeDirty = true;
    configureBody(b);
    // Velocities given before the body existed are handed over here. A kinematic body drops them,
    // since its motion comes from its pose.
    if (!rb.isKinematic) {
        b.body->setLinearVelocity(toBt(rb.pendingVelocity_));
        b.body->setAngularVelocity(toBt(rb.pendingAngularVelocity_));
    }
    rb.pendingVelocity_ = rb.pendingAngularVelocity_ = glm::vec3(0.0f);
    bullet_->world().addRigidBody(b.body.get());
    // Recorded so that updateBody, which goes on after this call, does not take the starting pose
    // for a move by game code.
    b.writtenPosition = rb.transform().position();
    b.writtenRotation = rb.transform().rotation();
}

// Shape, mass and kinematic flag; the body is out of the world while this runs.
void PhysicsWorld::configureBody(BodyState& b) {
    Rigidbody& rb = *b.rigidbody;
    btRigidBody& body = *b.body;
    if (b.shapeDirty) {
        std::unique_ptr<btCompoundShape> compound;
        btCollisionShape* shape = &b.emptyShape;
        bool concave = false;
        const auto& parts = b.colliders;
        // A single collider on the body's own object with no offset is used directly, without a
        // compound. Only this path can pass on concave and so turn on edge smoothing.
        if (parts.size() == 1 && parts[0]->collider->center == glm::vec3(0.0f) &&
            &parts[0]->collider->gameObject() == &rb.gameObject()) {
            shape = parts[0]->shape.shape.get();
            concave = parts[0]->shape.concave;
        } else if (!parts.empty()) {
            compound = std::make_unique<btCompoundShape>();
            // Child poses are relative to the body: with no rotation, a body at x = 10 and a
            // collider at x = 12 give a child at x = 2.
            btTransform toLocal = objectPose(rb.gameObject()).inverse();
            for (ColliderState* part : parts) compound->addChildShape(toLocal * colliderPose(*part), part->shape.shape.get());
            shape = compound.get();
        }
        // The body must take the new shape before the next line frees the old compound.
        body.setCollisionShape(shape);
        b.compound = std::move(compound);
        setEdgeCallback(body, concave);
        b.shapeDirty = false;
        b.appliedMass = -1.0f;  // inertia follows the shape
    }
    // Bullet treats zero mass as static, so a dynamic body keeps at least this much.
    float mass = std::max(rb.mass, 1e-4f);
    if (rb.isKinematic) {
        makeKinematic(body);
    } else if (mass != b.appliedMass || b.appliedKinematic) {
        btVector3 inertia(0, 0, 0);
        if (body.getCollisionShape() == &b.emptyShape) inertia.setValue(mass * 0.1f, mass * 0.1f, mass * 0.1f);
        else body.getCollisionShape()->calculateLocalInertia(mass, inertia);
        body.setCollisionFlags(body.getCollisionFlags() &
                               ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT));
        body.setMassProps(mass, inertia);
        body.updateInertiaTensor();
        // Forced, because the plain setter does not leave the DISABLE_DEACTIVATION state that
        // makeKinematic sets.
        body.forceActivationState(ACTIVE_TAG);
        body.setDeactivationTime(0.0f);
        b.appliedGravity = glm::vec3(NAN);  // mass props reset the gravity force
    }
    b.appliedKinematic = rb.isKinematic;
    b.appliedMass = mass;
}

void PhysicsWorld::updateBody(BodyState& b, float dt) {
    auto& world = bullet_->world();
    Rigidbody& rb = *b.rigidbody;
    if (!b.body) {
        createBody(b);
    } else if (b.shapeDirty || rb.isKinematic != b.appliedKinematic ||
               (!rb.isKinematic && std::max(rb.mass, 1e-4f) != b.appliedMass)) {
        world.removeRigidBody(b.body.get());
        configureBody(b);
        world.addRigidBody(b.body.get());
    }
    btRigidBody& body = *b.body;
    markPassesThroughBodies(body, rb.passesThroughBodies);

    glm::vec3 gravity = rb.useGravity ? settings_.gravity : glm::vec3(0.0f);
    if (gravity != b.appliedGravity) {
        body.setGravity(toBt(gravity));
        if (gravity != glm::vec3(0.0f) && !rb.isKinematic) body.activate(true);  // a sleeping body must fall
        b.appliedGravity = gravity;
    }
    // Set on each sync because the converted value depends on dt as well as on the drag fields.
    body.setDamping(bulletDamping(rb.drag, dt), bulletDamping(rb.angularDrag, dt));
    body.setSleepingThresholds(rb.sleepLinearThreshold, rb.sleepAngularThreshold);
    if (rb.continuousCollision) {
        btVector3 centre;
        btScalar radius = 0.0f;
        body.getCollisionShape()->getBoundingSphere(centre, radius);
        // Steps are cut so a continuous body moves at most half its radius in each (see
        // fixedStep); Bullet's own sweep is the safety net beyond that. Its speculative
        // contacts carry no bounce, so they must not take over at ordinary speeds.
        body.setCcdMotionThreshold(radius);
        // For a bounding radius of 0.2135 the sweep starts once a step moves the body more than
        // 0.2135, and uses a sphere of 0.128. A threshold of zero, as below, turns it off.
        body.setCcdSweptSphereRadius(radius * 0.6f);
    } else {
        body.setCcdMotionThreshold(0.0f);
        body.setCcdSweptSphereRadius(0.0f);
    }
    // Bullet keeps one friction and one restitution per object, so the earliest registered
    // collider speaks for the whole body.
    applyMaterial(body, b.colliders.empty() ? PhysicsMaterial{} : b.colliders.front()->collider->material);

    Transform& t = rb.transform();
    // Pending targets are written to the transform and used up, then follow the same path as a
    // direct move: a kinematic body may gain velocity from it, a dynamic one is teleported.
    if (rb.moveTarget_) t.setPosition(*rb.moveTarget_);
    if (rb.moveRotationTarget_) t.setRotation(*rb.moveRotationTarget_);
    rb.moveTarget_.reset();
    rb.moveRotationTarget_.reset();
    if (rb.isKinematic) {
        btTransform pose = objectPose(rb.gameObject());
        if (!(pose == body.getWorldTransform())) {
            bool placed = (pose.getOrigin() - body.getWorldTransform().getOrigin()).length() >
                          settings_.kinematicTeleportDistance;
            body.setWorldTransform(pose);
            if (placed) body.setInterpolationWorldTransform(pose);
            world.updateSingleAabb(&body);
        }
        return;
    }
    glm::vec3 position = t.position();
    glm::quat rotation = t.rotation();
    if (position != b.writtenPosition || rotation != b.writtenRotation) {
        // Game code placed the object: teleport, keeping the velocity.
        btTransform pose = objectPose(rb.gameObject());
        body.setWorldTransform(pose);
        body.setInterpolationWorldTransform(pose);
        body.activate(true);
        world.updateSingleAabb(&body);
        // Remembered so that a second sync with no step in between does not teleport and wake the
        // body again.
        b.writtenPosition = position;
        b.writtenRotation = rotation;
    }
}

}  // namespace engine
