#pragma once
// The Bullet objects of one physics world, made and torn down together.
#include <BulletCollision/CollisionDispatch/btGhostObject.h>
#include <btBulletDynamicsCommon.h>
#include <memory>

namespace engine::physics_detail {

// Triggers take part in the broadphase (so their ghosts learn what overlaps them) but never
// in the solver's narrowphase: their contacts are tested on demand. Two dynamic bodies of
// which one passes through bodies never meet either.
class TriggerAwareDispatcher : public btCollisionDispatcher {
public:
    using btCollisionDispatcher::btCollisionDispatcher;
    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;
};

class BulletWorld {
public:
    BulletWorld();
    ~BulletWorld();
    BulletWorld(const BulletWorld&) = delete;
    BulletWorld& operator=(const BulletWorld&) = delete;

    btDiscreteDynamicsWorld& world() { return *world_; }

private:
    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<TriggerAwareDispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btGhostPairCallback> ghostPairs_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
};

// Trigger ghosts carry this flag besides CF_NO_CONTACT_RESPONSE.
bool isTriggerObject(const btCollisionObject* object);
void markTriggerObject(btCollisionObject& object);
// A body that passes through the other dynamic bodies (Rigidbody::passesThroughBodies).
bool passesThroughBodies(const btCollisionObject* object);
void markPassesThroughBodies(btCollisionObject& object, bool passes);

}  // namespace engine::physics_detail
