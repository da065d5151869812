#pragma once
// Asks the registered ad controller for an ad; without one (no ad network in this build) the
// request counts as no ad: logged and skipped, false returned.
#include "engine/core/log.h"
#include "game/ads/ad_controller.h"

inline bool ShowAdIfPossible(AdController::AdType type) {
    if (!AdController::instance) {
        engine::log::info("No ad controller: the ad is skipped");
        return false;
    }
    AdController::instance->ShowAd(type);
    return true;
}
