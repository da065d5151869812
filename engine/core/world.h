#pragma once
// The running game: the scene tree, the frame loop and the services every component reaches
// through its world (time, input, routines, delayed calls, systems, scene loading).
#include <memory>
#include <random>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/dispatcher.h"
#include "engine/core/event.h"
#include "engine/core/frame_timing.h"
#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/core/per_world.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "engine/core/world_system.h"

namespace engine {

class TemplateProvider;

struct WorldSettings {
    TimeSettings time;
    glm::vec2 screenSize{1080.0f, 1920.0f};  // logical portrait screen
    unsigned randomSeed = 20261222u;
};

class World {
public:
    World(Clock& clock, WorldSettings settings = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // ---- the current world ----
    // The world whose PerWorld values and static events game code reaches on this thread. A
    // world makes itself current whenever it runs anything (construction, tick, instantiate,
    // scene loads, adding or (de)activating components) and stays current afterwards, so code
    // with one world never names it. When the current world is destroyed, the newest world
    // left on the thread becomes current. Null while no world exists.
    static World* current() { return current_; }
    // Makes a world current for a block, then restores the one before.
    class Scope {
    public:
        explicit Scope(World& world);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        friend class World;
        World* previous_ = nullptr;
        Scope* outer_ = nullptr;
    };
    // The values of this world's PerWorld declarations and static-event subscribers.
    PerWorldStore& perWorld() { return perWorld_; }

    // ---- frame loop ----
    // One frame: input events, dispatcher, Start, fixed steps (FixedUpdate, systems,
    // triggers), Update, delayed calls and routines, LateUpdate, systems, deferred
    // destruction, scene load.
    void tick();
    // Receives the timing of every later frame; null (the default) times nothing.
    void setFrameTimer(FrameTimer* timer) { frameTimer_ = timer; }

    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Input& input() { return input_; }
    MainThreadDispatcher& dispatcher() { return dispatcher_; }
    glm::vec2 screenSize() const { return settings_.screenSize; }
    void setScreenSize(glm::vec2 size) { settings_.screenSize = size; }

    // Integer in [minInclusive, maxExclusive); returns min when the range is empty.
    int randomRange(int minInclusive, int maxExclusive);
    float randomRange(float minInclusive, float maxInclusive);

    void requestQuit() { quitRequested_ = true; }
    // Whether the screen may dim and sleep while the game runs. A desktop has no screen to keep
    // awake, so the wish is only kept; a phone build hands it to the platform.
    void setScreenSleepAllowed(bool allowed) { screenSleepAllowed_ = allowed; }
    bool screenSleepAllowed() const { return screenSleepAllowed_; }
    bool quitRequested() const { return quitRequested_; }
    void setApplicationPaused(bool paused);

    // ---- objects ----
    GameObject& createObject(std::string name, GameObject* parent = nullptr);
    // Deferred to the end of the frame; the subtree's references read empty after it.
    void destroy(GameObject& object);
    void destroy(Component& component);
    // Survives scene loads (applies to the object's root).
    void keepAcrossScenes(GameObject& object);

    const std::vector<GameObject*>& roots() const { return roots_; }
    std::size_t objectCount() const { return objectCount_; }

    template <class T>
    T* findObjectOfType(bool includeInactive = false) const {
        for (auto* c : components_)
            if (auto* typed = dynamic_cast<T*>(c); typed && usable(*c, includeInactive)) return typed;
        return nullptr;
    }
    template <class T>
    std::vector<T*> findObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (auto* c : components_)
            if (auto* typed = dynamic_cast<T*>(c); typed && usable(*c, includeInactive)) out.push_back(typed);
        return out;
    }
    // Active objects only, as the usual editor lookups do.
    GameObject* findWithTag(std::string_view tag) const;
    std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
    // A name, or a path from a root ("Canvas/Panel/Button").
    GameObject* find(std::string_view nameOrPath) const;

    // ---- content ----
    void setTemplateProvider(TemplateProvider* provider) { templates_ = provider; }
    TemplateProvider* templateProvider() const { return templates_; }
    // Null (and the reason logged) when the template cannot be made.
    GameObject* instantiate(std::string_view path, GameObject* parent = nullptr);
    GameObject* instantiate(std::string_view path, const glm::vec3& position, const glm::quat& rotation,
                            GameObject* parent = nullptr);

