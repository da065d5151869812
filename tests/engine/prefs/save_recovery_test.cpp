// What happens to the save when things go wrong: the process is killed, the file is damaged,
// the disk refuses writes.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/prefs/preference_store.h"
#include "tests/engine/prefs/sqlite_peek.h"
#include "tests/support/disk_full.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using engine::prefs::PreferenceStore;
using prefs_testing::query;
using prefs_testing::Rows;
using testing_support::TempDir;

// Relies on the save being called prefs.db. The order of a directory listing is unspecified, so
// callers expect a single file or sort what they read.
std::vector<fs::path> asideFiles(const TempDir& dir) {
    std::vector<fs::path> found;
    for (const auto& item : fs::directory_iterator(dir.path()))
        if (item.path().filename().string().starts_with("prefs.db.corrupt-")) found.push_back(item.path());
    return found;
}

std::string readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // Stream buffer iterators copy the raw bytes without skipping white space. A file that cannot
    // be opened gives an empty string.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const fs::path& file, const std::string& bytes) {
    // Replaces the whole file, and the temporary stream closes it at the end of the statement,
    // before a store opens it.
    std::ofstream(file, std::ios::binary) << bytes;
}

TEST(SaveRecovery, KilledProcessKeepsFlushedValuesOnly) {
    TempDir dir;
    const auto file = dir / "prefs.db";
    // The child works on its own store, and the parent opens the file only after waitpid, so the
    // two do not compete for it.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // Never destroyed: the kill must come before any quit-time flush.
        auto* store = new PreferenceStore(file);
        store->setInt("PlayerCoins", 150);
        store->setString("name", "flushed");
        store->flush();
        // One change, one new key and one delete come after the flush, so each sort of pending
        // work is seen to be lost while 150 and "flushed" survive.
        store->setInt("PlayerCoins", 999);
        store->setInt("curentBall_0", 4);
        store->deleteKey("name");
        // SIGKILL cannot be caught, so no destructor or exit handler gets a chance to write. The
        // _exit below keeps the child from running on into the parent's checks should raise
        // return.
        raise(SIGKILL);
        _exit(1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Makes sure the child died by the kill and not by an earlier crash or the _exit, which would
    // prove nothing about the save.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    engine::log::Capture log;
    PreferenceStore reopened(file);
    EXPECT_EQ(reopened.getInt("PlayerCoins"), 150);
    EXPECT_EQ(reopened.getString("name"), "flushed");
    EXPECT_FALSE(reopened.hasKey("curentBall_0"));
    // A kill is an ordinary event for the store: the next start neither logs anything nor sets the
    // file aside.
    EXPECT_TRUE(log.lines().empty());
    EXPECT_TRUE(asideFiles(dir).empty());
}

// make receives the path of a save that does not exist yet and leaves the bad file there.
struct DamagedSave {
    const char* name;
    std::function<void(const fs::path&)> make;
};

TEST(SaveRecovery, UnreadableSaveIsSetAsideAndAFreshOneStarts) {
    using prefs_testing::execute;
    // The cases run from bytes that are no database, through damaged databases, to sound ones
    // whose schema is not the store's own. One outcome is expected of them: the file is moved
    // aside unchanged and an empty save takes its place.
    const std::vector<DamagedSave> cases = {
        {"garbage bytes",
         [](const fs::path& f) {
             // 3000 filler bytes take the file well past SQLite's 100-byte header; the short
             // garbage case below stays under it.
             std::string bytes(3000, '\x5a');
             bytes += "not a database";  // appended: gcc 12 warns falsely on temporary + literal
             writeBytes(f, bytes);
         }},
        {"short garbage", [](const fs::path& f) { writeBytes(f, "{\"PlayerCoins\": 50}"); }},
        {"truncated database",
         [](const fs::path& f) {
             // 500 rows of 200 characters hold about 100 KB and so fill many pages. Cutting the
             // file in half leaves a valid header that counts pages no longer there.
             execute(f, "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value NOT NULL);"
                        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 500) "
                        "INSERT INTO prefs SELECT 'k' || i, 'string', printf('%.200c', 'x') FROM n;");
             fs::resize_file(f, fs::file_size(f) / 2);
         }},
        {"another program's database",
         [](const fs::path& f) { execute(f, "CREATE TABLE scores(player TEXT, points INTEGER);"); }},
        {"prefs table with other columns",
         [](const fs::path& f) { execute(f, "CREATE TABLE prefs(name TEXT, value);"); }},
        // Reads fine, but every write fails as malformed; the quick check does not see it.
        {"row missing from the key index",
         [](const fs::path& f) { fs::copy_file(MINIGOLF_FIXTURE_DIR "/saves/row_missing_from_key_index.db", f); }},
        // Not the game's own schema: every flush would fail, or change what it writes.
        {"a CHECK constraint",
         [](const fs::path& f) {
             execute(f, "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value NOT NULL CHECK(value < 100));");
         }},
        {"a trigger that refuses writes",
         [](const fs::path& f) {
             // Columns and types match the store's table here, so looking at the table alone would
             // miss that inserts are aborted.
             execute(f, "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value NOT NULL);"
                        "CREATE TRIGGER no BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'no'); END;");
         }},
        {"a trigger that deletes rows",
         [](const fs::path& f) {
             // The 777 row is perfectly readable, yet updating one key would empty the table. The
             // save is therefore set aside like the others and its row is not taken over.
             execute(f, "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value NOT NULL);"
                        "INSERT INTO prefs VALUES('PlayerCoins', 'int', 777);"
                        "CREATE TRIGGER wipe AFTER UPDATE ON prefs BEGIN DELETE FROM prefs; END;");
         }},
        {"an extra unique index",
         [](const fs::path& f) {
             // With one row allowed per kind, a second int key could not be stored beside the
             // first.
             execute(f, "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value NOT NULL);"
                        "CREATE UNIQUE INDEX one_per_kind ON prefs(kind);");
         }},
        {"an integer key",
         [](const fs::path& f) { execute(f, "CREATE TABLE prefs(key INTEGER PRIMARY KEY, kind TEXT NOT NULL, value NOT NULL);"); }},
        {"a table without row ids",
         [](const fs::path& f) {
             execute(f, "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value NOT NULL) WITHOUT ROWID;");
         }},
        {"a view beside the table",
         [](const fs::path& f) {
             execute(f, "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value NOT NULL);"
                        "CREATE VIEW coins AS SELECT value FROM prefs;");
         }},
        {"header naming an unknown schema format",
         [](const fs::path& f) {
             // A valid database is built first and then patched, so that the format number is the
             // one thing wrong with it. SQLite keeps that number in four bytes at offset 44 and
             // knows the values 1 to 4.
             execute(f, "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value NOT NULL);");
             std::string bytes = readBytes(f);
             bytes.replace(44, 4, "\x84\x84\x84\x84");  // the schema format number
             writeBytes(f, bytes);
         }},
    };
    for (const DamagedSave& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const auto file = dir / "prefs.db";
        c.make(file);
        // Taken before the store sees the file, to show later that the copy set aside is the same
        // to the byte.
        const std::string damaged = readBytes(file);

        engine::log::Capture log;
        {
            PreferenceStore store(file);
            EXPECT_TRUE(store.entries().empty());
            // The fresh save must work in the same session: a value is set, flushed and, after the
            // block closes the store, read back by another one.
            store.setInt("Level_", 7);
            EXPECT_TRUE(store.flush());
        }
        const std::vector<fs::path> aside = asideFiles(dir);
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(readBytes(aside[0]), damaged);
        // One error line covers the whole event and names both the save and the place where the
        // old file went, so a player's data can be found again.
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].level, engine::log::Level::Error);
        EXPECT_TRUE(log.contains(file.string() + " cannot be read"));
        EXPECT_TRUE(log.contains(aside[0].string()));
        EXPECT_EQ(PreferenceStore(file).getInt("Level_"), 7);
    }
}

