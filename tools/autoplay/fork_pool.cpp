/*
 * Runs a list of jobs in forked children and gathers the text that each one writes to its own
 * pipe. The parent keeps several children going, polls their pipes together and appends what
 * arrives to the child's buffer. At end of file it reaps the child and files the text under the
 * job's index, so results line up with jobs whatever order the children finish in.
 */
#include "tools/autoplay/fork_pool.h"

#include <poll.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <thread>

#include "engine/core/log.h"

namespace autoplay {
namespace {

struct Child {
    pid_t pid = -1;
    int fd = -1;
    std::size_t job = 0;
    std::string output;
};

// A pipe holds a limited amount, so write may take only part of the text; the loop goes on after
// the bytes taken.
void writeAll(int fd, const std::string& text) {
    const char* p = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        p += n;
        left -= static_cast<std::size_t>(n);
    }
}

}  // namespace

// The CPUs this process may run on (taskset narrows them), less one for the parent.
int defaultParallelism() {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    int n = sched_getaffinity(0, sizeof allowed, &allowed) == 0 ? CPU_COUNT(&allowed)
                                                                 : static_cast<int>(std::thread::hardware_concurrency());
    // With 8 CPUs allowed this gives 7; a single CPU, or an unknown count of 0, gives 1.
    return n > 1 ? n - 1 : 1;
}

std::vector<std::optional<std::string>> runForked(const std::vector<std::function<std::string()>>& jobs, int parallel) {
    std::vector<std::optional<std::string>> results(jobs.size());
    std::vector<Child> running;
    std::size_t next = 0;
    parallel = std::max(1, parallel);
    while (next < jobs.size() || !running.empty()) {
        while (next < jobs.size() && static_cast<int>(running.size()) < parallel) {
            int fds[2];
            if (::pipe(fds) != 0) break;
            pid_t pid = ::fork();
            if (pid == 0) {
                ::close(fds[0]);
                engine::log::setStderrEnabled(false);  // the children's game logs would drown the report
                std::string out = jobs[next]();
                // The child then leaves through _exit, so exit handlers and stdio buffers copied
                // from the parent do not run or flush twice.
                writeAll(fds[1], out);
                ::close(fds[1]);
                ::_exit(0);
            }
            ::close(fds[1]);
            if (pid < 0) {
                ::close(fds[0]);
                break;
            }
            // The parent's write end is closed by now; held open, it would keep read from ever
            // reporting end of file.
            running.push_back({pid, fds[0], next, {}});
            ++next;
        }
        if (running.empty()) break;  // fork or pipe failed with nothing running: give up the rest
        std::vector<pollfd> polls;
        for (auto& c : running) polls.push_back({c.fd, POLLIN, 0});
        if (::poll(polls.data(), polls.size(), -1) < 0 && errno != EINTR) break;
        for (std::size_t i = 0; i < running.size(); ++i) {
            if (!(polls[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            char buffer[4096];
            ssize_t n = ::read(running[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                running[i].output.append(buffer, static_cast<std::size_t>(n));
                continue;
            }
            if (n < 0 && errno == EINTR) continue;
            ::close(running[i].fd);
            // Waiting comes after end of file because a child blocked on a full pipe could not
            // exit.
            int status = 0;
            ::waitpid(running[i].pid, &status, 0);
            // An empty text counts as no answer, even from a child that exited cleanly.
            if (WIFEXITED(status) && WEXITSTATUS(status) == 0 && !running[i].output.empty())
                results[running[i].job] = std::move(running[i].output);
            running[i].fd = -1;
        }
        // Finished children are erased only after the pass, as polls and running are matched by
        // index.
        std::erase_if(running, [](const Child& c) { return c.fd < 0; });
    }
    return results;
}

}  // namespace autoplay
