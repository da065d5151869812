/*
 * Feeds argument lists to app::parseOptions and checks what comes back, without starting a game.
 * Accepted command lines must leave the error text empty before their parsed options are compared;
 * refused ones must give the exact message, so rewording a message means changing its row here.
 */
#include <gtest/gtest.h>

#include "app/options.h"

namespace {

TEST(Options, LevelStartsTheGameplaySceneOnItsSlot) {
    auto fresh = app::parseOptions({"--level", "44"});
    ASSERT_EQ(fresh.error, "");
    EXPECT_EQ(fresh.options.startScene, "Gameplay");
    EXPECT_EQ(fresh.options.levelToPlay, 43);
    EXPECT_TRUE(fresh.options.ephemeralSave) << "no data folder given: the player's save is not touched";

    auto given = app::parseOptions({"--data-dir", "/tmp/somewhere", "--level", "1", "--headless"});
    ASSERT_EQ(given.error, "");
    EXPECT_EQ(given.options.levelToPlay, 0);
    EXPECT_FALSE(given.options.ephemeralSave);

    // The bot's range keeps the numbers as typed, 3 and 7, whereas --level is stored as a
    // zero-based slot: 44 becomes 43 and 1 becomes 0.
    auto bot = app::parseOptions({"--autoplay", "--levels", "3-7", "--record", "out", "--bench"});
    ASSERT_EQ(bot.error, "");
    EXPECT_TRUE(bot.options.bench);
    EXPECT_EQ(bot.options.levelFrom, 3);
    EXPECT_EQ(bot.options.levelTo, 7);
}

// A flag that the chosen mode would ignore, or a number out of range, is refused with a reason.
TEST(Options, FlagsThatWouldBeIgnoredOrOutOfRangeAreRefused) {
    struct Case {
        std::vector<std::string> args;
        const char* error;
    };
    // 0 and 101 sit just outside the accepted 1 to 100, and 4x shows that a leading digit is not
    // enough: the whole value has to be a number. The tab name is matched with its capital, so
    // coins is refused where Coins is accepted.
    const Case cases[] = {
        {{"--levels", "1-3"}, "--levels is for the bot (--autoplay); to start on one level use --level N"},
        {{"--headless", "--record", "out"}, "--record is for the bot (--autoplay)"},
        {{"--headless", "--bench"}, "--bench is for the bot (--autoplay)"},
        {{"--autoplay", "--level", "3"}, "the bot plays --levels A-B, not --level"},
        {{"--level", "3", "--scene", "MenuScene"}, "--level starts the Gameplay scene: leave out --scene"},
        {{"--level", "0"}, "--level needs a level number from 1 to 100, got \"0\""},
        {{"--level", "101"}, "--level needs a level number from 1 to 100, got \"101\""},
        {{"--level", "4x"}, "--level needs a level number from 1 to 100, got \"4x\""},
        {{"--level"}, "--level needs a value"},
        {{"--menu", "SHOP", "--shop-tab", "coins"}, "--shop-tab needs Coins or Customization, got \"coins\""},
        {{"--analytics-url", "127.0.0.1:8123"}, "--analytics-url needs an http:// or https:// address, got \"127.0.0.1:8123\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        EXPECT_EQ(app::parseOptions(c.args).error, c.error);
    }
}

}  // namespace
