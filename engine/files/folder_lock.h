#pragma once
// One game per save: a lock on a file in the data folder, held for the life of the game. The
// system drops it when the process ends in any way (a kill included), so a lock is never left
// behind; a second game on the same folder finds it taken and does not start.
#include <filesystem>
#include <memory>
#include <string>

namespace engine::files {

class FolderLock {
public:
    // The lock file's name inside the folder.
    static constexpr const char* kFileName = "minigolf.lock";

    // The folder's lock (the folder is created when missing), or null with the reason in
    // `error`: "the data folder DIR is in use by another game" when one holds it.
    static std::unique_ptr<FolderLock> acquire(const std::filesystem::path& folder, std::string& error);

    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    explicit FolderLock(int fd) : fd_(fd) {}
    int fd_ = -1;
};

}  // namespace engine::files
