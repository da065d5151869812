#pragma once
// The analytics store for tests: a real ClickHouse on 127.0.0.1 started through
// scripts/analytics-server in a folder of its own, on three free ports in a row (within
// MINIGOLF_TEST_PORTS=FIRST-LAST when set), and queried over its HTTP interface.
#include <arpa/inet.h>
#include <curl/curl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "tests/support/temp_dir.h"

namespace testing_support {

class ClickHouseServer {
public:
    static bool installed() {
        for (const char* dir : {"/usr/sbin", "/usr/bin", "/usr/local/bin", "/usr/local/sbin"})
            if (::access((std::string(dir) + "/clickhouse-server").c_str(), X_OK) == 0) return true;
        return false;
    }

    ClickHouseServer() : port_(freePorts()) { start(); }
    ~ClickHouseServer() {
        // The data goes with the folder: no orderly shutdown needed.
        if (pid_t pid = serverPid(); pid > 0) ::kill(pid, SIGKILL);
    }
    ClickHouseServer(const ClickHouseServer&) = delete;
    ClickHouseServer& operator=(const ClickHouseServer&) = delete;

    // Starts it (again, on the same data) and creates the schema; the address the game posts to.
    void start() {
        std::string command = script() + " --dir " + dir_.path().string() + " --port " + std::to_string(port_);
        FILE* out = ::popen(command.c_str(), "r");
        if (!out) throw std::runtime_error("cannot run " + command);
        char line[512] = {};
        std::string last;
        while (std::fgets(line, sizeof line, out)) last = line;
        if (::pclose(out) != 0 || last.find("http://") != 0) throw std::runtime_error(command + " failed: " + last);
        while (!last.empty() && (last.back() == '\n' || last.back() == '\r')) last.pop_back();
        insertUrl_ = last;
    }
    // Stops it as an operator would (the script's --stop).
    void stop() {
        std::string command = script() + " --dir " + dir_.path().string() + " --stop >/dev/null";
        if (std::system(command.c_str()) != 0) throw std::runtime_error(command + " failed");
    }

    const std::string& insertUrl() const { return insertUrl_; }
    int port() const { return port_; }

    // A query's answer as text; throws when the server refuses it.
    std::string query(const std::string& sql) const {
        CURL* curl = curl_easy_init();
        std::string answer;
        std::string url = "http://127.0.0.1:" + std::to_string(port_) + "/";
        curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, sql.c_str());
        curl_easy_setopt(curl, CURLOPT_TIMEOUT, 30L);
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, +[](char* data, std::size_t size, std::size_t count, void* to) {
            static_cast<std::string*>(to)->append(data, size * count);
            return size * count;
        });
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &answer);
        CURLcode code = curl_easy_perform(curl);
        long status = 0;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        curl_easy_cleanup(curl);
        if (code != CURLE_OK || status != 200)
            throw std::runtime_error("query failed (" + std::string(curl_easy_strerror(code)) + ", HTTP " +
                                     std::to_string(status) + "): " + answer);
        return answer;
    }
    // Posts a body to the address the game posts to; the HTTP status (0 when none came).
    long insert(const std::string& body) const {
        CURL* curl = curl_easy_init();
        curl_easy_setopt(curl, CURLOPT_URL, insertUrl_.c_str());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.data());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
        curl_easy_setopt(curl, CURLOPT_TIMEOUT, 30L);
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, +[](char*, std::size_t size, std::size_t count, void*) {
            return size * count;
        });
        long status = 0;
        if (curl_easy_perform(curl) == CURLE_OK) curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        curl_easy_cleanup(curl);
        return status;
    }

private:
    static std::string script() { return MINIGOLF_SOURCE_DIR "/scripts/analytics-server"; }

    pid_t serverPid() const {
        std::ifstream in(dir_ / "clickhouse.pid");
        pid_t pid = 0;
        in >> pid;
        return pid;
    }

    static bool portFree(int port) {
        int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        int yes = 1;
        ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        bool free = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        ::close(fd);
        return free;
    }
    // HTTP, native and interserver ports in a row.
    static int freePorts() {
        int first = 20000;
        int last = 60000;
        if (const char* range = std::getenv("MINIGOLF_TEST_PORTS"))
            std::sscanf(range, "%d-%d", &first, &last);
        int span = last - first - 1;
        int start = span > 0 ? first + (::getpid() * 7) % span : first;
        for (int i = 0; i < span; ++i) {
            int port = first + (start - first + i) % span;
            if (portFree(port) && portFree(port + 1) && portFree(port + 2)) return port;
        }
        throw std::runtime_error("no three free ports in a row");
    }

    TempDir dir_;
    int port_;
    std::string insertUrl_;
};

}  // namespace testing_support
