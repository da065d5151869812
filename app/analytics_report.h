#pragma once
// What the headless `analytics` command reports: the upload queue and the uploader's figures.
#include <nlohmann/json.hpp>

namespace app {

class GameApp;

nlohmann::json describeAnalyticsUpload(GameApp& game);

}  // namespace app
