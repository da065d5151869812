/*
 * Loads, replaces and extends whole files through POSIX descriptors. The three public functions
 * open a file, then ask fstat about the descriptor they got before touching a byte, so the check
 * and the work concern the same file even if the path changes in between. System calls leave their
 * reason in errno, which failure() turns into the message, so it has to be taken before a later
 * call can overwrite it. Replacing runs in a fixed order: write aside, sync, close, rename, sync
 * the folder. Appending remembers the old length instead and cuts back to it.
 */
#include "engine/files/kept_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

namespace engine::files {

namespace {

// Closes on every path out.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Closing reports a write the kernel could not finish; false then.
    bool close() {
        // The member is cleared before closing, so the destructor does not close the same number
        // again; by then it could belong to another open file.
        int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_ = -1;
};

// Without O_NONBLOCK opening a FIFO waits for its other end; a regular file ignores the flag.
constexpr int kOpenFlags = O_CLOEXEC | O_NOCTTY | O_NONBLOCK;

// The error number comes in by value, so building the string cannot disturb it.
std::string failure(const std::filesystem::path& file, const char* what, int error) {
    return file.string() + " " + what + ": " + std::strerror(error);
}

bool isRegular(int fd) {
    struct stat info{};
    return ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
}

// write may take fewer bytes than offered, so it repeats with the rest; a signal before any byte
// went out is a retry. On false, errno holds the reason for the caller.
bool writeAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        ssize_t written = ::write(fd, data, size);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            // A write of nothing sets no errno, and the message would otherwise name a stale
            // reason.
            if (written == 0) errno = ENOSPC;
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// The rename itself is durable once the folder is synced.
void syncFolder(const std::filesystem::path& file) {
    // A bare file name has an empty parent, which open would reject; the current folder is meant.
    std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.valid()) ::fsync(dir.get());
}

}  // namespace

FileRead readRegularFile(const std::filesystem::path& file, std::size_t maxBytes) {
    FileRead out;
    Descriptor fd(::open(file.c_str(), O_RDONLY | kOpenFlags));
    if (!fd.valid()) {
        // A missing file is no error: the status stays Absent and the message empty.
        if (errno == ENOENT) return out;
        out.status = FileRead::Status::Refused;
        out.error = failure(file, "cannot be opened", errno);
        return out;
    }
    // Refused from here on, so each early return is right without setting it; a complete read
    // changes it at the end.
    out.status = FileRead::Status::Refused;
    struct stat info{};
    if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        out.error = file.string() + " is not a regular file";
        return out;
    }
    auto tooLarge = [&] {
        out.error = file.string() + " is larger than " + std::to_string(maxBytes) + " bytes";
        out.text.clear();
        return out;
    };
    if (static_cast<std::uint64_t>(info.st_size) > maxBytes) return tooLarge();
    // The size read before may have changed since: read at most one byte past the cap.
    out.text.resize(static_cast<std::size_t>(info.st_size) + 1);
    std::size_t used = 0;
    for (;;) {
        // The buffer starts one byte larger than the file, so an unchanged file reaches end of
        // file without growing it. With a cap of 100 and a file of 40 that keeps growing, the
        // buffer goes 41, 82, 101, and filling 101 refuses the file.
        if (used == out.text.size()) {
            if (out.text.size() > maxBytes) return tooLarge();
            out.text.resize(std::min(maxBytes + 1, out.text.size() * 2));
        }
        ssize_t got = ::read(fd.get(), out.text.data() + used, out.text.size() - used);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            out.error = failure(file, "cannot be read", errno);
            out.text.clear();
            return out;
        }
        if (got == 0) break;
        used += static_cast<std::size_t>(got);
    }
    if (used > maxBytes) return tooLarge();
    out.text.resize(used);
    out.status = FileRead::Status::Read;
    return out;
}

bool replaceFile(const std::filesystem::path& file, const std::string& contents, std::string& error) {
    std::filesystem::path temp = file;
    // Beside the target, so the rename stays within one file system.
    temp += ".tmp";
    Descriptor fd(::open(temp.c_str(), O_WRONLY | O_CREAT | kOpenFlags, 0644));
    if (!fd.valid()) {
        // ENXIO: a FIFO nobody reads.
        error = failure(temp, "cannot be opened", errno);
        return false;
    }
    // Checked before truncating, which is why the open carries no O_TRUNC.
    if (!isRegular(fd.get())) {
        error = temp.string() + " is not a regular file";
        return false;
    }
    // The contents must be on disk before the rename, or a crash could leave the new name on
    // missing data.
    if (::ftruncate(fd.get(), 0) != 0 || !writeAll(fd.get(), contents.data(), contents.size()) ||
        ::fsync(fd.get()) != 0 || !fd.close()) {
        error = failure(temp, "cannot be written", errno);
        ::unlink(temp.c_str());
        return false;
    }
    if (::rename(temp.c_str(), file.c_str()) != 0) {
        error = failure(file, "cannot be replaced", errno);
        ::unlink(temp.c_str());
        return false;
    }
    syncFolder(file);
    return true;
}

bool appendToFile(const std::filesystem::path& file, const std::string& text, std::string& error) {
    Descriptor fd(::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | kOpenFlags, 0644));
    if (!fd.valid()) {
        error = failure(file, "cannot be opened", errno);
        return false;
    }
    struct stat info{};
    if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        error = file.string() + " is not a regular file";
        return false;
    }
    if (!writeAll(fd.get(), text.data(), text.size())) {
        int cause = errno;
        // With 120 bytes in the file and 30 of 50 new ones written, this returns it to 120. If
        // that fails too, its reason is the one reported.
        if (::ftruncate(fd.get(), info.st_size) != 0) cause = errno;
        error = failure(file, "cannot be written", cause);
        return false;
    }
    return true;
}

}  // namespace engine::files
