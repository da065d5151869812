#pragma once
// A named node of the scene tree: tag, active flag, transform and components.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/transform.h"

namespace engine {

class Component;
class World;

class GameObject final : public Object {
public:
    GameObject(World& world, std::string name);
    ~GameObject() override;

    World& world() const { return world_; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Runs OnEnable / OnDisable (and a first Awake) on the subtree's components at once.
    void setActive(bool active);

    // True from the moment destruction is requested; the object is deleted at frame end.
    bool destroyRequested() const { return destroyRequested_; }
    bool persistent() const { return persistent_; }

    // "Root/Child/Grandchild"; used in logs and by the headless protocol.
    std::string path() const;
    // Child lookup by relative path ("A/B"; ".." goes up).
    GameObject* findChild(std::string_view relativePath);

    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        attach(std::move(component));
        return ref;
    }
    Component& attach(std::unique_ptr<Component> component);

    template <class T>
    T* getComponent() const {
        for (auto& c : components_)
            if (auto* typed = dynamic_cast<T*>(c.get()); typed && !isDetached(*c)) return typed;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* typed = dynamic_cast<T*>(c.get()); typed && !isDetached(*c)) out.push_back(typed);
        return out;
    }
    // Searches this object and its descendants, depth first.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* own = getComponent<T>()) return own;
        for (auto* child : transform_.children())
            if (auto* found = child->getComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }
    template <class T>
    T* getComponentInParent() {
        for (GameObject* o = this; o; o = o->transform_.parent())
            if (auto* found = o->getComponent<T>()) return found;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class World;
    friend class Transform;
    static bool isDetached(const Component& c);
    void refreshActiveInHierarchy(bool parentActive);

    World& world_;
    std::string name_;
    std::string tag_ = "Untagged";
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyRequested_ = false;
    bool persistent_ = false;
};

// Shows or hides the object a reference names; a reference whose object is unset or gone is
// left alone (screens hold many optional ones).
inline void setActiveIfPresent(const Ref<GameObject>& object, bool active) {
    if (GameObject* present = object.get()) present->setActive(active);
}

// The same for entry `index` of a list; an index outside the list is left alone too (screens
// read indices from a save or a catalogue longer than their lists).
inline void setActiveIfPresent(const std::vector<Ref<GameObject>>& list, int index, bool active) {
    if (index >= 0 && index < static_cast<int>(list.size())) setActiveIfPresent(list[static_cast<std::size_t>(index)], active);
}

}  // namespace engine