// A save in the game's layout holding the rows given as SQL values.
void saveWithRows(const fs::path& file, const std::string& rows) {
    // The rows are pasted into the statement as SQL, which lets a test store what the store itself
    // would not write. The value column has no type, so SQLite converts nothing: 5.0 stays a real
    // and '5' stays text.
    prefs_testing::execute(file, "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value NOT NULL);"
                                 "INSERT INTO prefs VALUES " + rows + ";");
}

// Rows this version cannot use stay in the file, untouched, beside the rows it can.
TEST(SaveRecovery, RowsThatDoNotFitAreLoggedAndLeftInPlace) {
    struct Case {
        const char* row;   // the SQL values of one row
        const char* logs;  // what the log says about it
    };
    // The number 4294967296 is 2^32: it fits SQLite's 64-bit integer but not an int, and would
    // read as 0 if cut to 32 bits. The last row has a blob for a key, which a TEXT column keeps as
    // a blob.
    const Case cases[] = {
        {"('PlayerCoins', 'bool', 1)", "\"PlayerCoins\" has the kind \"bool\", unknown to this version"},
        {"('PlayerCoins', 'int', 'lots')", "the value of \"PlayerCoins\" does not match its kind \"int\""},
        {"('PlayerCoins', 'int', 4294967296)", "the value of \"PlayerCoins\" does not match its kind \"int\""},
        {"('PlayerCoins', 'int', 2.5)", "the value of \"PlayerCoins\" does not match its kind \"int\""},
        {"('PlayerCoins', 'string', X'00FF')", "the value of \"PlayerCoins\" does not match its kind \"string\""},
        {"(X'4142', 'int', 1)", "a key is not text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        TempDir dir;
        const auto file = dir / "prefs.db";
        saveWithRows(file, std::string("('Level_', 'int', 4), ") + c.row);
        // quote writes text in quotation marks and blobs as X'..', so the comparison also catches
        // a row whose type changed while its value looks the same.
        const Rows before = query(file, "SELECT key, kind, quote(value) FROM prefs WHERE key != 'Level_'");

        engine::log::Capture log;
        {
            PreferenceStore store(file);
            EXPECT_EQ(store.getInt("Level_"), 4);
            // The row that does not fit reads as if the key were absent, giving the caller's
            // default of 50.
            EXPECT_EQ(store.getInt("PlayerCoins", 50), 50);
            // A real change to the good row makes the flush write to the file, which is when the
            // other row could be harmed.
            store.setInt("Level_", 5);
            EXPECT_TRUE(store.flush());
        }
        EXPECT_TRUE(log.contains(c.logs));
        EXPECT_TRUE(log.contains("the row is left as it is"));
        EXPECT_TRUE(asideFiles(dir).empty());
        EXPECT_EQ(query(file, "SELECT key, kind, quote(value) FROM prefs WHERE key != 'Level_'"), before);
        EXPECT_EQ(PreferenceStore(file).getInt("Level_"), 5);
    }
}

// A number stored under another kind than the game reads it with: read when exact, else the
// default with a log line, and the row stays as it was until the game sets that key.
TEST(SaveRecovery, ValuesOfAnotherKindReadWhenTheyConvertExactly) {
    struct Case {
        const char* row;
        std::optional<int> asInt;  // nullopt: reads as the default, logged
    };
    // The number 3e9 is whole but above the largest int, 2147483647; 5.5 has a fraction, and '5
    // levels' has text after the number. These give the default, while '-7' converts with its
    // sign.
    const Case cases[] = {
        {"('Level_', 'float', 5.0)", 5},        {"('Level_', 'int', 5.0)", 5},
        {"('Level_', 'string', '5')", 5},       {"('Level_', 'int', '5')", 5},
        {"('Level_', 'string', '-7')", -7},     {"('Level_', 'float', 5.5)", std::nullopt},
        {"('Level_', 'float', 3e9)", std::nullopt}, {"('Level_', 'string', '5 levels')", std::nullopt},
        {"('Level_', 'string', '')", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        TempDir dir;
        const auto file = dir / "prefs.db";
        saveWithRows(file, c.row);
        const Rows before = query(file, "SELECT key, kind, quote(value) FROM prefs");
        engine::log::Capture log;
        {
            PreferenceStore store(file);
            EXPECT_EQ(store.getInt("Level_", -1), c.asInt.value_or(-1));
            // The same read again, to show that a value that does not convert is logged the first
            // time and not once per call.
            EXPECT_EQ(store.getInt("Level_", -1), c.asInt.value_or(-1));
            // Leaves a change for the store to write as it closes at the end of this block, so the
            // row for Level_ is compared after a real write.
            store.setInt("PlayerCoins", 60);
        }
        const auto lines = log.lines();
        const auto unreadable = std::count_if(lines.begin(), lines.end(), [](const auto& line) {
            return line.text.find("does not read as an int") != std::string::npos;
        });
        EXPECT_EQ(unreadable, c.asInt ? 0 : 1) << "logged once per key";
        EXPECT_EQ(query(file, "SELECT key, kind, quote(value) FROM prefs WHERE key = 'Level_'"), before);
        EXPECT_TRUE(asideFiles(dir).empty());
    }

    PreferenceStore store;
    // This is 16777217. A float has 24 significant bits, so its neighbours there are 16777216 and
    // 16777218; the read gives the default and does not round.
    store.setInt("big", (1 << 24) + 1);
    store.setInt("small", 3);
    store.setString("text", "0.25");
    EXPECT_EQ(store.getFloat("small"), 3.0f);
    EXPECT_EQ(store.getFloat("text"), 0.25f);
    EXPECT_EQ(store.getFloat("big", -1.0f), -1.0f) << "no float holds it exactly";
}

TEST(SaveRecovery, EverySetAsideGetsItsOwnName) {
    TempDir dir;
    const auto file = dir / "prefs.db";
    engine::log::Capture log;
    // Three damaged saves follow one another at the same path within moments, so a later one must
    // not overwrite an earlier one. The store closes at the end of each round, before the file is
    // written again.
    for (int i = 0; i < 3; ++i) {
        writeBytes(file, "damaged save number " + std::to_string(i) + std::string(600, '!'));
        PreferenceStore store(file);
    }
    std::vector<std::string> kept;
    // 21 characters are exactly "damaged save number 0"; the exclamation marks that follow are
    // padding.
    for (const fs::path& aside : asideFiles(dir)) kept.push_back(readBytes(aside).substr(0, 21));
    // Sorted because the directory listing comes in no particular order.
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{"damaged save number 0", "damaged save number 1",
                                              "damaged save number 2"}));
}

