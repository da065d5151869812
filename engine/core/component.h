#pragma once
// Base class of every behaviour attached to a game object, with the lifecycle the world
// drives: Awake, OnEnable, Start, FixedUpdate, Update, LateUpdate, OnDisable, OnDestroy,
// trigger callbacks and OnApplicationPause.
#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "engine/core/per_world.h"
#include "engine/core/routine.h"

namespace engine {

class Collider;
class GameObject;
class Transform;
class World;
class Time;

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    virtual const char* typeName() const = 0;

    GameObject& gameObject() const { return *owner_; }
    // On an object (a component is detached once its object is gone).
    bool attached() const { return owner_ != nullptr; }
    Transform& transform() const;
    World& world() const;
    const Time& time() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    bool destroyRequested() const { return destroyRequested_; }
    // Start has run: the component has set itself up for play.
    bool started() const { return started_; }

    // Lifecycle hooks. Defaults do nothing.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}

    // Timed routines run until done, stopped, or the owner is disabled or destroyed.
    RoutineId StartCoroutine(Routine routine);
    void StopCoroutine(RoutineId id);
    void StopAllCoroutines();

    // Delayed calls by method name (the names bindable in content), in scaled seconds.
    void Invoke(std::string_view method, float delaySeconds);
    void CancelInvoke(std::string_view method = {});

private:
    friend class World;
    friend class GameObject;
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool onEnableCalled_ = false;
    bool started_ = false;
    bool destroyRequested_ = false;
};

// Declares the registered type name of a component class.
#define MINIGOLF_COMPONENT(Type)                                   \
public:                                                            \
    static constexpr const char* kTypeName = #Type;                \
    const char* typeName() const override { return kTypeName; }    \
                                                                   \
private:

}  // namespace engine
