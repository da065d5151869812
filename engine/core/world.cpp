/*
 * Runs a game world: it owns the objects, drives the hooks of their components frame by frame, and
 * holds the scene, the routines and the delayed calls. Attaching a component leads to Awake and
 * OnEnable, while Start waits in a queue that tick empties between its phases. Destruction is
 * requested at any time but carried out at the end of the frame, so the passes of a tick can walk
 * plain pointers. Entry points that may run game code make their world current first, because
 * per-world values are looked up through the thread's current store.
 */
#include "engine/core/world.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <unordered_set>

#include "engine/core/check.h"
#include "engine/core/log.h"
#include "engine/core/template_provider.h"

namespace engine {

namespace {
void collectSubtree(GameObject& object, std::vector<GameObject*>& out) {
    out.push_back(&object);
    for (auto* child : object.transform().children()) collectSubtree(*child, out);
}
}  // namespace

// ---------------------------------------------------------------- the current world

constinit thread_local World* World::current_ = nullptr;
// Head of this thread's chain of open scopes, linked through outer_; ~World walks it to redirect
// scopes that would return to a dead world.
constinit thread_local World::Scope* World::innermostScope_ = nullptr;

namespace {
// Creation order, so that a destroyed current world hands over to the newest one left.
std::vector<World*>& liveWorlds() {
    // One list per thread, matching current_, so a world is handed over only to another made on
    // the same thread.
    thread_local std::vector<World*> worlds;
    return worlds;
}
}  // namespace

// The world pointer and the store pointer change together; otherwise World::current() and the
// PerWorld values would speak of different worlds.
void World::makeCurrent() {
    current_ = this;
    detail::currentStore = &perWorld_;
}

// Remembers the world that was current before it switches, so nested scopes unwind step by step.
World::Scope::Scope(World& world) : previous_(current_), outer_(innermostScope_) {
    innermostScope_ = this;
    world.makeCurrent();
}

World::Scope::~Scope() {
    MINIGOLF_CHECK(innermostScope_ == this, "world scopes end in the reverse order they began");
    innermostScope_ = outer_;
    current_ = previous_;
    // previous_ may differ from what the constructor saved, since ~World rewrites it when that
    // world dies first.
    detail::currentStore = previous_ ? &previous_->perWorld_ : nullptr;
}

namespace detail {
PerWorldStore& storeOf(World& world) { return world.perWorld(); }
PerWorldStore& storeOf(const Component& component) {
    if (component.attached()) return component.world().perWorld();
    return activeStore();
}
}  // namespace detail

// ---------------------------------------------------------------- construction

World::World(Clock& clock, WorldSettings settings)
    : clock_(clock), settings_(settings), time_(settings.time), random_(settings.randomSeed) {
    // Registered and current before the clock is read, so that code run from here on already finds
    // this world.
    liveWorlds().push_back(this);
    makeCurrent();
    time_.start(clock_.now());
}

World::~World() {
    std::erase(liveWorlds(), this);
    // Another current world stays current; otherwise the newest one left takes over, or none. This
    // world must be off the list by now, or it could be chosen as its own successor.
    World* after = current_ != this ? current_ : liveWorlds().empty() ? nullptr : liveWorlds().back();
    makeCurrent();  // the objects' OnDisable and OnDestroy reach this world's state
    tearingDown_ = true;
    // Coroutine frames go while their owners still exist, since locals in a frame may refer to
    // them.
    for (auto& slot : routines_)
        if (slot.handle) slot.handle.destroy();
    routines_.clear();
    // Destroy every object with its OnDisable / OnDestroy, roots first in creation order.
    auto roots = roots_;
    // Walks a copy, because destroyNow removes each root from roots_.
    for (auto* root : roots) destroyNow(*root);
    MINIGOLF_CHECK(objectCount_ == owned_.size(), "the world counts every object it owns");
    owned_.clear();
    systems_.clear();
    // Cleared after the objects and systems, so the hooks run above still find their per-world
    // values.
    perWorld_.clear();
    for (Scope* scope = innermostScope_; scope; scope = scope->outer_)
        if (scope->previous_ == this) scope->previous_ = after;
    // Repeated at the end because makeCurrent above, and hooks that call into the world, leave
    // this dying world current.
    current_ = after;
    detail::currentStore = after ? &after->perWorld_ : nullptr;
}

// Wakes the collected components when the outermost scope closes; inner scopes only count down.
// The depth is already 0 while the Awake calls run, so a component attached by one of them wakes
// at once instead of joining the list being walked.
World::ConstructionScope::~ConstructionScope() {
    if (--world_.constructionDepth_ > 0) return;
    world_.makeCurrent();
    auto pending = std::move(world_.pendingAwake_);
    world_.pendingAwake_.clear();
    for (auto* c : pending) world_.awaken(*c);
}

// ---------------------------------------------------------------- frame loop

void World::tick() {
    makeCurrent();
    using Stopwatch = std::chrono::steady_clock;
    // The timer's clock is read only when a frame timer is installed.
    const Stopwatch::time_point frameStart = frameTimer_ ? Stopwatch::now() : Stopwatch::time_point{};
    time_.beginFrame(clock_.now());
    input_.beginFrame();
    dispatcher_.drain();
    // Index loops: a system may be created by what another one calls (a click plays a sound).
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i].system->frameStart(*this);
    // New components get their Start before the first fixed step or Update that would reach them.
    runPendingStarts();

