#include "engine/physics/bullet_world.h"

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>

namespace engine::physics_detail {

namespace {
constexpr int kTriggerUserIndex = 0x7472;

bool isTriangle(const btCollisionObjectWrapper* w) {
    return w->getCollisionShape()->getShapeType() == TRIANGLE_SHAPE_PROXYTYPE;
}

// The edge utility expects the mesh on the B side of the contact; which side it lands on
// depends on the order objects were added, so swap the point around it when needed.
void swapSides(btManifoldPoint& cp) {
    std::swap(cp.m_positionWorldOnA, cp.m_positionWorldOnB);
    std::swap(cp.m_localPointA, cp.m_localPointB);
    std::swap(cp.m_partId0, cp.m_partId1);
    std::swap(cp.m_index0, cp.m_index1);
    cp.m_normalWorldOnB = -cp.m_normalWorldOnB;
}

// Smooths contact normals on the shared edges of a mesh's triangles, so a ball rolling
// across a seam does not hit the edge and hop.
bool adjustInternalEdges(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int partId0, int index0,
                         const btCollisionObjectWrapper* w1, int partId1, int index1) {
    if (isTriangle(w1)) {
        btAdjustInternalEdgeContacts(cp, w1, w0, partId1, index1);
    } else if (isTriangle(w0)) {
        swapSides(cp);
        btAdjustInternalEdgeContacts(cp, w0, w1, partId0, index0);
        swapSides(cp);
    }
    return true;
}
}  // namespace

bool isTriggerObject(const btCollisionObject* object) { return object->getUserIndex2() == kTriggerUserIndex; }

void markTriggerObject(btCollisionObject& object) {
    object.setUserIndex2(kTriggerUserIndex);
    object.setCollisionFlags(object.getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
}

bool TriggerAwareDispatcher::needsCollision(const btCollisionObject* a, const btCollisionObject* b) {
    if (isTriggerObject(a) || isTriggerObject(b)) return false;
    return btCollisionDispatcher::needsCollision(a, b);
}

BulletWorld::BulletWorld()
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<TriggerAwareDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      ghostPairs_(std::make_unique<btGhostPairCallback>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()) {
    broadphase_->getOverlappingPairCache()->setInternalGhostPairCallback(ghostPairs_.get());
    world_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       configuration_.get());
    // Moved objects get their bounds refreshed explicitly.
    world_->setForceUpdateAllAabbs(false);
    gContactAddedCallback = &adjustInternalEdges;
}

BulletWorld::~BulletWorld() {
    // Objects are owned (and removed) by the physics world before this runs.
    world_.reset();
}

}  // namespace engine::physics_detail
