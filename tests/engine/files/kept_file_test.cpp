/*
 * Tests the file layer against awkward conditions: paths that are not regular files, writes that
 * run out of room, deeply nested JSON and a folder that is already taken. Each test works in its
 * own temporary folder and compares both the returned result and the error text. For failed writes
 * it also reads the file back, since the old contents must survive. FIFOs stand in for paths that
 * could block, so a wrong open would show up as a hanging test.
 */
#include "engine/files/kept_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "engine/files/folder_lock.h"
#include "engine/files/json_document.h"
#include "tests/support/disk_full.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using engine::files::FileRead;
using testing_support::TempDir;

// Reads in binary so the bytes are compared as stored. A file that cannot be opened gives an empty
// string, the same as an empty file.
std::string contentsOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// What is not a regular file is refused without waiting for it: a FIFO with no writer, an
// endless device, a folder; a regular file past the cap is refused too.
TEST(KeptFile, OnlyARegularFileWithinTheCapIsRead) {
    TempDir dir;
    // Nobody opens the other end, so an ordinary blocking open for reading would wait here
    // forever.
    ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0600), 0);
    fs::create_directory(dir / "folder");
    // 2000 bytes against the cap of 1000 passed below, so size alone is the reason for refusal.
    std::ofstream(dir / "big") << std::string(2000, 'x');
    std::ofstream(dir / "small") << "{}";
    struct Case {
        fs::path file;
        FileRead::Status status;
        std::string error;
    } cases[] = {
        {dir / "fifo", FileRead::Status::Refused, "fifo is not a regular file"},
        {"/dev/zero", FileRead::Status::Refused, "/dev/zero is not a regular file"},
        {dir / "folder", FileRead::Status::Refused, "folder is not a regular file"},
        {dir / "big", FileRead::Status::Refused, "big is larger than 1000 bytes"},
        {dir / "absent", FileRead::Status::Absent, ""},
        {dir / "small", FileRead::Status::Read, ""},
    };
    for (const Case& c : cases) {
        FileRead read = engine::files::readRegularFile(c.file, 1000);
        EXPECT_EQ(read.status, c.status) << c.file;
        // Only the ending is compared, because the message starts with a path that differs from
        // run to run. An empty expected text matches any message, so the last two rows check the
        // status alone.
        EXPECT_TRUE(read.error.ends_with(c.error)) << read.error;
    }
    EXPECT_EQ(engine::files::readRegularFile(dir / "small", 1000).text, "{}");
}

// A failed replacement (a full disk, a FIFO at the temporary name) keeps the old file whole.
TEST(KeptFile, AReplacementThatCannotBeWrittenKeepsTheOldFile) {
    TempDir dir;
    const fs::path file = dir / "kept.json";
    std::string error;
    ASSERT_TRUE(engine::files::replaceFile(file, "old", error)) << error;
    {
        // The shortage lasts only for this block: 1000 bytes are offered where 100 fit, so the
        // write fails partway and not at the open.
        testing_support::DiskFull full(100);
        EXPECT_FALSE(engine::files::replaceFile(file, std::string(1000, 'n'), error));
    }
    EXPECT_NE(error.find("cannot be written"), std::string::npos) << error;
    EXPECT_EQ(contentsOf(file), "old");
    EXPECT_FALSE(fs::exists(dir / "kept.json.tmp")) << "the cut-short temporary file is removed";

    // The FIFO sits at the name the replacement writes to first; a blocking open for writing would
    // wait for a reader.
    ASSERT_EQ(mkfifo((dir / "kept.json.tmp").c_str(), 0600), 0);
    EXPECT_FALSE(engine::files::replaceFile(file, "new", error));  // no reader: refused, not blocked
    EXPECT_EQ(contentsOf(file), "old");
    // The name has to be free again before the last replacement can succeed.
    fs::remove(dir / "kept.json.tmp");
    ASSERT_TRUE(engine::files::replaceFile(file, "new", error)) << error;
    EXPECT_EQ(contentsOf(file), "new");
}

TEST(KeptFile, AnAppendCutShortIsTakenBack) {
    TempDir dir;
    const fs::path file = dir / "events.jsonl";
    std::string error;
    ASSERT_TRUE(engine::files::appendToFile(file, "one\n", error)) << error;
    {
        testing_support::DiskFull full(10);
        // The line is 41 bytes long and only 10 fit, so a piece of it may reach the file and has
        // to be cut off again to leave exactly the first line.
        EXPECT_FALSE(engine::files::appendToFile(file, "a line longer than the disk has room for\n", error));
    }
    EXPECT_EQ(contentsOf(file), "one\n");
    ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0600), 0);
    EXPECT_FALSE(engine::files::appendToFile(dir / "fifo", "x\n", error));
}

TEST(JsonDocument, NestingDeeperThanTheLimitIsRefusedBeforeTheParse) {
    auto nested = [](int depth, char open, char close) {
        return std::string(static_cast<std::size_t>(depth), open) + std::string(static_cast<std::size_t>(depth), close);
    };
    std::string deepObjects;
    // Together with the closing braces this is well-formed JSON, so depth is the only ground for
    // refusing it. A parser that recursed 200000 levels could run out of stack, hence a check made
    // before the parse.
    for (int i = 0; i < 200000; ++i) deepObjects += "{\"a\":";
    deepObjects += "1" + std::string(200000, '}');
    struct Case {
        // The limit is inclusive: 64 levels parse and 65 do not.
        std::string text;
        bool parses;
    } cases[] = {
        {nested(64, '[', ']'), true},
        {nested(65, '[', ']'), false},
        {nested(200000, '[', ']'), false},
        {deepObjects, false},
        {"[\"" + std::string(100, '[') + "\"]", true},  // brackets inside a text do not count
        {"[1,", false},
    };
    for (const Case& c : cases) {
        std::string error;
        auto doc = engine::files::parseJson(c.text, "doc.json", error);
        EXPECT_EQ(doc.has_value(), c.parses) << c.text.substr(0, 80);
        if (!c.parses) {
            // The malformed "[1," takes this path too, so syntax errors and depth errors both
            // begin with the document's name.
            EXPECT_TRUE(error.starts_with("doc.json is ")) << error;
        }
    }
    std::string error;
    // Bare nested braces are not valid JSON either; getting the depth message and not a syntax
    // error shows which check comes first.
    engine::files::parseJson(nested(65, '{', '}'), "doc.json", error);
    EXPECT_EQ(error, "doc.json is nested more than 64 levels deep");
}

// The lock is per open file: a second game (here a second taker in the same process) is
// refused until the first lets go.
TEST(FolderLock, ASecondTakerIsRefusedUntilTheFirstEnds) {
    TempDir dir;
    std::string error;
    // The returned holder owns the lock, so it has to stay alive while the second attempt is made.
    auto first = engine::files::FolderLock::acquire(dir / "data", error);
    ASSERT_TRUE(first) << error;
    EXPECT_FALSE(engine::files::FolderLock::acquire(dir / "data", error));
    EXPECT_EQ(error, "the data folder " + (dir / "data").string() + " is in use by another game (one game at a time per save)");
    // Dropping the holder releases the lock, and the same path can then be taken again.
    first.reset();
    EXPECT_TRUE(engine::files::FolderLock::acquire(dir / "data", error)) << error;
}

}  // namespace
