#pragma once
// The connectivity probe of the ad test screens: a web GET to each probe address, the first
// that answers wins. The probe address is a network setting; without one (as shipped) the
// simulated network's online setting answers, so nothing leaves the machine.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace engine {
class World;
}

namespace OrvuInternetAvailability {

enum class ConnectionResult : std::int32_t { Working = 0, NetorkCardDisabled = 1, CannotReachWebsite = 2 };
using CompleteMethod = std::function<void(ConnectionResult)>;

class ConnectionManager : public engine::Component {
    MINIGOLF_COMPONENT(ConnectionManager)
public:
    bool isInternetAvailable = false;
    int availableServers = 0;
    float requestTimeout = 7.0f;  // s of real time per probe request
    float settleDelay = 2.0f;     // s of real time after each answer

    // The one manager; made on an object named "ConnectionManager" when there is none.
    static ConnectionManager& Instance(engine::World& world);
    void CheckConnection(CompleteMethod completeMethod);

private:
    engine::Routine TestURL(std::string url, CompleteMethod completeMethod);
    void ConnectionFailed(const CompleteMethod& completeMethod);
};

struct Network {
    static void IsAvailable(engine::World& world, CompleteMethod completeMethod);
};

}  // namespace OrvuInternetAvailability