    const Stopwatch::time_point stepsStart = frameTimer_ ? Stopwatch::now() : Stopwatch::time_point{};
    int steps = time_.takeFixedSteps();
    for (int i = 0; i < steps; ++i) {
        // While this is set, Time::deltaTime() returns the fixed step, so FixedUpdate code can use
        // the same call as Update code.
        time_.setInFixedStep(true);
        forEachLive(&Component::FixedUpdate);
        for (std::size_t s = 0; s < systems_.size(); ++s) systems_[s].system->fixedStep(*this, time_.fixedDeltaTime());
        time_.setInFixedStep(false);
        // What a step created is started before the next step runs.
        runPendingStarts();
    }
    const Stopwatch::time_point stepsEnd = frameTimer_ ? Stopwatch::now() : Stopwatch::time_point{};

    forEachLive(&Component::Update);
    // Delayed calls and routines run after Update and before another round of starts, so objects
    // they create can take part in this frame's LateUpdate.
    runDelayedCalls();
    resumeRoutines();
    runPendingStarts();
    forEachLive(&Component::LateUpdate);
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i].system->lateUpdate(*this);

    // Destruction and the scene switch wait until the hook passes are over, and compaction comes
    // last to close the gaps they leave. checkFrameEnd relies on this order, as it accepts no null
    // entry.
    flushDestroyed();
    applySceneLoad();
    compactComponents();
    checkFrameEnd();
    input_.endFrame();
    if (frameTimer_) {
        using Seconds = std::chrono::duration<double>;
        const Stopwatch::time_point frameEnd = Stopwatch::now();
        // Two durations: the frame without its fixed steps, then the steps alone. If the steps
        // take 3 ms of a 10 ms frame, these are 7 ms and 3 ms.
        frameTimer_->frameTimed({Seconds((stepsStart - frameStart) + (frameEnd - stepsEnd)).count(),
                                 Seconds(stepsEnd - stepsStart).count()});
    }
}

void World::forEachLive(void (Component::*hook)()) {
    // Index loop: components created during the pass are appended and wait for their Start.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        // Null where flushDestroyed removed a single component and the list has not been compacted
        // yet.
        Component* c = components_[i];
        if (c && c->started_ && c->isActiveAndEnabled()) (c->*hook)();
    }
}

