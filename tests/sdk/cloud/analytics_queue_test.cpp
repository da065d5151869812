// The upload queue: ids that never repeat, the rows a batch carries, the cap and its drop
// count, and a damaged file.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "sdk/cloud/analytics_queue.h"
#include "tests/support/temp_dir.h"

namespace {

using nlohmann::json;
using sdk::cloud::AnalyticsEvent;
using sdk::cloud::AnalyticsQueue;

// The fixed time has a fraction of 875 ms, so a test can check how a row splits it.
AnalyticsEvent event(const std::string& name, json parameters = json::object()) {
    return {"2027-01-04T11:02:32.875Z", "cloud", name, std::move(parameters)};
}

// A batch body holds one JSON object per line. A malformed line makes the parser throw, which
// fails the test.
std::vector<json> rowsOf(const sdk::cloud::UploadBatch& batch) {
    std::vector<json> rows;
    std::istringstream in(batch.body);
    for (std::string line; std::getline(in, line);) rows.push_back(json::parse(line));
    return rows;
}

TEST(AnalyticsQueue, EachEventGetsTheInstallIdAndTheNextNumberNeverGivenAgain) {
    testing_support::TempDir dir;
    std::string device;
    {
        // This queue closes at the end of the block, so the one opened later works from what is on
        // disk.
        auto queue = AnalyticsQueue::open(dir / "queue.db");
        ASSERT_TRUE(queue);
        device = queue->deviceId();
        EXPECT_EQ(device.size(), 32u);
        ASSERT_TRUE(queue->append(event("levels_new", {{"started", "1"}})));
        ASSERT_TRUE(queue->append(event("Ads_Analysis", {{"Ads", "REWARDED"}})));
        auto batch = queue->takeBatch(10);
        ASSERT_TRUE(batch);
        EXPECT_FALSE(queue->takeBatch(10)) << "one batch out at a time";
        EXPECT_EQ(queue->counts().inFlight, 2);
        std::vector<json> rows = rowsOf(*batch);
        ASSERT_EQ(rows.size(), 2u);
        // The parameters travel as JSON text inside a string, not as a nested object. The time is
        // split in two: whole seconds with a space in place of the T, and 875 as its own number.
        EXPECT_EQ(rows[0], (json{{"device_id", device},
                                 {"seq", 1},
                                 {"sink", "cloud"},
                                 {"name", "levels_new"},
                                 {"parameters", R"({"started":"1"})"},
                                 {"client_time", "2027-01-04 11:02:32"},
                                 {"client_ms", 875},
                                 {"dropped_before", 0}}));
        EXPECT_EQ(rows[1]["seq"], 2);
        queue->confirm(*batch);
        EXPECT_EQ(queue->counts().queued, 0);
    }
    // Reopened with an empty queue, the numbers go on: the store never sees an id twice.
    auto queue = AnalyticsQueue::open(dir / "queue.db");
    ASSERT_TRUE(queue);
    EXPECT_EQ(queue->deviceId(), device);
    ASSERT_TRUE(queue->append(event("levels_new", {{"completed", "1"}})));
    auto batch = queue->takeBatch(10);
    ASSERT_TRUE(batch);
    // Numbers 1 and 2 were confirmed and are gone, yet the next is 3, so numbering does not depend
    // on the rows still present.
    EXPECT_EQ(rowsOf(*batch)[0]["seq"], 3);
    // Not confirmed: the same events, with the same ids, are taken again.
    queue->release();
    auto again = queue->takeBatch(10);
    ASSERT_TRUE(again);
    // The bodies must match byte for byte, so a repeated upload carries the same ids.
    EXPECT_EQ(again->body, batch->body);
}

TEST(AnalyticsQueue, AtTheCapTheOldestAreDroppedAndTheNextBatchCarriesTheCount) {
    testing_support::TempDir dir;
    auto queue = AnalyticsQueue::open(dir / "queue.db", 3);
    ASSERT_TRUE(queue);
    // Five events into a cap of three: e1 and e2 are dropped and e3 to e5 stay.
    for (int i = 1; i <= 5; ++i) ASSERT_TRUE(queue->append(event("e" + std::to_string(i))));
    EXPECT_EQ(queue->counts().queued, 3);
    EXPECT_EQ(queue->counts().dropped, 2);
    auto batch = queue->takeBatch(2);
    ASSERT_TRUE(batch);
    std::vector<json> rows = rowsOf(*batch);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]["name"], "e3");
    // The oldest surviving event carries the count of those lost before it; the ones after it
    // carry 0, so that adding up the rows counts each loss once.
    EXPECT_EQ(rows[0]["dropped_before"], 2);
    EXPECT_EQ(rows[1]["dropped_before"], 0);

    // With e3 and e4 in flight only the others may go: e5, then e6, their count moving on.
    ASSERT_TRUE(queue->append(event("e6")));
    // Adding e6 made four, so e5 went and e6 took a count of 1. Adding e7 makes four again, so e6
    // goes and its 1 plus itself gives e7 a count of 2.
    ASSERT_TRUE(queue->append(event("e7")));
    EXPECT_EQ(queue->counts().queued, 3) << "e3 and e4 in flight, and e7";
    queue->confirm(*batch);
    auto next = queue->takeBatch(10);
    ASSERT_TRUE(next);
    rows = rowsOf(*next);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]["name"], "e7");
    EXPECT_EQ(rows[0]["dropped_before"], 2) << "e5 and e6";
    // This total keeps growing: two from the start and two more, although the first batch has been
    // confirmed.
    EXPECT_EQ(queue->counts().dropped, 4);

    // Dropping an event that carried a count carries it on too.
    queue->release();
    // The release above took e7 out of flight, so it can be dropped again. With e8, e9 and e10 the
    // queue would hold four, so e7 goes and leaves 1 + 2 = 3 to e8.
    for (int i = 8; i <= 10; ++i) ASSERT_TRUE(queue->append(event("e" + std::to_string(i))));
    auto last = queue->takeBatch(10);
    ASSERT_TRUE(last);
    rows = rowsOf(*last);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]["name"], "e8");
    EXPECT_EQ(rows[0]["dropped_before"], 3) << "e7 and the two it carried";
}

