/*
 * Checks the preference store from its in-memory behaviour to the SQLite file it leaves behind.
 * Setters and deletes change memory and mark work as pending, flush writes that work in one
 * transaction, and a second store on the same path shows what really reached the file. Some tests
 * also query the database directly, because its table layout and value types are fixed for other
 * readers. The last test covers how the data folder is chosen from the environment.
 */
#include "engine/prefs/preference_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "tests/engine/prefs/sqlite_peek.h"
#include "tests/support/temp_dir.h"

namespace {

using engine::prefs::Entry;
using engine::prefs::PreferenceStore;
using engine::prefs::Value;
using engine::prefs::ValueKind;
using prefs_testing::query;
using prefs_testing::Rows;
using testing_support::TempDir;

TEST(PreferenceStore, KindsDefaultsReplaceAndDelete) {
    // Made without a path, so this test touches no file.
    PreferenceStore store;
    EXPECT_EQ(store.getInt("absent"), 0);
    EXPECT_EQ(store.getInt("absent", 50), 50);
    EXPECT_EQ(store.getFloat("absent", 0.5f), 0.5f);
    EXPECT_EQ(store.getString("absent", "0"), "0");
    EXPECT_FALSE(store.hasKey("absent"));

    store.setInt("n", -7);
    store.setFloat("f", 0.33f);
    store.setString("s", "text");
    EXPECT_EQ(store.getInt("n", 1), -7);
    EXPECT_EQ(store.getFloat("f"), 0.33f);
    EXPECT_EQ(store.getString("s"), "text");
    // Reading with another kind gives the default, not a conversion.
    EXPECT_EQ(store.getInt("f", 9), 9);
    EXPECT_EQ(store.getString("n", "d"), "d");
    EXPECT_EQ(store.getFloat("s", 2.0f), 2.0f);

    store.setString("n", "now text");  // one value per key: the int is gone
    EXPECT_EQ(store.getInt("n", 1), 1);
    EXPECT_EQ(store.getString("n"), "now text");

    store.deleteKey("f");
    // Deleting a key that does not exist must be harmless.
    store.deleteKey("never set");
    EXPECT_FALSE(store.hasKey("f"));
    EXPECT_EQ(store.getFloat("f", 4.0f), 4.0f);

    const std::vector<Entry> entries = store.entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].key, "n");
    EXPECT_EQ(entries[0].kind(), ValueKind::String);
    EXPECT_EQ(entries[1].key, "s");
    EXPECT_EQ(entries[1].value, Value{std::string("text")});
}

// The file is part of the game's contract: other tools read it with the sqlite3 shell.
TEST(PreferenceStore, FlushedValuesReopenWithTheirKindsAndFileLayout) {
    TempDir dir;
    const auto file = dir / "prefs.db";
    {
        PreferenceStore store(file);
        store.setInt("PlayerCoins", std::numeric_limits<std::int32_t>::min());
        store.setFloat("SliderValue", 0.66f);
        store.setFloat("tiny", std::numeric_limits<float>::denorm_min());
        store.setString("tROASBANNER", "0.0042");
        store.setString("empty", "");
        store.setInt("doomed", 1);
        // The first flush puts doomed and tiny into the file. The second must then remove a stored
        // row and change the kind of another, which is more than dropping changes still in memory.
        ASSERT_TRUE(store.flush());
        store.deleteKey("doomed");
        store.setInt("tiny", 3);  // kind change of a flushed key
        ASSERT_TRUE(store.flush());
        EXPECT_FALSE(store.hasPendingChanges());
    }
    PreferenceStore reopened(file);
    EXPECT_EQ(reopened.getInt("PlayerCoins", 1), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(reopened.getFloat("SliderValue"), 0.66f);
    EXPECT_EQ(reopened.getInt("tiny"), 3);
    EXPECT_EQ(reopened.getString("tROASBANNER"), "0.0042");
    EXPECT_TRUE(reopened.hasKey("empty"));
    EXPECT_FALSE(reopened.hasKey("doomed"));

    // typeof is queried because the value column has no declared type, so SQLite keeps whatever
    // type was bound. The expected order is by byte, capitals first: SliderValue comes before
    // empty, and tROASBANNER before tiny.
    EXPECT_EQ(query(file, "SELECT key, kind, typeof(value) FROM prefs ORDER BY key"),
              (Rows{{"PlayerCoins", "int", "integer"},
                    {"SliderValue", "float", "real"},
                    {"empty", "string", "text"},
                    {"tROASBANNER", "string", "text"},
                    {"tiny", "int", "integer"}}));
    // SQLite keeps the text of the CREATE statement, so even a change of spacing in it fails this
    // comparison.
    EXPECT_EQ(query(file, "SELECT sql FROM sqlite_master WHERE name = 'prefs'"),
              (Rows{{"CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value NOT NULL)"}}));
}

// A global, because the hook is a plain C callback registered without a context pointer.
int commits = 0;
int countCommit(void*) {
    ++commits;
    // Zero lets the commit go ahead; another value would turn it into a rollback.
    return 0;
}
// SQLite runs this for each connection it opens, which is how the test reaches the connection that
// the store keeps to itself.
int hookCommits(sqlite3* db, const char**, const sqlite3_api_routines*) {
    sqlite3_commit_hook(db, countCommit, nullptr);
    return SQLITE_OK;
}

TEST(PreferenceStore, FlushWritesEveryChangeInOneTransaction) {
    // Must come before the store is made, since it affects only connections opened later. The cast
    // is needed because SQLite takes the entry point as a function without parameters.
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(hookCommits));
    TempDir dir;
    {
        PreferenceStore store(dir / "prefs.db");
        for (int i = 0; i < 10; ++i) store.setInt("old" + std::to_string(i), i);
        ASSERT_TRUE(store.flush());

        // Drops the commits made while the file was set up and first filled.
        commits = 0;
        for (int i = 0; i < 100; ++i) store.setInt("key" + std::to_string(i), i);
        for (int i = 0; i < 5; ++i) store.deleteKey("old" + std::to_string(i));
        store.setString("old9", "replaced");
        ASSERT_TRUE(store.flush());
        EXPECT_EQ(commits, 1);

        // Nothing pending, or only a rewrite of the stored value: no transaction at all.
        store.setInt("key1", 1);
        ASSERT_TRUE(store.flush());
        EXPECT_EQ(commits, 1);
    }
    // The registration is process-wide, so it is removed before other tests open databases, the
    // query below included.
    sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(hookCommits));
    // Ten old keys less five deleted, plus a hundred new ones, make 105; old9 is replaced and adds
    // no row.
    EXPECT_EQ(query(dir / "prefs.db", "SELECT count(*) FROM prefs"), (Rows{{"105"}}));
}

