#pragma once
// A full disk for the length of a scope, inside the test's own process: files may not grow
// past `bytes` (writes beyond fail with EFBIG instead of the signal the limit normally sends).
#include <signal.h>
#include <sys/resource.h>

#include <cstddef>

namespace testing_support {

class DiskFull {
public:
    explicit DiskFull(std::size_t bytes) {
        getrlimit(RLIMIT_FSIZE, &before_);
        signalBefore_ = signal(SIGXFSZ, SIG_IGN);
        rlimit limit = before_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~DiskFull() {
        setrlimit(RLIMIT_FSIZE, &before_);
        signal(SIGXFSZ, signalBefore_);
    }
    DiskFull(const DiskFull&) = delete;
    DiskFull& operator=(const DiskFull&) = delete;

private:
    rlimit before_{};
    sighandler_t signalBefore_ = SIG_DFL;
};

}  // namespace testing_support
