#pragma once
// Position, rotation and scale of a game object relative to its parent, and the world
// values derived from the parent chain. UI objects also carry a rect.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <vector>

namespace engine {

class GameObject;

// Layout of a UI object inside its parent's rect, in logical screen pixels.
struct RectLayout {
    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 anchoredPosition{0.0f, 0.0f};
    glm::vec2 sizeDelta{100.0f, 100.0f};
};

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    GameObject& gameObject() const { return owner_; }
    GameObject* parent() const { return parent_; }
    const std::vector<GameObject*>& children() const { return children_; }
    GameObject* child(std::size_t index) const { return index < children_.size() ? children_[index] : nullptr; }
    std::size_t childCount() const { return children_.size(); }
    GameObject* root() const;

    // Reparents, keeping the world pose when keepWorld is true.
    void setParent(GameObject* parent, bool keepWorld = true);

    glm::vec3 localPosition() const { return localPosition_; }
    glm::quat localRotation() const { return localRotation_; }
    glm::vec3 localScale() const { return localScale_; }
    void setLocalPosition(const glm::vec3& p) { localPosition_ = p; }
    void setLocalRotation(const glm::quat& q) { localRotation_ = q; }
    void setLocalScale(const glm::vec3& s) { localScale_ = s; }
    void setLocalEulerAngles(const glm::vec3& degrees);

    glm::vec3 position() const;
    glm::quat rotation() const;
    glm::vec3 lossyScale() const;
    void setPosition(const glm::vec3& world);
    void setRotation(const glm::quat& world);
    void setEulerAngles(const glm::vec3& degrees);
    glm::vec3 eulerAngles() const;

    glm::mat4 localToWorld() const;
    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }

    void translate(const glm::vec3& worldDelta) { setPosition(position() + worldDelta); }
    // Rotates about the object's own axes by Euler degrees (z, then x, then y).
    void rotateLocal(const glm::vec3& degrees);
    // Rotates about a world axis through a world point.
    void rotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees);
    void lookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp = {0, 1, 0});
    void lookAlong(const glm::vec3& direction, const glm::vec3& worldUp = {0, 1, 0});

    // UI layout; present only on UI objects.
    RectLayout* rect() const { return rect_.get(); }
    RectLayout& ensureRect();

    // Euler degrees applied z, then x, then y (the usual order of 3D editors).
    static glm::quat fromEuler(const glm::vec3& degrees);
    static glm::vec3 toEuler(const glm::quat& q);

private:
    friend class GameObject;
    friend class World;
    GameObject& owner_;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    std::unique_ptr<RectLayout> rect_;
};

}  // namespace engine
