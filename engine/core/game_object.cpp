/*
 * Keeps the scene tree's active state consistent, resolves names to objects and takes ownership of
 * components. Changes that matter to component lifecycles are passed to the world after the
 * object's own state is updated.
 */
#include "engine/core/game_object.h"

#include "engine/core/component.h"
#include "engine/core/world.h"

namespace engine {

GameObject::GameObject(World& world, std::string name) : world_(world), name_(std::move(name)), transform_(*this) {}

// Defined here because the header only forward-declares Component, and destroying the owned
// components needs the full type.
GameObject::~GameObject() = default;

bool GameObject::isDetached(const Component& c) { return c.destroyRequested_ && !c.owner_; }

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    bool wasActive = activeInHierarchy_;
    activeSelf_ = active;
    GameObject* parent = transform_.parent();
    refreshActiveInHierarchy(parent ? parent->activeInHierarchy() : true);
    // The world hears of it only if the effective state changed. Switching an object on under an
    // inactive parent changes its own flag and nothing else.
    if (wasActive != activeInHierarchy_) world_.onActiveChanged(*this, wasActive);
}

void GameObject::refreshActiveInHierarchy(bool parentActive) {
    activeInHierarchy_ = parentActive && activeSelf_;
    for (auto* child : transform_.children()) child->refreshActiveInHierarchy(activeInHierarchy_);
}

std::string GameObject::path() const {
    std::string out = name_;
    for (GameObject* p = transform_.parent(); p; p = p->transform_.parent()) out = p->name_ + "/" + out;
    return out;
}

// An empty path returns this object; a missing child, or ".." above a root, gives null. Children
// awaiting destruction are passed over, so a replacement with the same name is found.
GameObject* GameObject::findChild(std::string_view relativePath) {
    GameObject* current = this;
    while (!relativePath.empty() && current) {
        auto slash = relativePath.find('/');
        std::string_view part = relativePath.substr(0, slash);
        relativePath = slash == std::string_view::npos ? std::string_view() : relativePath.substr(slash + 1);
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            current = current->transform_.parent();
            continue;
        }
        GameObject* next = nullptr;
        for (auto* child : current->transform_.children())
            if (child->name_ == part && !child->destroyRequested_) {
                next = child;
                break;
            }
        current = next;
    }
    return current;
}

Component& GameObject::attach(std::unique_ptr<Component> component) {
    Component& ref = *component;
    ref.owner_ = this;
    components_.push_back(std::move(component));
    // Comes last, so the world sees a component that already has its owner and is in the list.
    world_.onComponentAttached(ref);
    return ref;
}

}  // namespace engine
