/*
 * Keeps a record for each registered collider and body, advances Bullet by one fixed step in one
 * or more slices, copies the resulting poses back to the objects and answers ray queries.
 * Component and record point at each other; forget() cuts both links but leaves the record in its
 * vector until compact() erases it, so loops must expect a null component. A step runs in a fixed
 * order: sync, queued velocity changes, simulation, write-back, then trigger reports. Ray queries
 * sync between steps with the last dt, so they see changes made since the step.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/bullet_world.h"
#include "engine/physics/physics_internal.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/rolling_resistance.h"
#include "engine/physics/trigger_tracker.h"

namespace engine {

using namespace physics_detail;

namespace {
// Float rays lose precision far out; "unlimited" rays stop here.
constexpr float kLongestRay = 10000.0f;

class ClosestHit : public btCollisionWorld::ClosestRayResultCallback {
public:
    ClosestHit(const btVector3& from, const btVector3& to, bool hitTriggers)
        : ClosestRayResultCallback(from, to), hitTriggers_(hitTriggers) {}
    // Triggers are turned away before the shape test, so one in front of a wall cannot shorten the
    // ray and the wall behind it is still found.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (!hitTriggers_ && isTriggerObject(object)) return false;
        return ClosestRayResultCallback::needsCollision(proxy);
    }

private:
    bool hitTriggers_ = false;
};

float rayLength(float maxDistance) {
    // Negative lengths become 0, and 25000 becomes 10000. Infinity and NaN both fail isfinite and
    // also give 10000, so the end point of the ray is always finite.
    return std::isfinite(maxDistance) ? std::clamp(maxDistance, 0.0f, kLongestRay) : kLongestRay;
}

// Slices per step are capped; beyond that Bullet's own sweep keeps fast bodies from tunnelling.
constexpr int kMaxSubsteps = 16;

struct KinematicMove {
    btCollisionObject* object = nullptr;
    btTransform from, to;
};

// Kinematic objects moved since the last step, from where they were to where they are now.
std::vector<KinematicMove> kinematicMoves(const std::vector<std::unique_ptr<BodyState>>& bodies,
                                          const std::vector<std::unique_ptr<ColliderState>>& colliders) {
    // Bullet's interpolation transform still holds the pose of the last step, while the world
    // transform already holds the new one. Objects whose two poses are equal are left out, and so
    // are records without a Bullet object.
    std::vector<KinematicMove> moves;
    auto consider = [&](btCollisionObject* object) {
        if (!object || !object->isKinematicObject()) return;
        if (!(object->getWorldTransform() == object->getInterpolationWorldTransform()))
            moves.push_back({object, object->getInterpolationWorldTransform(), object->getWorldTransform()});
    };
    for (auto& b : bodies) consider(b->body.get());
    for (auto& c : colliders) consider(c->object.get());
    return moves;
}
}  // namespace

PhysicsWorld::PhysicsWorld()
    : bullet_(std::make_unique<BulletWorld>()), triggers_(std::make_unique<TriggerTracker>()) {}

PhysicsWorld::~PhysicsWorld() {
    // Bodies hold compounds that point at collider shapes: they go first.
    for (auto& b : bodies_) {
        destroyBody(*b);
        // A component may outlive the world; with state_ null its later remove() returns at once
        // instead of touching a freed record.
        if (b->rigidbody) b->rigidbody->state_ = nullptr;
    }
    for (auto& c : colliders_) {
        destroyStandalone(*c);
        if (c->collider) c->collider->state_ = nullptr;
    }
    bodies_.clear();
    colliders_.clear();
}

btDiscreteDynamicsWorld& PhysicsWorld::bullet() { return bullet_->world(); }

// Counts records that still have a component, since forgotten ones stay in the vector until
// compact().
std::size_t PhysicsWorld::colliderCount() const {
    return static_cast<std::size_t>(
        std::count_if(colliders_.begin(), colliders_.end(), [](const auto& c) { return c->collider != nullptr; }));
}

std::size_t PhysicsWorld::bodyCount() const {
    return static_cast<std::size_t>(
        std::count_if(bodies_.begin(), bodies_.end(), [](const auto& b) { return b->rigidbody != nullptr; }));
}

// ---------------------------------------------------------------- registration

void PhysicsWorld::add(Collider& collider) {
    if (collider.state_) return;
    // Every collider costs each step; a course holds a few dozen. Past the cap a scene (a
    // hand-made course of thousands of walls) would run slower than real time.
    if (liveColliders_ >= kMaxColliders) {
        if (!refusedColliders_) {
            log::error("Physics: more than " + std::to_string(kMaxColliders) + " colliders; \"" +
                       collider.gameObject().name() + "\" and those after it do not collide");
        }
        // A refused collider keeps a null state_, so remove() and the single-collider raycast
        // ignore it. The 4096th live collider is accepted and the 4097th refused; forget() frees a
        // place for a later add().
        refusedColliders_ = true;
        return;
    }
    ++liveColliders_;
    auto state = std::make_unique<ColliderState>();
    state->world = this;
    state->collider = &collider;
    state->ref = &collider;
    // Colliders and bodies draw from the same counter, so order is unique across both and follows
    // registration. The trigger tracker sorts its pairs by it.
    state->order = nextOrder_++;
    // The record's address is stored here and in the component. It stays valid when the vector
    // grows because the vector holds unique_ptrs, not the records themselves.
    state->owner = {ObjectOwner::Kind::Collider, state.get()};
    collider.state_ = state.get();
    colliders_.push_back(std::move(state));
    attachmentsDirty_ = true;
}

void PhysicsWorld::remove(Collider& collider) {
    ColliderState* state = collider.state_;
    if (!state) return;
    // Contacts end while both sides still exist.
    triggers_->drop(*state);
    forget(*state);
}

void PhysicsWorld::forget(ColliderState& state) {
    if (state.body) {
        std::erase(state.body->colliders, &state);
        state.body->shapeDirty = true;  // its compound still points at this shape until then
        state.body = nullptr;
    }
    destroyStandalone(state);
    // The count drops only while the component link is set, so forgetting a record twice does not
    // lower it twice.
    if (state.collider) {
        state.collider->state_ = nullptr;
        --liveColliders_;
    }
    state.collider = nullptr;
    state.ref.reset();
    state.carrier = nullptr;
    // Only marks the record. It and its shape stay alive until compact(), which matters because a
    // body's compound may still point at that shape.
    hasRemoved_ = true;
}

void PhysicsWorld::add(Rigidbody& body) {
    if (body.state_) return;
    auto state = std::make_unique<BodyState>();
    state->world = this;
    state->rigidbody = &body;
    state->ref = &body;
    state->order = nextOrder_++;
    state->owner = {ObjectOwner::Kind::Body, state.get()};
    body.state_ = state.get();
    bodies_.push_back(std::move(state));
    attachmentsDirty_ = true;
}

void PhysicsWorld::remove(Rigidbody& body) {
    if (BodyState* state = body.state_) forget(*state);
}

void PhysicsWorld::forget(BodyState& state) {
    if (state.rigidbody && state.body) {
        // Keep the motion, in case the component is enabled again.
        state.rigidbody->pendingVelocity_ = toGlm(state.body->getLinearVelocity());
        state.rigidbody->pendingAngularVelocity_ = toGlm(state.body->getAngularVelocity());
    }
    // Both links are searched over all colliders: a trigger riding on this body has it as carrier
    // while keeping a Bullet object of its own.
    for (auto& c : colliders_) {
        if (c->carrier == &state) c->carrier = nullptr;
        if (c->body == &state) c->body = nullptr;
    }
    state.colliders.clear();
    destroyBody(state);
    if (state.rigidbody) state.rigidbody->state_ = nullptr;
    state.rigidbody = nullptr;
    state.ref.reset();
    attachmentsDirty_ = true;
    hasRemoved_ = true;
}

// Erasing frees the records and shifts the vectors, so this must not run while a loop walks them
// or while something still points at a forgotten record.
void PhysicsWorld::compact() {
    if (!hasRemoved_) return;
    std::erase_if(colliders_, [](const auto& c) { return c->collider == nullptr; });
    std::erase_if(bodies_, [](const auto& b) { return b->rigidbody == nullptr; });
    hasRemoved_ = false;
}

// ---------------------------------------------------------------- stepping

void PhysicsWorld::fixedStep(World&, float dt) {
    lastDt_ = dt;
    sync(dt);
    for (auto& b : bodies_) {
        Rigidbody* rb = b->rigidbody;
        if (!rb || !b->body) continue;
        // A body without a Bullet object was skipped above and keeps its queued change for a later
        // step. A static or kinematic body has the change discarded, so it does not jump when it
        // turns dynamic. The wake-up is needed because Bullet does not move sleeping bodies.
        if (rb->pendingVelocityChange_ != glm::vec3(0.0f)) {
            if (!b->body->isStaticOrKinematicObject()) {
                b->body->setLinearVelocity(b->body->getLinearVelocity() + toBt(rb->pendingVelocityChange_));
                b->body->activate(true);
            }
            rb->pendingVelocityChange_ = glm::vec3(0.0f);
        }
    }
    // This is a global of Bullet shared by every world in the process, so it is set again before
    // each step.
    gDeactivationTime = settings_.sleepDelay;
    auto& world = bullet_->world();
    const int substeps = substepCount(dt);
    if (substeps == 1) {
        // With 0 as the substep limit Bullet advances by exactly the dt given, without saving up
        // time or interpolating poses.
        world.stepSimulation(dt, 0);
        applyRollingResistance(world);
    } else {
        // Kinematic objects travel their way in the same slices, so they push at their true speed.
        auto moves = kinematicMoves(bodies_, colliders_);
        // The moves were gathered beforehand because this loop overwrites the world transforms
        // they are read from. With 4 slices of a 0.02 step, each lasts 0.005 and the objects stand
        // at 0.25, 0.5, 0.75 and 1 of their way.
        for (int k = 1; k <= substeps; ++k) {
            float at = static_cast<float>(k) / static_cast<float>(substeps);
            for (auto& m : moves) {
                btTransform pose(slerp(m.from.getRotation(), m.to.getRotation(), at),
                                 lerp(m.from.getOrigin(), m.to.getOrigin(), at));
                m.object->setWorldTransform(pose);
            }
            world.stepSimulation(dt / static_cast<float>(substeps), 0);
            // Runs once per slice, since it works from the contact impulses of the solver pass
            // just finished.
            applyRollingResistance(world);
        }
    }
    writeBack();
    // Triggers riding on bodies follow them now, not at the next step.
    for (auto& c : colliders_)
        if (c->collider && c->carrier && c->object && isTriggerObject(c->object.get())) {
            c->lastPose = colliderPose(*c);
            c->object->setWorldTransform(c->lastPose);
        }
    // Ghosts learn of overlaps from the broadphase; bring it up to the poses after the step.
    world.updateAabbs();
    world.computeOverlappingPairs();
    triggers_->update(world, colliders_);
}

// The most demanding continuous body sets the slice count for the whole world. At 9 units/s, dt
// 0.02 and radius 0.05 it travels 0.18 with 0.025 allowed per slice: 7.2, rounded up to 8.
int PhysicsWorld::substepCount(float dt) const {
    // A continuous body may move half its radius per slice: it meets every wall it crosses,
    // and the wall's real contact (with its bounce) handles the hit.
    float needed = 1.0f;
    for (auto& b : bodies_) {
        if (!b->rigidbody || !b->body || !b->rigidbody->continuousCollision || b->body->isStaticOrKinematicObject())
            continue;
        btVector3 centre;
        btScalar radius = 0.0f;
        b->body->getCollisionShape()->getBoundingSphere(centre, radius);
        if (radius <= 0.0f) continue;
        needed = std::max(needed, std::ceil(b->body->getLinearVelocity().length() * dt / (0.5f * radius)));
    }
    // The cap is applied while the value is still a float, so an extreme speed cannot overflow the
    // conversion to int. A need of 24 gives 16.
    return static_cast<int>(std::min(needed, static_cast<float>(kMaxSubsteps)));
}

void PhysicsWorld::writeBack() {
    for (auto& b : bodies_) {
        Rigidbody* rb = b->rigidbody;
        // Kinematic bodies follow their object, so writing them back would reverse the flow;
        // sleeping bodies have not moved.
        if (!rb || !b->body || b->body->isStaticOrKinematicObject() || !b->body->isActive()) continue;
        const btTransform& pose = b->body->getWorldTransform();
        Transform& t = rb->transform();
        t.setPosition(toGlm(pose.getOrigin()));
        t.setRotation(toGlm(pose.getRotation()));
        // Remembered as the transform reports them, not as Bullet gave them, so rounding in the
        // setters does not look like a move when the same getters are compared later.
        b->writtenPosition = t.position();
        b->writtenRotation = t.rotation();
    }
}

// Velocities are saved in the pending fields before the bodies go, and every object is destroyed
// before the world that held it is replaced. The flags set here make the next sync build
// everything again.
void PhysicsWorld::rebuild() {
    for (auto& b : bodies_) {
        if (b->rigidbody && b->body) {
            b->rigidbody->pendingVelocity_ = toGlm(b->body->getLinearVelocity());
            b->rigidbody->pendingAngularVelocity_ = toGlm(b->body->getAngularVelocity());
        }
        destroyBody(*b);
        b->shapeDirty = true;
    }
    for (auto& c : colliders_) destroyStandalone(*c);
    bullet_ = std::make_unique<BulletWorld>();
    attachmentsDirty_ = true;
}

// ---------------------------------------------------------------- queries

bool PhysicsWorld::raycast(const Ray& ray, float maxDistance, RaycastHit& hit, bool hitTriggers) {
    sync(lastDt_);
    const float length = rayLength(maxDistance);
    btVector3 from = toBt(ray.origin), to = toBt(ray.at(length));
    ClosestHit result(from, to, hitTriggers);
    bullet_->world().rayTest(from, to, result);
    if (!result.hasHit()) return false;
    ColliderState* state = soleColliderOf(result.m_collisionObject);
    if (!state) {
        // A body of several colliders: find which one the ray met first.
        BodyState* body = bodyOf(result.m_collisionObject);
        if (!body) return false;
        bool any = false;
        RaycastHit best;
        for (ColliderState* c : body->colliders) {
            // Each collider gets its own result, so a miss leaves the best hit untouched. The
            // nearest distance wins, whatever the order of the list.
            RaycastHit h;
            if (c->collider && raycast(*c->collider, ray, length, h) && (!any || h.distance < best.distance)) {
                best = h;
                any = true;
            }
        }
        if (any) hit = best;
        return any;
    }
    if (!state->collider) return false;
    hit.point = toGlm(result.m_hitPointWorld);
    hit.normal = glm::normalize(toGlm(result.m_hitNormalWorld));
    // The fraction runs from 0 to 1 over the clamped length, not over maxDistance: 0.002 of an
    // unlimited ray is 20 units.
    hit.distance = result.m_closestHitFraction * length;
    hit.collider = state->collider;
    return true;
}

// Tests one collider alone, so nothing in front of it blocks the ray and a trigger can be hit
// without asking. A collider that is not registered reports a miss.
bool PhysicsWorld::raycast(const Collider& collider, const Ray& ray, float maxDistance, RaycastHit& hit) {
    ColliderState* state = collider.state_;
    if (!state) return false;
    // The ray needs only this collider's shape to be current; its pose is read directly.
    const bool dynamic = state->body && state->body->rigidbody && !state->body->rigidbody->isKinematic;
    // A full sync is paid for only when the built shape no longer matches the collider's settings,
    // its scale or whether its body is dynamic.
    if (!state->hasShape || !(collider.shapeKey() == state->builtKey) ||
        collider.transform().lossyScale() != state->builtScale || dynamic != state->builtDynamic)
        sync(lastDt_);
    if (!state->hasShape) return false;
    const float length = rayLength(maxDistance);
    btVector3 from = toBt(ray.origin), to = toBt(ray.at(length));
    btTransform pose = colliderPose(*state);
    // A temporary object that is never added to the world; it only lends the shape and pose to
    // Bullet's single-object ray test.
    btCollisionObject probe;
    probe.setCollisionShape(state->shape.shape.get());
    probe.setWorldTransform(pose);
    btCollisionWorld::ClosestRayResultCallback result(from, to);
    btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from),
                                    btTransform(btQuaternion::getIdentity(), to), &probe, state->shape.shape.get(),
                                    pose, result);
    if (!result.hasHit()) return false;
    hit.point = toGlm(result.m_hitPointWorld);
    hit.normal = glm::normalize(toGlm(result.m_hitNormalWorld));
    hit.distance = result.m_closestHitFraction * length;
    hit.collider = state->collider;
    return true;
}

}  // namespace engine
