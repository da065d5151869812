#pragma once
// The headless `ads` command (how the simulated network and its user behave) and the `ads`
// object of `state`.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace app {

nlohmann::json adsCommand(engine::World& world, const std::vector<std::string>& words);
nlohmann::json describeAds(engine::World& world);

}  // namespace app
