/*
 * Holds an exclusive flock on a file in the folder for as long as the returned object lives; each
 * failure gives null and a reason.
 */
#include "engine/files/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine::files {

std::unique_ptr<FolderLock> FolderLock::acquire(const std::filesystem::path& folder, std::string& error) {
    std::error_code ec;
    // A failure here is not reported by itself: the open below then fails and gives the reason.
    std::filesystem::create_directories(folder, ec);
    const std::filesystem::path file = folder / kFileName;
    // Not inherited by programs the game starts (the desktop notifier), so it ends with the game.
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0644);
    if (fd < 0) {
        error = "the lock " + file.string() + " cannot be opened: " + std::strerror(errno);
        return nullptr;
    }
    // Open can also succeed on a pipe or device of that name, so the type is checked before
    // locking.
    struct stat info{};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        error = "the lock " + file.string() + " is not a regular file";
        return nullptr;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, because close may overwrite errno.
        int cause = errno;
        ::close(fd);
        error = cause == EWOULDBLOCK
                    ? "the data folder " + folder.string() + " is in use by another game (one game at a time per save)"
                    : "the lock " + file.string() + " cannot be taken: " + std::strerror(cause);
        return nullptr;
    }
    return std::unique_ptr<FolderLock>(new FolderLock(fd));
}

// Closing releases the lock; the file stays on disk, as its presence alone means nothing.
FolderLock::~FolderLock() { ::close(fd_); }

}  // namespace engine::files
