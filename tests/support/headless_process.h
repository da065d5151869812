/*
 * Starts the game with its standard input and output joined to two pipes, then exchanges one text
 * line for one JSON line. A line is sent whole before its answer is awaited, so requests and
 * answers must stay in step. pid_ tracks the child: whichever method collects its exit status sets
 * it to -1, and the destructor kills and collects a child that is still owned.
 */
#pragma once
// The headless game as its own process (the built minigolf binary), spoken to through pipes.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace testing_support {

// The headless game as its own process, spoken to through pipes: a line out, a line back.
class HeadlessProcess {
public:
    // Extra flags follow --headless --data-dir DIR.
    explicit HeadlessProcess(const std::filesystem::path& dataDir, std::vector<std::string> flags = {}) {
        int in[2], out[2];
        // Close-on-exec keeps the original pipe ends out of the game; the dup2 copies on its
        // standard streams survive. Otherwise the game would hold a write end of its own input and
        // never see it close.
        if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        std::string binary = MINIGOLF_BINARY_DIR "/minigolf";
        std::vector<std::string> words{binary, "--headless", "--data-dir", dataDir.string()};
        words.insert(words.end(), flags.begin(), flags.end());
        std::vector<char*> argv;
        // argv points into the strings of words, so words must not change until the spawn is done.
        for (std::string& word : words) argv.push_back(word.data());
        argv.push_back(nullptr);
        int spawned = posix_spawn(&pid_, binary.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        // The game's ends are closed here whether or not the spawn worked. With out[1] still open
        // in this process, reading would never reach end of file after the game exits.
        close(in[0]);
        close(out[1]);
        if (spawned != 0) {
            close(in[1]);
            close(out[0]);
            throw std::runtime_error("cannot start " + binary);
        }
        toGame_ = in[1];
        // The stream takes over out[0], so fclose in the destructor closes the descriptor too.
        fromGame_ = fdopen(out[0], "r");
    }
    ~HeadlessProcess() {
        if (toGame_ >= 0) close(toGame_);
        if (fromGame_) fclose(fromGame_);
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    HeadlessProcess(const HeadlessProcess&) = delete;
    HeadlessProcess& operator=(const HeadlessProcess&) = delete;

    void send(const std::string& line) {
        std::string bytes = line + "\n";
        // A pipe may take only part of the bytes, so the loop goes on from done; a write
        // interrupted by a signal is retried.
        for (std::size_t done = 0; done < bytes.size();) {
            ssize_t wrote = write(toGame_, bytes.data() + done, bytes.size() - done);
            if (wrote < 0 && errno == EINTR) continue;
            if (wrote <= 0) throw std::runtime_error("the game stopped reading: " + exitStatus());
            done += static_cast<std::size_t>(wrote);
        }
    }
    nlohmann::json answer() {
        char* text = nullptr;
        std::size_t size = 0;
        ssize_t got = getline(&text, &size, fromGame_);
        // The text is copied so that getline's buffer can be freed before either the throw or the
        // parse, which may throw as well.
        std::string line = got > 0 ? std::string(text, static_cast<std::size_t>(got)) : std::string();
        free(text);
        if (got <= 0) throw std::runtime_error("the game stopped answering: " + exitStatus());
        return nlohmann::json::parse(line);
    }
    nlohmann::json ask(const std::string& line) {
        send(line);
        return answer();
    }
    // Kills it at once; true when it was still alive to be killed.
    bool kill() {
        ::kill(pid_, SIGKILL);
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
        // A child that had already ended keeps its own status until waitpid collects it, so the
        // signal changes nothing and this gives false.
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }
    // Waits for it to end by itself; its exit status.
    int exitCode() {
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
        // Death by a signal is reported the way shells do: SIGKILL, number 9, gives 137.
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    // Ends it with `quit`; its exit status.
    int quit() {
        // The game has to answer `quit` with a JSON line before it exits; without one, ask throws.
        ask("quit");
        return exitCode();
    }

private:
    std::string exitStatus() {
        int status = 0;
        // Blocks until the child ends. "no status" means that its status was collected earlier or
        // could not be had.
        if (pid_ <= 0 || waitpid(pid_, &status, 0) != pid_) return "no status";
        pid_ = -1;
        if (WIFSIGNALED(status)) return "killed by signal " + std::to_string(WTERMSIG(status));
        return "exit status " + std::to_string(WEXITSTATUS(status));
    }

    pid_t pid_ = -1;
    int toGame_ = -1;
    FILE* fromGame_ = nullptr;
};

}  // namespace testing_support
