/*
 * Raises the static event once per sphere, setting count first so that re-entrant calls are
 * ignored.
 */
#include "game/golf/sphere_manager.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"

void SphereManager::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag("BallMid") || count != 0) return;
    count = 1;
    onTriggerSphereMethod.raise();
}
