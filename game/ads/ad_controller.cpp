#include "game/ads/ad_controller.h"

#include "engine/core/log.h"

void AdController::ShowAd(AdType /*type*/) {
    engine::log::warning("AdController: this build carries no ad network; the ad is skipped");
}

bool ShowAdIfPossible(AdController::AdType type) {
    if (!AdController::instance) {
        engine::log::info("No ad controller: the ad is skipped");
        return false;
    }
    AdController::instance->ShowAd(type);
    return true;
}
