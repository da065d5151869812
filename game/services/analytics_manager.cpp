/*
 * Keeps one live copy per world, made on first request; instance relies on Awake having run inside
 * addComponent, because it dereferences live_ straight afterwards.
 */
#include "game/services/analytics_manager.h"

#include "engine/core/world.h"

AnalyticsManager& AnalyticsManager::instance(engine::World& world) {
    if (live_) return *live_;
    world.createObject("AnalyticsManager").addComponent<AnalyticsManager>();
    return *live_;
}

void AnalyticsManager::Awake() {
    if (live_ && live_ != this) {
        world().destroy(gameObject());
        return;
    }
    live_ = this;
    world().keepAcrossScenes(gameObject());
}

void AnalyticsManager::OnDestroy() {
    if (live_ == this) live_ = nullptr;
}
