/*
 * Derives world poses by walking up the parent chain on every call, with nothing cached, and
 * converts world values back into the stored local ones. Reparenting keeps the child lists, the
 * world's root list and the active flags in step. Euler angles use the same axis order in both
 * directions.
 */
#include "engine/core/transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace engine {

GameObject* Transform::root() const {
    GameObject* o = &owner_;
    while (o->transform().parent_) o = o->transform().parent_;
    return o;
}

void Transform::setParent(GameObject* parent, bool keepWorld) {
    if (parent == parent_ || parent == &owner_) return;
    for (GameObject* p = parent; p; p = p->transform().parent_)
        if (p == &owner_) return;  // would make a cycle
    // Read before parent_ changes, because these values come from the current chain.
    glm::vec3 worldPos = position();
    glm::quat worldRot = rotation();
    glm::vec3 worldScale = lossyScale();
    bool wasActive = owner_.activeInHierarchy();
    if (parent_) std::erase(parent_->transform().children_, &owner_);
    owner_.world().reparented(owner_, parent_, parent);
    parent_ = parent;
    if (parent_) parent_->transform().children_.push_back(&owner_);
    if (keepWorld) {
        setPosition(worldPos);
        setRotation(worldRot);
        // Scale is divided per axis: a world scale of 2 under a parent scale of 4 gives a local
        // 0.5. The floor avoids a division by zero under a parent flattened to zero.
        glm::vec3 parentScale = parent_ ? parent_->transform().lossyScale() : glm::vec3(1.0f);
        localScale_ = worldScale / glm::max(parentScale, glm::vec3(1e-6f));
    }
    owner_.refreshActiveInHierarchy(parent_ ? parent_->activeInHierarchy() : true);
    // Enable and disable hooks run last, when the links, pose and active flags are already those
    // of the new parent.
    if (wasActive != owner_.activeInHierarchy()) owner_.world().onActiveChanged(owner_, wasActive);
}

void Transform::setLocalEulerAngles(const glm::vec3& degrees) { localRotation_ = fromEuler(degrees); }

glm::mat4 Transform::localToWorld() const {
    glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::toMat4(localRotation_) *
                      glm::scale(glm::mat4(1.0f), localScale_);
    return parent_ ? parent_->transform().localToWorld() * local : local;
}

glm::vec3 Transform::position() const {
    if (!parent_) return localPosition_;
    return glm::vec3(parent_->transform().localToWorld() * glm::vec4(localPosition_, 1.0f));
}

glm::quat Transform::rotation() const {
    return parent_ ? parent_->transform().rotation() * localRotation_ : localRotation_;
}

glm::vec3 Transform::lossyScale() const {
    return parent_ ? parent_->transform().lossyScale() * localScale_ : localScale_;
}

void Transform::setPosition(const glm::vec3& world) {
    if (!parent_) {
        localPosition_ = world;
        return;
    }
    localPosition_ = glm::vec3(glm::inverse(parent_->transform().localToWorld()) * glm::vec4(world, 1.0f));
}

void Transform::setRotation(const glm::quat& world) {
    // World is parent * local, so the local rotation is inverse(parent) * world.
    localRotation_ = parent_ ? glm::inverse(parent_->transform().rotation()) * world : world;
}

void Transform::setEulerAngles(const glm::vec3& degrees) { setRotation(fromEuler(degrees)); }

glm::vec3 Transform::eulerAngles() const { return toEuler(rotation()); }

void Transform::rotateLocal(const glm::vec3& degrees) { localRotation_ = localRotation_ * fromEuler(degrees); }

void Transform::rotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees) {
    glm::quat q = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
    // Turns the offset from the point: around the origin, (1, 0, 0) turned 90 degrees about y
    // lands on (0, 0, -1). The rotation then turns by the same amount.
    setPosition(point + q * (position() - point));
    setRotation(q * rotation());
}

void Transform::lookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp) {
    lookAlong(worldTarget - position(), worldUp);
}

void Transform::lookAlong(const glm::vec3& direction, const glm::vec3& worldUp) {
    // Too short a direction has no heading, so the rotation stays as it was.
    if (glm::length(direction) < 1e-6f) return;
    glm::vec3 f = glm::normalize(direction);
    // An up vector almost parallel to the direction leaves the roll undefined, so z stands in, as
    // when looking straight down with up (0, 1, 0).
    glm::vec3 up = std::abs(glm::dot(f, glm::normalize(worldUp))) > 0.9999f ? glm::vec3(0, 0, 1) : worldUp;
    // quatLookAt looks down -z; our forward is +z.
    setRotation(glm::quatLookAtLH(f, up));
}

RectLayout& Transform::ensureRect() {
    if (!rect_) rect_ = std::make_unique<RectLayout>();
    return *rect_;
}

glm::quat Transform::fromEuler(const glm::vec3& degrees) {
    glm::vec3 r = glm::radians(degrees);
    glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return qy * qx * qz;
}

glm::vec3 Transform::toEuler(const glm::quat& q) {
    // Inverse of fromEuler (y * x * z): extract x from the rotated forward and up.
    glm::mat3 m = glm::toMat3(q);
    // The y component of the rotated forward axis is -sin(x): for x = 30 degrees m[2][1] is -0.5
    // and sx is 0.5.
    float sx = -m[2][1];
    // Rounding can push the value just past 1, where asin would return NaN.
    sx = std::clamp(sx, -1.0f, 1.0f);
    float x = std::asin(sx);
    float y = 0.0f;
    float z = 0.0f;
    if (std::abs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Near x = 90 or -90 degrees y and z turn about the same axis, so z stays 0 and y takes
        // the whole turn.
        y = std::atan2(-m[0][2], m[0][0]);
    }
    glm::vec3 deg = glm::degrees(glm::vec3(x, y, z));
    // Negative angles wrap upwards: -90 becomes 270.
    for (int i = 0; i < 3; ++i)
        if (deg[i] < 0.0f) deg[i] += 360.0f;
    return deg;
}

}  // namespace engine
