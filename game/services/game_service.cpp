#include "game/services/game_service.h"

#include "engine/core/log.h"
#include "engine/core/world.h"

void GameService::Start() {
    engine::log::info("Cloud services starting in the \"" + environment + "\" environment");
    // The stand-in services are ready at once; like a real start-up the answer comes a frame later.
    engine::Ref<GameService> self(this);
    world().dispatcher().post([self] {
        if (auto* service = self.get(); service && !service->OnInitializeComplete.empty())
            service->OnInitializeComplete.Invoke();
    });
}
