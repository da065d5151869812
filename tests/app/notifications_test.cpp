// Local notifications through the whole game: the start-up scene's manager schedules the
// reminders, a returning player is welcomed back with a toast.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "app/game_app.h"
#include "app/headless.h"
#include "tests/support/temp_dir.h"

namespace {

using nlohmann::json;

json launch(const std::filesystem::path& dir, const std::string& permission = "allowed") {
    engine::VirtualClock clock;
    auto parsed = app::parseOptions({"--headless", "--data-dir", dir.string(), "--notification-permission", permission});
    EXPECT_TRUE(parsed.error.empty()) << parsed.error;
    app::GameApp game(parsed.options, clock);
    EXPECT_TRUE(game.start());
    app::HeadlessSession session(game, clock);
    session.execute("seconds 4.5");  // into the menu, and a second past the welcome-back
    return session.execute("state");
}

std::vector<std::string> scheduledTitles(const std::filesystem::path& dir) {
    std::vector<std::string> titles;
    if (!std::filesystem::exists(dir / "notifications.json")) return titles;  // nothing was ever scheduled
    std::ifstream in(dir / "notifications.json");
    auto doc = json::parse(in);
    for (const auto& e : doc["scheduled"]) titles.push_back(e["notification"]["title"]);
    return titles;
}

TEST(NotificationsGame, RemindersAreReplacedEachLaunchAndAReturningPlayerIsWelcomedBack) {
    testing_support::TempDir dir;
    json first = launch(dir.path());
    EXPECT_EQ(first["menu"]["overlays"], json::array()) << "the first launch is not a return";
    auto reminders = scheduledTitles(dir.path());
    ASSERT_EQ(reminders.size(), 2u);
    EXPECT_EQ(reminders[0], "The greens miss you \U0001F642");

    json second = launch(dir.path());
    EXPECT_EQ(second["menu"]["overlays"], json::array({"RATEUS", "TOAST"})) << "the rating prompt comes too";
    bool welcomed = false;
    for (const auto& text : second["texts"]) welcomed = welcomed || text == "Welcome back \U0001F60D\nReady for the next hole?";
    EXPECT_TRUE(welcomed) << second["texts"];
    EXPECT_EQ(scheduledTitles(dir.path()), reminders) << "the same two reminders, not four";
}

TEST(NotificationsGame, APlayerWhoRefusedForGoodGetsNeitherPromptNorReminders) {
    testing_support::TempDir dir;
    launch(dir.path(), "never");
    EXPECT_TRUE(scheduledTitles(dir.path()).empty());
    json again = launch(dir.path(), "allowed");  // the stored answer stands; no new prompt
    EXPECT_TRUE(scheduledTitles(dir.path()).empty());
    EXPECT_EQ(again["menu"]["overlays"], json::array({"RATEUS"})) << "no welcome-back toast, only the rating prompt";
}

// Reminders that came due while the game was closed are delivered before start-up replaces
// them, and the one delivered during the start-up scene is shown once the menus are up.
TEST(NotificationsGame, AReminderThatCameDueWhileTheGameWasClosedIsShownAtTheNextLaunch) {
    testing_support::TempDir dir;
    std::ofstream(dir / "notifications.json")
        << R"({"nextId": 2, "scheduled": [{"id": 1, "channel": "channel_id", "notification": )"
        << R"({"title": "Overdue", "text": "Come back", "fireTime": 1, "group": "reminder"}}]})";
    json state = launch(dir.path());
    EXPECT_EQ(state["menu"]["overlays"], json::array({"TOAST"}));
    bool shown = false;
    for (const auto& text : state["texts"]) shown = shown || text == "Overdue\nCome back";
    EXPECT_TRUE(shown) << state["texts"];
    EXPECT_EQ(scheduledTitles(dir.path()).size(), 2u) << "then replaced by this launch's reminders";
}

}  // namespace
