/*
 * Finds out whether the internet can be reached and reports the answer through a callback.
 * Network::IsAvailable hands a request to the world's one ConnectionManager, which either reads
 * the simulated network's setting or starts a TestURL coroutine for each probe address. A finished
 * check stores its outcome in the shared AdConstants flags before the callback runs, so the
 * callback already sees them updated.
 */
#include "game/ads/internet_availability.h"

#include <chrono>
#include <future>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/connectivity.h"
#include "game/ads/ad_constants.h"
#include "sdk/ads/ad_network.h"

namespace OrvuInternetAvailability {

void Network::IsAvailable(engine::World& world, CompleteMethod completeMethod) {
    if (AdConstants::isInternetBeingChecked.load() || AdConstants::isInternetAvaialble.load()) {
        completeMethod(ConnectionResult::NetorkCardDisabled);
        return;
    }
    ConnectionManager::Instance(world).CheckConnection(std::move(completeMethod));
}

ConnectionManager& ConnectionManager::Instance(engine::World& world) {
    if (auto* existing = world.findObjectOfType<ConnectionManager>()) return *existing;
    return world.createObject("ConnectionManager").addComponent<ConnectionManager>();
}

void ConnectionManager::CheckConnection(CompleteMethod completeMethod) {
    // A finished probe leaves this true whether it succeeded or failed. Without the reset, TestURL
    // would leave after its delay and the callback would not run.
    isInternetAvailable = false;
    std::vector<std::string> websitesToPing;
    if (auto* net = world().findSystem<sdk::ads::AdNetwork>(); net && !net->settings().webProbeUrl.empty())
        websitesToPing.push_back(net->settings().webProbeUrl);
    if (websitesToPing.empty()) {
        // No probe address: the simulated network is the machine's network.
        bool online = AdConstants::isInternetReachable();
        AdConstants::isInternetAvaialble = online;
        completeMethod(online ? ConnectionResult::Working : ConnectionResult::CannotReachWebsite);
        return;
    }
    availableServers = static_cast<int>(websitesToPing.size());
    // TestURL takes the address and callback by value, so its copies outlive this loop and the
    // local list.
    for (const auto& url : websitesToPing) StartCoroutine(TestURL(url, completeMethod));
}

engine::Routine ConnectionManager::TestURL(std::string url, CompleteMethod completeMethod) {
    AdConstants::isInternetBeingChecked = true;
    engine::log::info("=============== Checking Internet at " + url + " ===============");
    double timeout = requestTimeout;
    // The request runs on its own thread and is polled once a frame with a zero wait, so the game
    // keeps running. The lambda holds copies of the address and timeout, not this component.
    auto request = std::async(std::launch::async, [url, timeout] { return engine::platform::webGet(url, timeout); });
    while (request.wait_for(std::chrono::seconds(0)) != std::future_status::ready) co_await engine::NextFrame();
    engine::platform::WebResult result = request.get();
    co_await engine::WaitForSecondsRealtime(settleDelay);
    if (isInternetAvailable) co_return;  // another address answered first
    if (!result.connectionError && !result.protocolError && result.error.empty()) {
        isInternetAvailable = true;
        AdConstants::isInternetBeingChecked = false;
        AdConstants::isInternetAvaialble = true;
        engine::log::info("=============== Working Internet at " + url + " ===============");
        completeMethod(ConnectionResult::Working);
    } else {
        engine::log::info("=============== Failed Internet at " + url + " ===============");
        ConnectionFailed(completeMethod);
    }
}

void ConnectionManager::ConnectionFailed(const CompleteMethod& completeMethod) {
    // Only the last failure reports: with two addresses the first takes the count from 2 to 1 and
    // returns, the second takes it to 0 and delivers the result.
    if (--availableServers > 0) return;
    isInternetAvailable = true;  // the probe is over
    AdConstants::isInternetAvaialble = false;
    AdConstants::isInternetBeingChecked = false;
    completeMethod(ConnectionResult::CannotReachWebsite);
}

}  // namespace OrvuInternetAvailability
