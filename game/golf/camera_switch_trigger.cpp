/*
 * Tells listeners to stop following when the ball enters, then ignores further entries until
 * ReEnableCollision runs two seconds later.
 */
#include "game/golf/camera_switch_trigger.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"

void CameraSwitchTrigger::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag("Ball") || canCollide) return;
    onTriggerStateChange.raise(false);
    canCollide = true;
    Invoke("ReEnableCollision", 2.0f);
}

void CameraSwitchTrigger::ReEnableCollision() { canCollide = false; }