void World::runPendingStarts() {
    if (pendingStart_.empty()) return;
    // The queue is moved out first, so a component queued by a Start waits for the next call
    // instead of changing the list being walked.
    auto pending = std::move(pendingStart_);
    pendingStart_.clear();
    for (auto& ref : pending) {
        Component* c = ref.get();
        // A component can be queued more than once, by awaken and again by onEnabledChanged; the
        // started_ test keeps Start to a single call.
        if (!c || c->started_ || c->destroyRequested_ || c->owner_->destroyRequested_) continue;
        if (!c->isActiveAndEnabled()) {
            pendingStart_.push_back(ref);  // starts when first enabled
            continue;
        }
        c->started_ = true;
        c->Start();
    }
}

// Reaches awoken components even when they are disabled or their object is inactive, unlike the
// frame hooks.
void World::setApplicationPaused(bool paused) {
    makeCurrent();
    for (std::size_t i = 0; i < components_.size(); ++i)
        if (Component* c = components_[i]; c && c->awoken_ && !c->destroyRequested_) c->OnApplicationPause(paused);
}

// randomRange(0, 3) gives 0, 1 or 2: the distribution includes both its ends, hence the minus one.
// An empty or reversed range returns the minimum and draws nothing from the generator.
int World::randomRange(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(random_);
}

float World::randomRange(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    return std::uniform_real_distribution<float>(minInclusive, maxInclusive)(random_);
}

// ---------------------------------------------------------------- objects

GameObject& World::createObject(std::string name, GameObject* parent) {
    owned_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject& object = *owned_.back();
    ++objectCount_;
    // An object begins as a root even when a parent is given; reparented takes it off this list
    // once the parent is set.
    roots_.push_back(&object);
    if (parent) object.transform().setParent(parent, false);
    return object;
}

// Keeps roots_ equal to the objects without a parent. A move from one parent to another changes
// nothing here.
void World::reparented(GameObject& object, GameObject* oldParent, GameObject* newParent) {
    if (!oldParent && newParent) std::erase(roots_, &object);
    if (oldParent && !newParent) roots_.push_back(&object);
}

// The mark goes on the root because loadSceneNow tests only roots; keeping a child therefore keeps
// its whole tree.
void World::keepAcrossScenes(GameObject& object) { object.transform().root()->persistent_ = true; }

// Marks the whole subtree at once, so tag lookups and pending starts skip it from now on, but
// leaves the deletion to flushDestroyed. Only the top object is queued, since destroyNow takes its
// descendants along. A second request does nothing.
void World::destroy(GameObject& object) {
    if (object.destroyRequested_) return;
    std::vector<GameObject*> subtree;
    collectSubtree(object, subtree);
    for (auto* o : subtree) {
        o->destroyRequested_ = true;
        for (auto& c : o->components_) c->destroyRequested_ = true;
    }
    destroyQueue_.push_back(&object);
}

void World::destroy(Component& component) {
    if (component.destroyRequested_) return;
    component.destroyRequested_ = true;
    componentDestroyQueue_.push_back(&component);
}

// Repeats until both queues are empty, because OnDisable and OnDestroy may request more
// destruction. Each batch is moved out before it is walked, so such requests land in a fresh
// queue.
void World::flushDestroyed() {
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        auto components = std::move(componentDestroyQueue_);
        componentDestroyQueue_.clear();
        for (auto& ref : components) {
            Component* c = ref.get();
            if (!c || !c->owner_) continue;
            GameObject& owner = *c->owner_;
            stopRoutines(*c);
            if (c->onEnableCalled_) {
                // Cleared before the hook, so that a change of state made inside OnDisable does
                // not call it again.
                c->onEnableCalled_ = false;
                c->OnDisable();
            }
            // A component that never had its Awake gets no OnDestroy.
            if (c->awoken_) c->OnDestroy();
            // The entry is blanked rather than erased, which keeps the positions of the others;
            // compactComponents closes the gap.
            std::replace(components_.begin(), components_.end(), c, static_cast<Component*>(nullptr));
            componentsDirty_ = true;
            c->owner_ = nullptr;
            // This deletes the component, so it has to be the last use of c.
            std::erase_if(owner.components_, [c](const auto& owned) { return owned.get() == c; });
        }
        auto objects = std::move(destroyQueue_);
        destroyQueue_.clear();
        // The queue holds weak references: an object deleted since it was queued reads as null and
        // is passed over.
        for (auto& ref : objects)
            if (GameObject* o = ref.get()) destroyNow(*o);
    }
}

