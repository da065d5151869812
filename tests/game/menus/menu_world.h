#pragma once
// A game world over a content folder with every component registered, the UI system, and
// the progress in a store of its own.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/content/content_library.h"
#include "engine/prefs/preference_store.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui_system.h"
#include "game/progress/game_constants.h"
#include "game/menus/menu_manager.h"
#include "game/registry.h"
#include "tests/support/test_world.h"

namespace testing_support {

struct MenuWorld {
    engine::content::ComponentRegistry registry;
    std::unique_ptr<engine::content::ContentLibrary> content;
    std::unique_ptr<engine::prefs::PreferenceStore> store;
    TestWorld t;

    explicit MenuWorld(const std::string& root, std::unique_ptr<engine::prefs::PreferenceStore> prefs = nullptr)
        : store(prefs ? std::move(prefs) : std::make_unique<engine::prefs::PreferenceStore>()) {
        registerAllComponents(registry);
        content = std::make_unique<engine::content::ContentLibrary>(root, registry);
        GameConstants::UseStore(store.get());
        t.world.setTemplateProvider(content.get());
        t.world.system<engine::ui::UiSystem>();
    }
    ~MenuWorld() { GameConstants::UseStore(nullptr); }

    engine::World& world() { return t.world; }
    MenuManager& menus() { return *MenuManager::instance; }
    // Loads a scene and runs one frame, so first frames have happened.
    bool enter(const std::string& scene) {
        if (!t.world.loadSceneNow(scene)) return false;
        t.frames(1);
        return true;
    }
    // A finger's tap at the centre of the object at that path.
    void tap(const std::string& path) {
        engine::GameObject* object = t.world.find(path);
        ASSERT_NE(object, nullptr) << path;
        glm::vec2 at = engine::ui::rectOf(*object, t.world.screenSize()).center();
        t.world.input().pressPointer(at);
        t.frames(1);
        t.world.input().releasePointer();
        t.frames(1);
    }
    bool showing(const std::string& path) {
        engine::GameObject* object = t.world.find(path);
        return object && object->activeInHierarchy() && !object->destroyRequested();
    }
};

}  // namespace testing_support
