#pragma once
// The machine's own answers to the connectivity questions a phone's platform answers: the
// network reachability of its interfaces, a web GET with a timeout and an ICMP echo with a
// timeout. They only go where they are pointed; the game points them nowhere by default.
#include <string>

namespace engine::platform {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

// From the interfaces that are up (loopback aside): a mobile-data interface counts as carrier
// data, any other as a local-area network.
NetworkReachability interfaceReachability();

struct WebResult {
    bool connectionError = false;  // no answer: refused, unreachable, timed out, bad address
    bool protocolError = false;    // an answer with an HTTP error status
    long status = 0;
    std::string error;             // empty when the request succeeded
    std::string body;
};

WebResult webGet(const std::string& url, double timeoutSeconds);

struct PingResult {
    bool available = false;  // the system lets this user send an unprivileged echo
    bool answered = false;
    int timeMs = -1;         // the echo's round trip; -1 without an answer
    std::string error;
};

// One echo to an IPv4 address, waiting at most the timeout (real time: call it off the main
// thread).
PingResult ping(const std::string& ipv4Address, double timeoutSeconds);

}  // namespace engine::platform