TEST(AnalyticsQueue, ADamagedFileIsSetAsideAndAFreshQueueGetsANewInstallId) {
    testing_support::TempDir dir;
    std::string device;
    {
        auto queue = AnalyticsQueue::open(dir / "queue.db");
        ASSERT_TRUE(queue);
        device = queue->deviceId();
    }
    // The write-ahead log goes as well, so that earlier content cannot be restored from it.
    // Removing a file that does not exist is no error here.
    std::filesystem::remove(dir / "queue.db-wal");
    std::filesystem::resize_file(dir / "queue.db", 0);
    // A page's worth of bytes that are no database, so opening has to notice the damage rather
    // than see an empty file.
    std::ofstream(dir / "queue.db", std::ios::binary) << std::string(4096, 'x');
    auto queue = AnalyticsQueue::open(dir / "queue.db");
    ASSERT_TRUE(queue);
    EXPECT_NE(queue->deviceId(), device) << "numbers from 1 again, so the device must be new";
    ASSERT_TRUE(queue->append(event("after")));
    int asideFiles = 0;
    for (const auto& item : std::filesystem::directory_iterator(dir.path()))
        asideFiles += item.path().filename().string().starts_with("queue.db.corrupt-");
    // The damaged file is kept under a new name, exactly once, instead of being deleted.
    EXPECT_EQ(asideFiles, 1);
}

// Unlike a damaged file, a folder is not moved aside: open gives no queue and the folder stays
// where it was.
TEST(AnalyticsQueue, AFolderInPlaceOfTheFileIsLeftAlone) {
    testing_support::TempDir dir;
    std::filesystem::create_directories(dir / "queue.db");
    EXPECT_FALSE(AnalyticsQueue::open(dir / "queue.db"));
    EXPECT_TRUE(std::filesystem::is_directory(dir / "queue.db"));
}

}  // namespace