// Works in passes over the tree: every OnDisable, then every OnDestroy, then unlinking and
// deletion. A hook can therefore still reach the other objects of its tree, as none of them is
// freed before the last hook has returned.
void World::destroyNow(GameObject& object) {
    std::vector<GameObject*> subtree;
    collectSubtree(object, subtree);
    for (auto* o : subtree) {
        o->destroyRequested_ = true;
        for (auto& c : o->components_) {
            c->destroyRequested_ = true;
            stopRoutines(*c);
            if (c->onEnableCalled_) {
                c->onEnableCalled_ = false;
                c->OnDisable();
            }
        }
    }
    for (auto* o : subtree)
        for (auto& c : o->components_)
            if (c->awoken_) c->OnDestroy();
    // Unlinked before deletion, or the parent or roots_ would keep a pointer to a freed object.
    if (GameObject* parent = object.transform().parent()) std::erase(parent->transform().children_, &object);
    else std::erase(roots_, &object);
    object.transform().parent_ = nullptr;
    deleteTree(object);
}

void World::deleteTree(GameObject& object) {
    std::vector<GameObject*> subtree;
    collectSubtree(object, subtree);
    // The cleared owner is the mark by which the next line finds the entries to drop. That sweep
    // reads the components, so it must come before owned_ releases them.
    for (auto* o : subtree)
        for (auto& c : o->components_) c->owner_ = nullptr;
    std::erase_if(components_, [](Component* c) { return c && !c->owner_; });
    MINIGOLF_CHECK(objectCount_ >= subtree.size(), "a deleted tree holds only objects the world counts");
    objectCount_ -= subtree.size();
    // A set lets one pass over owned_ remove the whole tree without searching the subtree for each
    // object.
    std::unordered_set<GameObject*> doomed(subtree.begin(), subtree.end());
    std::erase_if(owned_, [&](const std::unique_ptr<GameObject>& owned) { return doomed.count(owned.get()) > 0; });
}

void World::compactComponents() {
    if (!componentsDirty_) return;
    std::erase(components_, nullptr);
    componentsDirty_ = false;
}

// What every frame leaves behind: the frame loop and the lookups walk these lists unchecked.
void World::checkFrameEnd() const {
    if constexpr (kChecks) {
        MINIGOLF_CHECK(objectCount_ == owned_.size(), "the world counts every object it owns");
        MINIGOLF_CHECK(roots_.size() <= owned_.size(), "every root is an object the world owns");
        for (const GameObject* root : roots_)
            MINIGOLF_CHECK(&root->world() == this && !root->transform().parent(), "a root has no parent");
        for (const Component* c : components_) {
            MINIGOLF_CHECK(c != nullptr, "compaction leaves no gap in the component list");
            MINIGOLF_CHECK(c->owner_ && &c->owner_->world() == this,
                           "every listed component sits on a live object of this world");
        }
    }
}

// Components awaiting destruction are refused even when inactive ones are asked for.
bool World::usable(const Component& c, bool includeInactive) {
    if (c.destroyRequested_ || !c.owner_) return false;
    return includeInactive || c.isActiveAndEnabled();
}

// owned_ keeps creation order, so the oldest active match is returned.
GameObject* World::findWithTag(std::string_view tag) const {
    for (auto& o : owned_)
        if (o->tag_ == tag && o->activeInHierarchy_ && !o->destroyRequested_) return o.get();
    return nullptr;
}

std::vector<GameObject*> World::findAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (auto& o : owned_)
        if (o->tag_ == tag && o->activeInHierarchy_ && !o->destroyRequested_) out.push_back(o.get());
    return out;
}

