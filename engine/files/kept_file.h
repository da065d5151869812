#pragma once
// Reading and writing the files the game keeps beside the save (the notification schedule,
// analytics, remote and ad settings). Only a regular file or nothing is ever opened, and
// never in a way that blocks: a FIFO or a device put in a file's place is refused. A file
// that is replaced is written aside, synced and renamed over the old one, so a kill or a full
// disk leaves either the old file or the new one, never an empty or half one.
#include <cstddef>
#include <filesystem>
#include <string>

namespace engine::files {

struct FileRead {
    enum class Status { Read, Absent, Refused };
    Status status = Status::Absent;
    std::string text;   // the whole file when Read
    std::string error;  // "<file> is not a regular file", ... when Refused
};

// The whole of `file` when it is a regular file of at most `maxBytes`.
FileRead readRegularFile(const std::filesystem::path& file, std::size_t maxBytes);

// Replaces `file` by `contents` through `<file>.tmp`; false with the reason in `error`, the
// old file untouched.
bool replaceFile(const std::filesystem::path& file, const std::string& contents, std::string& error);

// Appends `text` in one write; a write cut short (a full disk) is taken back, so the file
// never ends in a part of it. False with the reason in `error`.
bool appendToFile(const std::filesystem::path& file, const std::string& text, std::string& error);

}  // namespace engine::files