// SQLite opens such a file read-only however writable it is: without this every flush of
// every later session would fail.
TEST(SaveRecovery, SaveWithAnUnknownWriteFormatIsSetAsideAndItsValuesCarriedIntoAFreshOne) {
    TempDir dir;
    const auto file = dir / "prefs.db";
    saveWithRows(file, "('PlayerCoins', 'int', 150), ('name', 'string', 'kept')");
    std::string bytes = readBytes(file);
    // The write version is at offset 18 and the read version, left as it was, at 19. SQLite can
    // therefore still read the rows, which is why they are carried over here instead of starting
    // empty.
    bytes[18] = '\x21';  // the header's write version: 1 and 2 are the only known ones
    writeBytes(file, bytes);

    engine::log::Capture log;
    {
        PreferenceStore store(file);
        EXPECT_EQ(store.getInt("PlayerCoins"), 150);
        EXPECT_EQ(store.getString("name"), "kept");
        store.setInt("Level_", 7);
        // The flush can succeed because it goes to the fresh file, not to the one SQLite would
        // refuse to write.
        EXPECT_TRUE(store.flush());
    }
    EXPECT_TRUE(log.contains("write format"));
    const std::vector<fs::path> aside = asideFiles(dir);
    ASSERT_EQ(aside.size(), 1u);
    // What was set aside is the patched file itself, its odd version byte included.
    EXPECT_EQ(readBytes(aside[0]), bytes);
    // A new store shows that the two carried values were written to the fresh file along with
    // Level_, and were not merely held in memory by the first store.
    PreferenceStore reopened(file);
    EXPECT_EQ(reopened.getInt("PlayerCoins"), 150);
    EXPECT_EQ(reopened.getString("name"), "kept");
    EXPECT_EQ(reopened.getInt("Level_"), 7);
}

