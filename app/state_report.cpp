/*
 * Builds JSON snapshots of the running game: describeState for what is on screen and in play,
 * describePrefs for the stored preferences. describeState creates one object and passes it to
 * helpers that add their own keys, so key names must not clash between them. A missing ball, hole,
 * level, ghost or menu controller is written as null. The golf helpers read statics that belong to
 * a world, so they depend on the Scope that describeGolf holds open while it calls them.
 */
#include "app/state_report.h"

#include "app/ads_report.h"
#include "app/game_app.h"
#include "engine/core/camera.h"
#include "engine/prefs/preference_store.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui_elements.h"
#include "engine/ui/ui_system.h"
#include "game/flow/gameplay_ui_manager.h"
#include "game/golf/ghost_ball.h"
#include "game/golf/golf_enum_names.h"
#include "game/golf/golf_game_manager.h"
#include "game/golf/golf_hole.h"
#include "game/golf/hole_preview.h"
#include "game/progress/game_constants.h"
#include "game/levels/switch_level.h"
#include "game/menus/header_menu_listener.h"
#include "game/menus/level_handler.h"
#include "game/menus/menu_manager.h"

namespace app {

using nlohmann::json;

namespace {

// The "Show me" ghost while it plays: null otherwise.
void describeGhost(engine::World& world, json& state) {
    using MyApp::Golf::GhostBall;
    auto* ghost = world.findObjectOfType<GhostBall>();
    // A ghost that exists but is not playing is reported like no ghost at all.
    if (!ghost || !ghost->Playing()) {
        state["ghost"] = nullptr;
        return;
    }
    // Indexed by the phase's numeric value, so the names must stay in the order of the ghost's
    // phase enum, and a phase added there needs a name here.
    static constexpr const char* kPhases[] = {"Hidden", "Aiming", "Rolling", "Holed"};
    glm::vec3 p = ghost->Position();
    // The shot is reported 1-based to match the count: index 0 of 3 shots reads as shot 1 of 3.
    state["ghost"] = {{"phase", kPhases[static_cast<int>(ghost->CurrentPhase())]},
                      {"shot", ghost->ShotIndex() + 1},
                      {"shots", ghost->ShotCount()},
                      {"position", {p.x, p.y, p.z}},
                      {"screen", nullptr}};
    // The ghost is projected through the real ball's camera; without a ball or its camera,
    // "screen" keeps the null set above.
    if (auto* ball = MyApp::Golf::GolfGameManager::ball.get(); ball && ball->_camera) {
        glm::vec2 s = ball->_camera->worldToScreenPoint(p);
        state["ghost"]["screen"] = {s.x, s.y};
    }
}

json rectJson(const engine::ui::ScreenRect& r) {
    return {{"x", r.min.x}, {"y", r.min.y}, {"w", r.size().x}, {"h", r.size().y}};
}

// The HUD's boxes that are not buttons (the level's name, the shots): the course should never
// put its cup under them.
json hudBoxes(engine::World& world) {
    json boxes = json::array();
    GameplayUIManager* hud = GameplayUIManager::instance;
    // A missing HUD and a missing controls object both end up as null here, and the answer is then
    // an empty array.
    engine::GameObject* controls = hud ? hud->mainObj.get() : nullptr;
    if (!controls || !engine::ui::UiSystem::visible(*controls)) return boxes;
    // Looks at direct children only: a box nested deeper is not reported.
    for (auto* box : controls->transform().children()) {
        engine::GameObject& object = *box;
        // A child counts as a box when it is visible, has an Image and is no Button. A child with
        // text but no Image of its own is skipped.
        if (!engine::ui::UiSystem::visible(object) || object.getComponent<engine::ui::Button>() ||
            !object.getComponent<engine::ui::Image>())
            continue;
        json entry = rectJson(engine::ui::rectOf(object, world.screenSize()));
        entry["path"] = object.path();
        boxes.push_back(std::move(entry));
    }
    return boxes;
}

// The cup where the camera shows it, beside the HUD's boxes, so a check can ask whether the
// player sees the hole.
json describeHole(engine::World& world, const MyApp::Golf::GolfGameManager& manager,
                  const engine::Camera* camera) {
    // The hole must also be active in the hierarchy; an inactive one counts as no hole.
    if (!manager.holeObject || !manager.holeObject->gameObject().activeInHierarchy()) return nullptr;
    glm::vec3 p = manager.holeObject->transform().position();
    json hole{{"position", {p.x, p.y, p.z}}, {"screen", nullptr}, {"hud", hudBoxes(world)}};
    if (camera) {
        // Behind the camera a point projects mirrored: it is not on screen at all.
        const engine::Transform& eye = camera->transform();
        // The dot product is the cup's distance along the view direction. For an eye at the origin
        // looking along +z, a cup at z = -3 gives -3 and "screen" stays null. A cup in front but
        // past the screen's edge still gets its coordinates, so a reader has to compare them with
        // the screen size.
        if (glm::dot(p - eye.position(), eye.forward()) > 0.0f) {
            glm::vec2 s = camera->worldToScreenPoint(p);
            hole["screen"] = {s.x, s.y};
        }
    }
    return hole;
}

// The golf play, while a level runs: null fields otherwise.
void describeGolf(engine::World& world, json& state) {
    using MyApp::Golf::GolfGameManager;
    engine::World::Scope reading(world);  // the game's statics and save are this world's
    auto* manager = world.findObjectOfType<GolfGameManager>();
    auto* ball = GolfGameManager::ball.get();
    // An inactive ball is reported as null, the same as a missing one.
    if (ball && ball->gameObject().activeInHierarchy()) {
        glm::vec3 p = ball->Position();
        state["ball"] = {{"state", engine::content::enumName(ball->ballState, "Null")},
                         {"event", engine::content::enumName(ball->ballEvent, "Null")},
                         {"position", {p.x, p.y, p.z}}};
        if (const engine::Camera* camera = ball->_camera.get()) {
            glm::vec2 s = camera->worldToScreenPoint(p);
            state["ball"]["screen"] = {s.x, s.y};
        } else {
            state["ball"]["screen"] = nullptr;
        }
    } else {
        state["ball"] = nullptr;
    }
    // The hole is projected through the world's main camera, while the ball above uses the camera
    // it holds itself.
    state["hole"] = manager ? describeHole(world, *manager, engine::Camera::main(world)) : json(nullptr);
    // Both branches write the same four keys, so a reader can rely on finding them whether or not
    // a level runs. The outer "gameOver" comes from LevelOver and the one inside "level" from
    // GameIsOver: two separate questions to the manager.
    if (manager) {
        state["shotsLeft"] = GolfGameManager::totalShots.value();
        state["gameOver"] = manager->LevelOver();
        state["lost"] = manager->LevelLost();
        state["level"] = {{"state", engine::content::enumName(manager->GameState(), "Null")},
                          {"gameOver", manager->GameIsOver()},
                          {"shotsPlayed", manager->PlayerShoots()},
                          {"slot", GameConstants::GetLevelToPlay()},
                          {"course", SwitchLevel::spawnedObject ? SwitchLevel::spawnedObject->name() : ""},
                          {"preview", HolePreview::Active(world) != nullptr}};
    } else {
        state["shotsLeft"] = nullptr;
        state["gameOver"] = nullptr;
        state["lost"] = nullptr;
        state["level"] = nullptr;
    }
    // Outside the manager test, so the coins are reported in the menus too.
    state["coins"] = GameConstants::GetCoins();
    // Called from here, before the Scope ends, because the ghost's screen position reads the
    // static ball.
    describeGhost(world, state);
}

// The menus: the controller's states, the overlays on screen, the header's coin text and,
// while the level list is open, which entries it shows unlocked and selected.
void describeMenu(engine::World& world, json& state) {
    MenuManager* menus = MenuManager::instance;
    if (!menus) {
        state["menu"] = nullptr;
        return;
    }
    json flow = json::array();
    for (auto s : menus->flowState) flow.push_back(MenuManager::StateName(s));
    json overlays = json::array();
    // Overlays are recognised by name: a root object counts when its name is that of a menu state
    // and that state is an overlay. A root already asked to be destroyed is still in the list but
    // is left out as closing.
    for (auto* root : world.roots())
        if (auto s = MenuManager::StateNamed(root->name()); s && MenuManager::IsOverlay(*s) && !root->destroyRequested())
            overlays.push_back(root->name());
    json menu{{"currentState", MenuManager::StateName(menus->currentState)},
              {"previousState", MenuManager::StateName(menus->previousState)},
              {"flowState", flow},
              {"overlays", overlays},
              {"screen", menus->currentSpawnedMenu ? json(menus->currentSpawnedMenu->name()) : json(nullptr)}};
    auto* header = world.findObjectOfType<HeaderMenuListener>();
    menu["coinsText"] = header && header->coinsText ? json(header->coinsText->text) : json(nullptr);
    // Without a level list the "levelList" key is left out altogether, unlike the null used for
    // other absent parts.
    if (auto* list = world.findObjectOfType<LevelHandler>()) {
        json unlocked = json::array();
        // The numbers are 0-based positions in the list. An entry is unlocked when its lock image
        // exists and is switched off: with locks on, off and missing, the result is [1].
        for (std::size_t i = 0; i < list->levels.size(); ++i)
            if (auto* lock = list->levels[i].LockImage.get(); lock && !lock->activeSelf()) unlocked.push_back(i);
        json selected = json::array();
        // The opposite test from the lock: here the image has to be switched on.
        for (std::size_t i = 0; i < list->levels.size(); ++i)
            if (auto* mark = list->levels[i].SelectedImage.get(); mark && mark->activeSelf()) selected.push_back(i);
        menu["levelList"] = {{"unlocked", unlocked},
                             {"selected", selected},
                             {"scroll", list->scroller ? list->scroller->verticalNormalizedPosition() : 0.0f}};
    }
    state["menu"] = menu;
}

// An empty message means no error and becomes null, so a reader can test for null alone.
json flushError(const engine::prefs::PreferenceStore& prefs) {
    return prefs.lastFlushError().empty() ? json(nullptr) : json(prefs.lastFlushError());
}

}  // namespace

// The texts and buttons come from the UI system whatever scene is loaded; the golf and menu
// helpers then decide for themselves whether they have something to report.
json describeState(GameApp& game) {
    engine::World& world = game.world();
    json state;
    state["scene"] = world.activeSceneName();
    state["frame"] = world.time().frameCount();
    state["time"] = world.time().unscaledTime();
    state["timeScale"] = world.time().timeScale();

    json texts = json::array();
    for (auto* text : engine::ui::UiSystem::visibleTexts(world)) texts.push_back(text->text);
    state["texts"] = texts;
    json buttons = json::array();
    for (auto* button : engine::ui::UiSystem::visibleButtons(world)) {
        // The rectangle is worked out from the world's current screen size, so it holds for that
        // size only.
        engine::ui::ScreenRect r = engine::ui::rectOf(button->gameObject(), world.screenSize());
        buttons.push_back({{"path", button->gameObject().path()},
                           {"label", engine::ui::UiSystem::labelOf(*button)},
                           {"interactable", button->interactable},
                           {"rect", rectJson(r)}});
    }
    state["buttons"] = buttons;
    describeGolf(world, state);
    describeMenu(world, state);
    state["ads"] = describeAds(world);
    state["saveError"] = flushError(game.prefs());
    return state;
}

json describePrefs(const engine::prefs::PreferenceStore& prefs) {
    json list = json::array();
    for (const auto& entry : prefs.entries()) {
        json item{{"key", entry.key}, {"kind", engine::prefs::kindName(entry.kind())}};
        // The value keeps its own JSON type, with "kind" naming the stored one. The lambda is
        // compiled for each type the entry can hold, so a new type must be convertible to JSON.
        std::visit([&](const auto& v) { item["value"] = v; }, entry.value);
        list.push_back(std::move(item));
    }
    return json{{"prefs", list}, {"pending", prefs.pendingKeys()}, {"flushError", flushError(prefs)}};
}

}  // namespace app