GameObject* World::find(std::string_view nameOrPath) const {
    if (nameOrPath.find('/') != std::string_view::npos) {
        // "Course/Hole/Flag" looks for roots named "Course" and asks each for "Hole/Flag". Several
        // roots may share the name, so the search goes on when one lacks an active match.
        std::string_view first = nameOrPath.substr(0, nameOrPath.find('/'));
        for (auto* root : roots_)
            if (root->name_ == first && !root->destroyRequested_) {
                GameObject* found = root->findChild(nameOrPath.substr(first.size() + 1));
                if (found && found->activeInHierarchy_) return found;
            }
        return nullptr;
    }
    for (auto& o : owned_)
        if (o->name_ == nameOrPath && o->activeInHierarchy_ && !o->destroyRequested_) return o.get();
    return nullptr;
}

// ---------------------------------------------------------------- lifecycle

void World::onComponentAttached(Component& component) {
    makeCurrent();
    components_.push_back(&component);
    // Inside a ConstructionScope the Awake waits, so that it sees the object fully built and
    // placed.
    if (constructionDepth_ > 0) pendingAwake_.push_back(&component);
    else awaken(component);
}

// Runs Awake and, if enabled, OnEnable straight away, then queues Start. Calling it again is
// harmless, because awoken_ is set before the hook runs.
void World::awaken(Component& c) {
    if (c.awoken_ || !c.owner_ || c.destroyRequested_ || c.owner_->destroyRequested_) return;
    if (!c.owner_->activeInHierarchy()) return;  // awoken when its object is first activated
    c.awoken_ = true;
    c.Awake();
    // A component whose object was destroyed during its own Awake (a duplicate singleton)
    // gets no OnEnable and no Start, so it never subscribes to anything.
    if (c.destroyRequested_ || !c.owner_ || c.owner_->destroyRequested_) return;
    if (c.enabled_ && c.owner_->activeInHierarchy()) {
        c.onEnableCalled_ = true;
        c.OnEnable();
    }
    // Queued even when disabled; runPendingStarts keeps it waiting until it is active and enabled.
    pendingStart_.push_back(&c);
}

// Acts only when the effective state has changed: switching on a child under an inactive parent
// calls no hook.
void World::onActiveChanged(GameObject& object, bool wasActive) {
    makeCurrent();
    std::vector<GameObject*> subtree;
    collectSubtree(object, subtree);
    if (!wasActive && object.activeInHierarchy()) {
        for (auto* o : subtree) {
            // A child switched off by itself stays inactive when its parent is activated, and an
            // earlier hook may have deactivated this one.
            if (!o->activeInHierarchy()) continue;
            // By index, as a hook may add components to the object and move the vector's storage.
            for (std::size_t i = 0; i < o->components_.size(); ++i) {
                Component& c = *o->components_[i];
                if (c.destroyRequested_) continue;
                if (!c.awoken_) {
                    if (constructionDepth_ == 0) awaken(c);
                    continue;
                }
                if (c.enabled_ && !c.onEnableCalled_) {
                    c.onEnableCalled_ = true;
                    c.OnEnable();
                }
            }
        }
    } else if (wasActive && !object.activeInHierarchy()) {
        for (auto* o : subtree)
            for (std::size_t i = 0; i < o->components_.size(); ++i) {
                Component& c = *o->components_[i];
                stopRoutines(c);  // routines end when their object is deactivated
                if (c.onEnableCalled_) {
                    c.onEnableCalled_ = false;
                    c.OnDisable();
                }
            }
    }
}

// Before Awake there is nothing to do, since awaken reads enabled_ itself. Unlike deactivating the
// object, disabling a component leaves its routines running.
void World::onEnabledChanged(Component& c) {
    makeCurrent();
    if (!c.awoken_ || c.destroyRequested_ || !c.owner_->activeInHierarchy()) return;
    if (c.enabled_ && !c.onEnableCalled_) {
        c.onEnableCalled_ = true;
        c.OnEnable();
        if (!c.started_) pendingStart_.push_back(&c);
    } else if (!c.enabled_ && c.onEnableCalled_) {
        c.onEnableCalled_ = false;
        c.OnDisable();
    }
}