TEST(SaveRecovery, SavesThatAreNotDamagedStayInPlace) {
    TempDir dir;
    const auto file = dir / "prefs.db";
    engine::log::Capture log;
    // SQLite treats a zero-length file as a new, empty database, so it is no sign of damage.
    writeBytes(file, "");  // created but never written
    EXPECT_TRUE(PreferenceStore(file).entries().empty());
    const auto handMadeFile = dir / "hand-made.db";
    // execute returns the error text, so an empty result means that the file was made.
    ASSERT_EQ(prefs_testing::execute(
                  handMadeFile,
                  "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value NOT NULL);"
                  "INSERT INTO prefs VALUES('SliderValue', 'float', 1), ('x', 'string', 'y');"),
              "");
    // The value 1 is stored as an integer because the column has no type to turn it into a real. A
    // file made by hand easily holds such rows, and they must read without a log line.
    PreferenceStore handMade(handMadeFile);
    EXPECT_EQ(handMade.getFloat("SliderValue"), 1.0f);  // a whole number under a float key still reads
    EXPECT_EQ(handMade.getString("x"), "y");
    EXPECT_TRUE(log.lines().empty());
    EXPECT_TRUE(asideFiles(dir).empty());
}

TEST(SaveRecovery, FailedFlushWritesNothingAndKeepsChangesForTheNextFlush) {
    TempDir dir;
    const auto file = dir / "prefs.db";
    PreferenceStore store(file);
    // The platform is told each outcome (the browser copies the file on, or says it could not).
    std::vector<bool> told;
    store.flushed = [&](bool written) { told.push_back(written); };
    store.setInt("PlayerCoins", 50);
    ASSERT_TRUE(store.flush());
    ASSERT_TRUE(store.flush());  // nothing to write: nothing to tell

    // 200 values of 4096 bytes are 819200 bytes, far more than the 262144 allowed below, so the
    // flush runs out of room partway. With PlayerCoins there are 201 changes, the number expected
    // in the log.
    const std::string big(4096, 'b');
    for (int i = 0; i < 200; ++i) store.setString("big" + std::to_string(i), big);
    store.setInt("PlayerCoins", 250);
    {
        engine::log::Capture log;
        // Declared inside the block so that the limit ends with it and the second attempt has
        // room.
        testing_support::DiskFull disk(256 * 1024);
        EXPECT_FALSE(store.flush());
        EXPECT_TRUE(log.contains("flush to " + file.string() + " failed"));
        EXPECT_TRUE(log.contains("201 changes kept for the next flush"));
    }
    EXPECT_TRUE(store.hasPendingChanges());
    // Memory keeps the new value although the file still holds 50, so play goes on with the
    // player's latest progress.
    EXPECT_EQ(store.getInt("PlayerCoins"), 250);
    // All or nothing: not one of the batch reached the file.
    EXPECT_EQ(query(file, "SELECT count(*), max(value) FROM prefs"), (Rows{{"1", "50"}}));

    // The same changes go through without being set again, which shows that the failed flush left
    // them pending.
    EXPECT_TRUE(store.flush());
    EXPECT_FALSE(store.hasPendingChanges());
    EXPECT_EQ(query(file, "SELECT count(*) FROM prefs"), (Rows{{"201"}}));
    // One entry per flush that had something to write: the first success, the failure and the
    // retry. The empty flush adds none.
    EXPECT_EQ(told, (std::vector<bool>{true, false, true}));
}

