#pragma once
// What the headless `state` and `prefs` commands report.
#include <nlohmann/json.hpp>

namespace engine::prefs {
class PreferenceStore;
}

namespace app {

class GameApp;

nlohmann::json describeState(GameApp& game);
nlohmann::json describePrefs(const engine::prefs::PreferenceStore& prefs);

}  // namespace app