// ---------------------------------------------------------------- content and scenes

GameObject* World::instantiate(std::string_view path, GameObject* parent) {
    makeCurrent();
    if (!templates_) {
        log::error("Cannot instantiate \"" + std::string(path) + "\": no content library installed");
        return nullptr;
    }
    std::string error;
    GameObject* object = templates_->instantiate(*this, path, parent, &error);
    if (!object) log::error(error);
    return object;
}

GameObject* World::instantiate(std::string_view path, const glm::vec3& position, const glm::quat& rotation,
                               GameObject* parent) {
    makeCurrent();
    // The other overload logs the missing library and returns null.
    if (!templates_) return instantiate(path, parent);
    std::string error;
    GameObject* object = nullptr;
    {
        // Place the copy before its components wake up, as they may read their position.
        ConstructionScope scope(*this);
        object = templates_->instantiate(*this, path, parent, &error);
        if (object) {
            object->transform().setPosition(position);
            object->transform().setRotation(rotation);
        }
    }
    if (!object) log::error(error);
    return object;
}

// Only records the request; tick carries it out at the end of the frame. Of several requests in
// one frame the last wins.
void World::loadScene(std::string name) {
    pendingScene_ = std::move(name);
    scenePending_ = true;
}

void World::applySceneLoad() {
    if (!scenePending_) return;
    // The request is taken before loading, so that a loadScene call made by the new scene's Awake
    // is kept for the next frame.
    scenePending_ = false;
    std::string name = std::move(pendingScene_);
    loadSceneNow(name);
}

// Switches scenes at once: prepare the new one, destroy the roots not kept, load, then announce.
bool World::loadSceneNow(const std::string& name) {
    makeCurrent();
    if (!templates_) {
        log::error("Cannot load scene \"" + name + "\": no content library installed");
        return false;
    }
    std::string error;
    if (!templates_->prepareScene(name, &error)) {
        log::error(error);  // the current scene stays
        return false;
    }
    auto roots = roots_;
    // Old roots are destroyed directly rather than queued, so they are gone before the new scene's
    // objects appear.
    for (auto* root : roots)
        if (!root->persistent_) destroyNow(*root);
    // Routines and delayed calls of destroyed owners fall away by themselves.
    if (!templates_->loadScene(*this, name, &error)) {
        log::error(error);
        return false;
    }
    activeScene_ = name;
    // Raised after activeScene_ is set, so subscribers see the new name.
    sceneLoaded.raise(activeScene_);
    return true;
}

// ---------------------------------------------------------------- routines and delayed calls

RoutineId World::startRoutine(Component& owner, Routine routine) {
    makeCurrent();
    // From here this function owns the coroutine frame and must destroy it or store it in a slot.
    Routine::Handle handle = routine.release();
    if (!handle) return 0;
    // Refused only when the object itself is inactive; a disabled component on an active object
    // may still start a routine.
    if (!owner.isActiveAndEnabled() && !(owner.owner_ && owner.owner_->activeInHierarchy())) {
        log::warning(std::string("Coroutine not started: ") + owner.typeName() + " on inactive object " +
                     owner.gameObject().path());
        handle.destroy();
        return 0;
    }
    // Set before the first resume, because a timed wait computes its end from this clock as it
    // suspends.
    handle.promise().time = &time_;
    RoutineId id = nextRoutineId_++;
    // Runs at once up to its first wait, as the caller expects.
    handle.resume();
    // A routine that finished without waiting needs no slot; routineRunning is then false for the
    // returned id.
    if (handle.done()) {
        handle.destroy();
        return id;
    }
    routines_.push_back({id, handle, &owner});
    return id;
}

void World::stopRoutine(RoutineId id) {
    for (auto& slot : routines_)
        if (slot.id == id && slot.handle) {
            slot.handle.destroy();
            // Emptied, not erased, so the index loop in resumeRoutines stays valid if a routine
            // stops another.
            slot.handle = {};
        }
}

