/*
 * Probes the network in three independent ways: which kind of interface is up, what a web GET
 * returns and whether an IPv4 host answers an echo. The web and ping calls block the caller until
 * they finish or time out, and report failure through fields of their result. In the browser build
 * both are replaced by stubs that fail at once, while the interface check is compiled everywhere.
 */
#include "engine/platform/connectivity.h"

#include <arpa/inet.h>
#ifndef __EMSCRIPTEN__
#include <curl/curl.h>
#endif
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <netinet/ip_icmp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <mutex>

namespace engine::platform {

NetworkReachability interfaceReachability() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return NetworkReachability::NotReachable;
    NetworkReachability best = NetworkReachability::NotReachable;
    for (ifaddrs* i = list; i; i = i->ifa_next) {
        // Some interfaces have no address, so the pointer is tested before its family is read.
        if (!i->ifa_addr || (i->ifa_flags & IFF_LOOPBACK) || !(i->ifa_flags & IFF_UP) || !(i->ifa_flags & IFF_RUNNING))
            continue;
        int family = i->ifa_addr->sa_family;
        if (family != AF_INET && family != AF_INET6) continue;
        std::string name = i->ifa_name ? i->ifa_name : "";
        // rfind with position 0 is a prefix test: "wwan0" is mobile, "eth0" is not. Any other
        // name, even an empty one, counts as local network.
        bool mobile = name.rfind("wwan", 0) == 0 || name.rfind("rmnet", 0) == 0 || name.rfind("ccmni", 0) == 0;
        if (!mobile) {
            best = NetworkReachability::ReachableViaLocalAreaNetwork;
            // Nothing ranks above a local network, so the search ends; a mobile match keeps
            // looking. With rmnet0 listed before wlan0 the answer is still the local network.
            // Leaving by break keeps the list freed below.
            break;
        }
        best = NetworkReachability::ReachableViaCarrierDataNetwork;
    }
    freeifaddrs(list);
    return best;
}

#ifdef __EMSCRIPTEN__

// The page makes no requests of its own: every probe over the web reports no connection.
WebResult webGet(const std::string&, double) {
    WebResult result;
    result.connectionError = true;
    result.error = "web requests are not made from the browser build";
    return result;
}

#else

namespace {

// libcurl calls this for each piece of the body, which has no terminating zero. Returning any
// other count than it passed would abort the transfer.
std::size_t collect(char* data, std::size_t size, std::size_t count, void* out) {
    static_cast<std::string*>(out)->append(data, size * count);
    return size * count;
}

// Global setup must not run twice at the same time, so threads making their first request together
// wait here for one of them to do it.
void initCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

WebResult webGet(const std::string& url, double timeoutSeconds) {
    initCurlOnce();
    WebResult result;
    CURL* curl = curl_easy_init();
    if (!curl) {
        result.connectionError = true;
        result.error = "cannot start a web request";
        return result;
    }
    // Fractions of a millisecond are cut off: 2.5 s gives 2500. libcurl reads a total timeout of 0
    // as no limit.
    long timeoutMs = static_cast<long>(timeoutSeconds * 1000.0);
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    // Keeps libcurl from using signals for timeouts, which would affect the whole process and its
    // other threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // A redirect is reported as it is: a 302 ends with status 302 and neither error flag set.
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &result.body);
    CURLcode code = curl_easy_perform(curl);
    if (code != CURLE_OK) {
        result.connectionError = true;
        result.error = curl_easy_strerror(code);
    } else {
        // libcurl writes through a long pointer, so the status field must stay a long.
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result.status);
        if (result.status >= 400) {
            result.protocolError = true;
            result.error = "HTTP " + std::to_string(result.status);
        }
    }
    curl_easy_cleanup(curl);
    return result;
}

#endif

#ifdef __EMSCRIPTEN__

// A page cannot send ICMP: the probe says ping is not available, as on a host that forbids it.
PingResult ping(const std::string&, double) {
    PingResult result;
    result.error = "ping is not available in the browser build";
    return result;
}

#else

PingResult ping(const std::string& ipv4Address, double timeoutSeconds) {
    PingResult result;
    sockaddr_in to{};
    to.sin_family = AF_INET;
    if (inet_pton(AF_INET, ipv4Address.c_str(), &to.sin_addr) != 1) {
        // The argument is at fault, not the host's ability to ping, so available is true here. It
        // stays unset only when the socket below is refused.
        result.available = true;
        result.error = "not an IPv4 address: " + ipv4Address;
        return result;
    }
    // A datagram ICMP socket needs no root rights, but the system may still forbid it.
    int fd = socket(AF_INET, SOCK_DGRAM, IPPROTO_ICMP);
    if (fd < 0) {
        result.error = std::string("ping is not available: ") + std::strerror(errno);
        return result;
    }
    result.available = true;
    icmphdr echo{};
    echo.type = ICMP_ECHO;
    echo.un.echo.sequence = htons(1);  // the kernel fills in the id and checksum of a datagram echo
    auto sent = std::chrono::steady_clock::now();
    if (sendto(fd, &echo, sizeof echo, 0, reinterpret_cast<sockaddr*>(&to), sizeof to) < 0) {
        result.error = std::strerror(errno);
        close(fd);
        return result;
    }
    pollfd waitFor{fd, POLLIN, 0};
    int ready = poll(&waitFor, 1, static_cast<int>(timeoutSeconds * 1000.0));
    if (ready > 0) {
        char reply[256];
        // The length is checked first so the type is never read from an incomplete header.
        if (recv(fd, reply, sizeof reply, 0) >= static_cast<ssize_t>(sizeof(icmphdr)) &&
            reinterpret_cast<icmphdr*>(reply)->type == ICMP_ECHOREPLY) {
            result.answered = true;
            // Whole milliseconds: a reply after 0.4 ms gives 0, so answered is what tells success.
            result.timeMs = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                                 std::chrono::steady_clock::now() - sent).count());
        }
    } else {
        // errno is read before close(), which could change it.
        result.error = ready == 0 ? "no answer within the timeout" : std::strerror(errno);
    }
    close(fd);
    return result;
}

#endif

}  // namespace engine::platform