    // ---- scenes ----
    // Loads at the end of the current frame; the loaded notification follows.
    void loadScene(std::string name);
    // Loads now (used at start-up and by tests); false when the scene does not exist.
    bool loadSceneNow(const std::string& name);
    const std::string& activeSceneName() const { return activeScene_; }
    LocalEvent<const std::string&> sceneLoaded;
    // The system warns that memory is short (raised by the platform layer).
    LocalEvent<> lowMemory;

    // While a construction scope is open, new components wait to be awoken together,
    // after all fields and references of a template are set.
    class ConstructionScope {
    public:
        explicit ConstructionScope(World& world) : world_(world) {
            world_.makeCurrent();
            ++world_.constructionDepth_;
        }
        ~ConstructionScope();
        ConstructionScope(const ConstructionScope&) = delete;
        ConstructionScope& operator=(const ConstructionScope&) = delete;

    private:
        World& world_;
    };

    // ---- systems ----
    template <class S>
    S& system() {
        if (auto* existing = findSystem<S>()) return *existing;
        auto created = std::make_unique<S>();
        S& ref = *created;
        systems_.push_back({std::type_index(typeid(S)), std::move(created)});
        return ref;
    }
    template <class S>
    S* findSystem() const {
        for (auto& entry : systems_)
            if (entry.type == std::type_index(typeid(S))) return static_cast<S*>(entry.system.get());
        return nullptr;
    }

    // ---- routines and delayed calls (used through Component) ----
    RoutineId startRoutine(Component& owner, Routine routine);
    void stopRoutine(RoutineId id);
    void stopRoutines(const Component& owner);
    bool routineRunning(RoutineId id) const;
    void invokeLater(Component& owner, std::string_view method, float delaySeconds);
    void cancelInvoke(const Component& owner, std::string_view method);

    // ---- called by GameObject and Component ----
    void onComponentAttached(Component& component);
    void onActiveChanged(GameObject& object, bool wasActive);
    void onEnabledChanged(Component& component);
    void reparented(GameObject& object, GameObject* oldParent, GameObject* newParent);

private:
    void makeCurrent();

    struct SystemEntry {
        std::type_index type;
        std::unique_ptr<WorldSystem> system;
    };
    struct RoutineSlot {
        RoutineId id = 0;
        Routine::Handle handle;
        Ref<Component> owner;
    };
    struct DelayedCall {
        Ref<Component> owner;
        std::string method;
        double due = 0.0;
    };

    static bool usable(const Component& c, bool includeInactive);
    void awaken(Component& component);
    void runPendingStarts();
    void forEachLive(void (Component::*hook)());
    void runDelayedCalls();
    void resumeRoutines();
    bool routineReady(const RoutineSlot& slot) const;
    void flushDestroyed();
    void destroyNow(GameObject& object);
    void deleteTree(GameObject& object);
    void applySceneLoad();
    void compactComponents();
    void checkFrameEnd() const;

    static constinit thread_local World* current_;
    static constinit thread_local Scope* innermostScope_;

    PerWorldStore perWorld_;  // first: outlives every object and system of the world
    Clock& clock_;
    WorldSettings settings_;
    Time time_;
    Input input_;
    MainThreadDispatcher dispatcher_;
    std::mt19937 random_;
    TemplateProvider* templates_ = nullptr;
    FrameTimer* frameTimer_ = nullptr;

    std::vector<std::unique_ptr<GameObject>> owned_;  // roots own their subtrees via this list
    std::vector<GameObject*> roots_;
    std::size_t objectCount_ = 0;
    std::vector<Component*> components_;  // creation order
    bool componentsDirty_ = false;
    std::vector<Component*> pendingAwake_;
    std::vector<Ref<Component>> pendingStart_;
    std::vector<Ref<GameObject>> destroyQueue_;
    std::vector<Ref<Component>> componentDestroyQueue_;
    std::vector<RoutineSlot> routines_;
    RoutineId nextRoutineId_ = 1;
    std::vector<DelayedCall> delayedCalls_;
    std::vector<SystemEntry> systems_;

    bool screenSleepAllowed_ = true;
    std::string activeScene_;
    std::string pendingScene_;
    bool scenePending_ = false;
    int constructionDepth_ = 0;
    bool quitRequested_ = false;
    bool tearingDown_ = false;

    friend class GameObject;
};

}  // namespace engine
