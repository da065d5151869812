#include "engine/physics/bullet_world.h"

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>

namespace engine::physics_detail {

namespace {
constexpr int kTriggerUserIndex = 0x7472;
constexpr int kPassesThroughBodiesUserIndex = 0x7074;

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

// The edge utility turns the normal but leaves the contact where the edge was, ahead of a
// rolling ball's lowest point; the ball's spin then reads as a fall onto that point and
// kicks it up. Move the contact to where the convex shape meets the corrected plane.
void reproject(btManifoldPoint& cp, const btCollisionObjectWrapper* mesh, const btCollisionObjectWrapper* convex) {
    if (!convex->getCollisionShape()->isConvex()) return;
    const auto* shape = static_cast<const btConvexShape*>(convex->getCollisionShape());
    const btTransform& pose = convex->getWorldTransform();
    const btVector3 n = cp.m_normalWorldOnB;
    const btVector3 support = pose(shape->localGetSupportingVertex(pose.getBasis().transpose() * -n));
    const btScalar distance = (support - cp.m_positionWorldOnB).dot(n);
    cp.m_positionWorldOnA = support;
    cp.m_positionWorldOnB = support - n * distance;
    cp.m_distance1 = distance;
    cp.m_localPointA = pose.invXform(cp.m_positionWorldOnA);
    cp.m_localPointB = mesh->getCollisionObject()->getWorldTransform().invXform(cp.m_positionWorldOnB);
}

// Smooths contact normals on the shared edges of a mesh's triangles, so a ball rolling
// across a seam does not hit the edge and hop.
bool adjustInternalEdges(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int partId0, int index0,
                         const btCollisionObjectWrapper* w1, int partId1, int index1) {
    const bool meshIsB = isTriangle(w1);
    if (!meshIsB && !isTriangle(w0)) return true;
    if (!meshIsB) swapSides(cp);
    const btCollisionObjectWrapper* mesh = meshIsB ? w1 : w0;
    const btCollisionObjectWrapper* convex = meshIsB ? w0 : w1;
    const btVector3 before = cp.m_normalWorldOnB;
    btAdjustInternalEdgeContacts(cp, mesh, convex, meshIsB ? partId1 : partId0, meshIsB ? index1 : index0);
    if (cp.m_normalWorldOnB != before) reproject(cp, mesh, convex);
    if (!meshIsB) swapSides(cp);
    return true;
}
}  // namespace

bool isTriggerObject(const btCollisionObject* object) { return object->getUserIndex2() == kTriggerUserIndex; }

void markTriggerObject(btCollisionObject& object) {
    object.setUserIndex2(kTriggerUserIndex);
    object.setCollisionFlags(object.getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
}

bool passesThroughBodies(const btCollisionObject* object) { return object->getUserIndex() == kPassesThroughBodiesUserIndex; }

void markPassesThroughBodies(btCollisionObject& object, bool passes) {
    object.setUserIndex(passes ? kPassesThroughBodiesUserIndex : -1);
}

bool TriggerAwareDispatcher::needsCollision(const btCollisionObject* a, const btCollisionObject* b) {
    if (isTriggerObject(a) || isTriggerObject(b)) return false;
    if ((passesThroughBodies(a) && !b->isStaticOrKinematicObject()) ||
        (passesThroughBodies(b) && !a->isStaticOrKinematicObject()))
        return false;
    return btCollisionDispatcher::needsCollision(a, b);
}

namespace {

// Bullet's default pools hold 4096 contact manifolds and 4096 collision algorithms: 4 MiB
// made up front for every world, where a course has a ball touching a handful of things. A
// pool that runs out falls back to the heap, so a small one only changes where memory sits.
btDefaultCollisionConstructionInfo smallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 128;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 128;
    return info;
}

}  // namespace

BulletWorld::BulletWorld()
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>(smallPools())),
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
