#include "app/state_report.h"

#include "app/game_app.h"
#include "engine/prefs/preference_store.h"
#include "engine/ui/ui_elements.h"
#include "engine/ui/ui_system.h"

namespace app {

using nlohmann::json;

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
    for (auto* button : engine::ui::UiSystem::visibleButtons(world))
        buttons.push_back({{"path", button->gameObject().path()},
                           {"label", engine::ui::UiSystem::labelOf(*button)},
                           {"interactable", button->interactable}});
    state["buttons"] = buttons;
    return state;
}

json describePrefs(const engine::prefs::PreferenceStore& prefs) {
    json list = json::array();
    for (const auto& entry : prefs.entries()) {
        json item{{"key", entry.key}, {"kind", engine::prefs::kindName(entry.kind())}};
        std::visit([&](const auto& v) { item["value"] = v; }, entry.value);
        list.push_back(std::move(item));
    }
    return json{{"prefs", list}};
}

}  // namespace app