// A folder or a FIFO where the save (or its journal) belongs: reading a FIFO would wait forever.
TEST(SaveRecovery, SaveThatCannotBeOpenedIsLeftAloneAndNothingIsLost) {
    // path is what gets blocked, either the save itself or the "-wal" file that SQLite would use
    // beside it.
    struct Case {
        const char* name;
        const char* path;
        std::function<void(const fs::path&)> make;
    };
    const Case cases[] = {
        {"a folder", "prefs.db",
         [](const fs::path& p) {
             // The folder holds a file, so that moving or emptying it would be noticed below.
             fs::create_directory(p);
             writeBytes(p / "keep.txt", "player data");
         }},
        {"a FIFO", "prefs.db", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }},
        {"a FIFO as the journal", "prefs.db-wal", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const auto file = dir / "prefs.db";
        c.make(dir / c.path);

        engine::log::Capture log;
        // This has to return promptly. Opening a FIFO for reading waits for a writer, and there is
        // none here.
        PreferenceStore store(file);
        EXPECT_TRUE(log.contains("cannot open the save " + file.string()));
        // The store goes on working in memory: the value can be set and read, and stays pending
        // after the failed flush.
        store.setInt("PlayerCoins", 10);
        EXPECT_FALSE(store.flush());
        EXPECT_TRUE(store.hasPendingChanges());
        EXPECT_EQ(store.getInt("PlayerCoins"), 10);
        if (fs::is_directory(file)) {
            EXPECT_EQ(readBytes(file / "keep.txt"), "player data");
        }
        // A save that cannot be opened is not treated as damaged, so nothing is renamed.
        EXPECT_TRUE(asideFiles(dir).empty());
    }
}