// Keys reach SQL only as bound parameters, so nothing in them is ever parsed.
TEST(PreferenceStore, AwkwardKeysAndValuesRoundTrip) {
    // The length 10 is given for the key with a NUL because a plain literal would end at it: 3 + 1
    // + 6 characters.
    const std::vector<std::string> awkward = {
        "it's",
        "\"quoted\"",
        "a; DROP TABLE prefs; --",
        "x'); DELETE FROM prefs; --",
        "",
        "percent % and _ underscore",
        std::string("nul\0inside", 10),
        "UnlockedStick__3",
        "\xC3\xA9t\xC3\xA9 \xE2\x9B\xB3",
    };
    TempDir dir;
    {
        PreferenceStore store(dir / "prefs.db");
        for (const std::string& key : awkward) store.setString(key, key);
        ASSERT_TRUE(store.flush());
    }
    PreferenceStore reopened(dir / "prefs.db");
    // The count catches two keys that were merged into one, for example by being cut at the NUL.
    ASSERT_EQ(reopened.entries().size(), awkward.size());
    for (const std::string& key : awkward) EXPECT_EQ(reopened.getString(key, "missing"), key) << key;
}

struct DataDirCase {
    const char* xdg;  // null: unset
    const char* home;
    std::string expected;  // relative to the temp folder
};

// Restores a variable when the test ends. The old value is copied, since setenv may invalidate the
// pointer from getenv, and an empty optional means it was unset, which differs from set but empty.
// The name is kept as a pointer and must outlive the guard.
class EnvironmentGuard {
public:
    explicit EnvironmentGuard(const char* name) : name_(name) {
        if (const char* value = getenv(name)) saved_ = value;
    }
    ~EnvironmentGuard() {
        if (saved_) setenv(name_, saved_->c_str(), 1);
        else unsetenv(name_);
    }
    void set(const char* value) {
        if (value) setenv(name_, value, 1);
        else unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> saved_;
};

TEST(PreferenceStore, DefaultDataDirFollowsXdgAndIsCreated) {
    TempDir dir;
    const std::string root = dir.path().string();
    const std::string xdg = root + "/xdg";
    const std::string home = root + "/home";
    // An XDG path counts only when it is absolute; unset, empty and relative ones fall back to
    // .local/share under HOME. The pointers refer to xdg and home above, which outlive the list.
    const std::vector<DataDirCase> cases = {
        {xdg.c_str(), home.c_str(), "xdg/minigolf"},
        {nullptr, home.c_str(), "home/.local/share/minigolf"},
        {"", home.c_str(), "home/.local/share/minigolf"},
        {"relative/data", home.c_str(), "home/.local/share/minigolf"},
    };
    EnvironmentGuard xdgVar("XDG_DATA_HOME");
    EnvironmentGuard homeVar("HOME");
    for (const DataDirCase& c : cases) {
        xdgVar.set(c.xdg);
        homeVar.set(c.home);
        const auto got = PreferenceStore::defaultDataDir();
        EXPECT_EQ(got, dir / c.expected) << (c.xdg ? c.xdg : "(unset)");
        // The test creates none of these folders, so the call must make the missing parents as
        // well.
        EXPECT_TRUE(std::filesystem::is_directory(got));
    }
}

}  // namespace
