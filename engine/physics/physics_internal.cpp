#include "engine/physics/physics_internal.h"

namespace engine::physics_detail {

BodyState* bodyOf(const btCollisionObject* object) {
    auto* owner = static_cast<const ObjectOwner*>(object->getUserPointer());
    return owner && owner->kind == ObjectOwner::Kind::Body ? static_cast<BodyState*>(owner->entry) : nullptr;
}

ColliderState* soleColliderOf(const btCollisionObject* object) {
    auto* owner = static_cast<const ObjectOwner*>(object->getUserPointer());
    if (!owner) return nullptr;
    if (owner->kind == ObjectOwner::Kind::Collider) return static_cast<ColliderState*>(owner->entry);
    auto* body = static_cast<BodyState*>(owner->entry);
    return body->colliders.size() == 1 ? body->colliders.front() : nullptr;
}

ColliderState* colliderOf(const btCollisionObjectWrapper* wrapper) {
    // Compound children and whole meshes carry their collider; triangles and the compound
    // itself do not, so walk out to the first part that does.
    for (const btCollisionObjectWrapper* w = wrapper; w; w = w->m_parent)
        if (void* entry = w->getCollisionShape()->getUserPointer()) return static_cast<ColliderState*>(entry);
    return soleColliderOf(wrapper->getCollisionObject());
}

}  // namespace engine::physics_detail
