/*
 * Checks how analytics events become lines of JSON in a file and how that file is kept within a
 * size limit. Events reach a JsonLinesSink either through the global logging functions, once
 * useAnalyticsSink has installed it, or by calling write directly; the tests then read the files
 * back line by line. An installed sink is only borrowed, so it must be uninstalled before it goes
 * out of scope.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/core/log.h"
#include "sdk/cloud/analytics.h"
#include "tests/support/temp_dir.h"

namespace {

// A missing file gives an empty list, so a test sees it as a wrong count and not as an exception.
std::vector<std::string> linesOf(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(Analytics, BothServicesWriteOneJsonObjectALineWithTimeSinkNameAndParameters) {
    testing_support::TempDir dir;
    sdk::cloud::JsonLinesSink sink(dir / "analytics.jsonl");
    sdk::cloud::useAnalyticsSink(&sink);
    sdk::cloud::logCloudEvent("levels_new", {{"started", "7"}});
    sdk::cloud::sendEngineEvent("Ads_Analysis", {{"0.1", "BANNER"}});
    sdk::cloud::logCloudEvent("Session_2_Minutes");
    sdk::cloud::useAnalyticsSink(nullptr);
    // With no sink installed the event is discarded quietly, so the file keeps three lines.
    sdk::cloud::logCloudEvent("dropped without a sink");

    auto lines = linesOf(dir / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 3u);
    auto first = nlohmann::json::parse(lines[0]);
    EXPECT_EQ(first["sink"], "cloud");
    EXPECT_EQ(first["event"], "levels_new");
    EXPECT_EQ(first["parameters"], (nlohmann::json{{"started", "7"}}));
    // The time comes from the clock, so only its length is compared with the expected form.
    EXPECT_EQ(first["time"].get<std::string>().size(), std::string("2026-01-01T00:00:00.000Z").size());
    EXPECT_EQ(nlohmann::json::parse(lines[1])["sink"], "engine");
    EXPECT_EQ(nlohmann::json::parse(lines[2])["parameters"], nlohmann::json::object());
}

TEST(Analytics, InvalidUtf8IsReplacedNotThrown) {
    // The byte ff never occurs in UTF-8, and c3 begins a two-byte character whose second byte is
    // absent here.
    sdk::cloud::AnalyticsEvent event{"t", "cloud", "bad\xff name", {{"k", "v\xc3"}}};
    auto line = sdk::cloud::toJsonLine(event);
    auto parsed = nlohmann::json::parse(line);
    // The bad byte becomes the replacement character U+FFFD, written as these three bytes.
    EXPECT_EQ(parsed["event"], "bad\xEF\xBF\xBD name");
}

TEST(Analytics, TheFileRotatesWhenItWouldPassItsLimit) {
    testing_support::TempDir dir;
    auto file = dir / "analytics.jsonl";
    sdk::cloud::JsonLinesSink sink(file, 250);  // two lines of about 100 bytes fit
    sdk::cloud::AnalyticsEvent event{"2026-01-01T00:00:00.000Z", "cloud", "e", {{"n", std::string(40, 'x')}}};
    // Two lines fit, so the third would pass 250 bytes and moves the file aside first: two lines
    // end in each file.
    for (int i = 0; i < 4; ++i) sink.write(event);
    auto current = linesOf(file);
    auto rotated = linesOf(dir / "analytics.jsonl.1");
    EXPECT_FALSE(rotated.empty());
    EXPECT_EQ(current.size(), 2u);
    EXPECT_EQ(rotated.size(), 2u);
    EXPECT_LE(std::filesystem::file_size(file), 250u);
    EXPECT_LE(std::filesystem::file_size(dir / "analytics.jsonl.1"), 250u);
}

// What stands at the rotated name cannot be replaced (a folder): the file stops at its
// limit, dropping events with one warning, instead of growing on.
TEST(Analytics, AFileThatCannotRotateStaysWithinItsLimit) {
    testing_support::TempDir dir;
    auto file = dir / "analytics.jsonl";
    // A folder with something in it cannot be replaced by renaming a file onto it, so each
    // rotation fails.
    std::filesystem::create_directories(dir / "analytics.jsonl.1" / "inside");
    sdk::cloud::JsonLinesSink sink(file, 250);
    sdk::cloud::AnalyticsEvent event{"2026-01-01T00:00:00.000Z", "cloud", "e", {{"n", std::string(40, 'x')}}};
    engine::log::Capture log;
    // Of twenty events the first two fit; the other eighteen are dropped under a single warning.
    for (int i = 0; i < 20; ++i) sink.write(event);
    EXPECT_EQ(linesOf(file).size(), 2u);
    EXPECT_LE(std::filesystem::file_size(file), 250u);
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains("cannot be rotated to " + (dir / "analytics.jsonl.1").string()));
}

}  // namespace