// Run in a child without root, which would write through any permission bits.
TEST(SaveRecovery, ReadOnlySaveStillShowsProgressAndKeepsChangesPending) {
    TempDir dir;
    const auto file = dir / "prefs.db";
    {
        PreferenceStore store(file);
        // There is no explicit flush: the store writes 150 as it closes, before the permissions
        // are taken away.
        store.setInt("PlayerCoins", 150);
    }
    // Mode 0755 lets another user enter the folder and read in it but create nothing there, which
    // also rules out a journal beside the save. The file itself becomes 0444.
    fs::permissions(dir.path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                    fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // Root passes over permission bits, so a child running as root changes to another user id
        // first. Exit code 10 marks a failure to do so and cannot be confused with the count
        // below, which reaches 5 at most.
        if (geteuid() == 0 && setuid(65534) != 0) _exit(10);
        engine::log::Capture log;
        // Failed gtest expectations in the child would not reach the parent, so the child counts
        // them and returns the sum as its exit code.
        int failures = 0;
        {
            PreferenceStore store(file);
            failures += store.getInt("PlayerCoins") != 150;
            failures += !log.contains("can only be read");
            store.setInt("PlayerCoins", 20);
            failures += store.flush();
            failures += !store.hasPendingChanges();
            failures += store.getInt("PlayerCoins") != 20;
        }
        // _exit runs no destructors, so the child's copy of the temp folder object does not act on
        // the folder that the parent goes on to check. The inner block has closed the store by
        // then.
        _exit(failures);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // The file still holds 150: neither the flush nor the closing store in the child changed it.
    EXPECT_EQ(query(file, "SELECT value FROM prefs WHERE key = 'PlayerCoins'"), (Rows{{"150"}}));
    EXPECT_TRUE(asideFiles(dir).empty());
}

// A save grown by hand to far more rows than the game writes is not loaded whole: the rows
// past the cap stay in the file, read one by one when the game asks for them.
TEST(SaveRecovery, RowsPastTheCapAreLeftInTheFile) {
    TempDir dir;
    const auto file = dir / "prefs.db";
    // 1 + 20000 rows. PlayerCoins is inserted first, so it falls within the 10000 that are loaded,
    // and the high junk numbers fall outside.
    prefs_testing::execute(file, "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value NOT NULL);"
                                 "INSERT INTO prefs VALUES('PlayerCoins', 'int', 350);"
                                 "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000) "
                                 "INSERT INTO prefs SELECT 'junk' || i, 'int', i FROM n;");
    engine::log::Capture log;
    {
        PreferenceStore store(file);
        EXPECT_EQ(store.entries().size(), 10000u);
        EXPECT_EQ(store.getInt("PlayerCoins"), 350);
        // Flushing a store that knows half of the rows must leave the rest alone; the count of
        // 20001 below shows that the save was updated and not rewritten from memory.
        store.setInt("PlayerCoins", 450);
        EXPECT_TRUE(store.flush());
    }
    EXPECT_TRUE(log.contains("holds more than 10000 rows; the rest stay in the file and are read only when asked for"));
    EXPECT_EQ(query(file, "SELECT count(*) FROM prefs"), (Rows{{"20001"}}));
    // What was not loaded is read when asked for, and a key written later (past the cap in
    // the file's order) comes back at the next launch.
    {
        PreferenceStore store(file);
        EXPECT_EQ(store.getInt("PlayerCoins"), 450);
        // The last row of the file, far past the cap, so it has to be fetched by key.
        EXPECT_EQ(store.getInt("junk20000"), 20000);
        EXPECT_TRUE(store.hasKey("junk19999"));
        // A key that is neither loaded nor in the file must still be reported as absent after the
        // lookup.
        EXPECT_FALSE(store.hasKey("never written"));
        // A row that was not loaded has to be deleted in the file too, and not merely forgotten in
        // memory.
        store.deleteKey("junk19998");
        store.setInt("LevelUnlocked_7", 1);
        EXPECT_TRUE(store.flush());
    }
    PreferenceStore reopened(file);
    // The new row lies past the cap, so this read fetches it from the file and adds it to the
    // entries. The hasKey below finds no row and adds nothing, hence 10000 + 1.
    EXPECT_EQ(reopened.getInt("LevelUnlocked_7"), 1);
    EXPECT_FALSE(reopened.hasKey("junk19998"));
    EXPECT_EQ(reopened.entries().size(), 10000u + 1u) << "the loaded rows and the one read";
}

// A folder named like a URI ("file:saves") is a folder: the save is opened by its path.
TEST(SaveRecovery, ASaveInAFolderNamedLikeAUriIsOpenedByItsPath) {
    TempDir dir;
    const fs::path before = fs::current_path();
    // SQLite takes a name for a URI when it begins with "file:", so the path has to be relative.
    // An absolute one would begin with a slash and test nothing.
    fs::current_path(dir.path());
    {
        // Read as a URI, "mode=memory" would ask for a database in memory, and the value would be
        // gone when this store closes. The store also has to create the folder, since the test
        // does not.
        PreferenceStore store(fs::path("file:saves?mode=memory") / "prefs.db");
        store.setInt("PlayerCoins", 150);
        EXPECT_TRUE(store.flush());
    }
    EXPECT_EQ(PreferenceStore(fs::path("file:saves?mode=memory") / "prefs.db").getInt("PlayerCoins"), 150);
    // The current folder belongs to the whole process, so it is put back for later tests. The
    // check below uses a path built from dir and does not depend on it.
    fs::current_path(before);
    EXPECT_TRUE(fs::is_regular_file(dir / "file:saves?mode=memory" / "prefs.db"));
}

}  // namespace