// Ends everything scheduled for the owner, its delayed calls included.
void World::stopRoutines(const Component& owner) {
    for (auto& slot : routines_)
        if (slot.handle && slot.owner.get() == &owner) {
            slot.handle.destroy();
            slot.handle = {};
        }
    std::erase_if(delayedCalls_, [&](const DelayedCall& call) { return call.owner.get() == &owner; });
}

bool World::routineRunning(RoutineId id) const {
    for (auto& slot : routines_)
        if (slot.id == id && slot.handle) return true;
    return false;
}

bool World::routineReady(const RoutineSlot& slot) const {
    const auto& wait = slot.handle.promise().wait;
    switch (wait.kind) {
        // A routine suspended in frame 10 is ready from frame 11, even if it is looked at again
        // within frame 10.
        case WaitCondition::Kind::NextFrame: return time_.frameCount() > slot.handle.promise().suspendedFrame;
        // WaitForSeconds(0.5f) begun at 3.0 s is over in the first frame whose scaled time reaches
        // 3.5 s.
        case WaitCondition::Kind::ScaledTime: return time_.time() >= wait.until;
        case WaitCondition::Kind::RealTime: return time_.unscaledTime() >= wait.until;
        case WaitCondition::Kind::Predicate:
            // The frame test comes first, so the predicate is not called in the frame that
            // suspended it. An empty predicate never becomes ready.
            return time_.frameCount() > slot.handle.promise().suspendedFrame && wait.predicate && wait.predicate();
    }
    return true;
}

void World::resumeRoutines() {
    // Routines started by a resumed one are appended and visited in this same pass, but a
    // next-frame wait holds them back.
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        RoutineSlot& slot = routines_[i];
        if (!slot.handle) continue;
        if (!slot.owner) {
            slot.handle.destroy();
            slot.handle = {};
            continue;
        }
        if (!routineReady(slot)) continue;
        Routine::Handle handle = slot.handle;  // the vector may grow while it runs
        handle.resume();
        if (handle.done()) {
            handle.destroy();
            // Searched by handle, since the slot reference may dangle once the vector has grown.
            for (auto& s : routines_)
                if (s.handle == handle) s.handle = {};
        }
    }
    std::erase_if(routines_, [](const RoutineSlot& slot) { return !slot.handle; });
}

void World::invokeLater(Component& owner, std::string_view method, float delaySeconds) {
    // Measured in scaled time: a delay of 1.5 at 10.0 s falls due at 11.5 s. A negative delay
    // counts as 0.
    delayedCalls_.push_back({&owner, std::string(method), time_.time() + std::max(0.0f, delaySeconds)});
}

// An empty method name cancels all of the owner's delayed calls.
void World::cancelInvoke(const Component& owner, std::string_view method) {
    std::erase_if(delayedCalls_, [&](const DelayedCall& call) {
        return call.owner.get() == &owner && (method.empty() || call.method == method);
    });
}

void World::runDelayedCalls() {
    if (delayedCalls_.empty()) return;
    std::vector<DelayedCall> due;
    // Due calls are moved out before any runs, so the methods may call invokeLater or cancelInvoke
    // freely. A call they add with no delay waits for the next frame.
    std::erase_if(delayedCalls_, [&](DelayedCall& call) {
        if (!call.owner) return true;
        if (time_.time() < call.due) return false;
        due.push_back(std::move(call));
        return true;
    });
    // Runs in order of due time; calls due at the same moment keep the order in which they were
    // requested.
    std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a.due < b.due; });
    for (auto& call : due) {
        Component* c = call.owner.get();
        // An earlier call in this batch may have destroyed the owner.
        if (!c || c->destroyRequested_) continue;
        if (!templates_ || !templates_->invokeMethod(*c, call.method))
            log::error(std::string("Invoke: ") + c->typeName() + " has no method \"" + call.method + "\"");
    }
}

}  // namespace engine
