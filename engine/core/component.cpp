/*
 * Forwards a component's requests to its owner and the world, passing itself along where the world
 * must know who asked. Apart from the two enabled-state methods, these calls need an owner, so
 * they cannot be used before the component is attached.
 */
#include "engine/core/component.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace engine {

Transform& Component::transform() const { return owner_->transform(); }
World& Component::world() const { return owner_->world(); }
const Time& Component::time() const { return owner_->world().time(); }

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Before attachment only the flag is stored, and no world is notified.
    if (owner_) owner_->world().onEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && owner_ && owner_->activeInHierarchy() && !destroyRequested_;
}

RoutineId Component::StartCoroutine(Routine routine) { return world().startRoutine(*this, std::move(routine)); }
void Component::StopCoroutine(RoutineId id) { world().stopRoutine(id); }
void Component::StopAllCoroutines() { world().stopRoutines(*this); }

void Component::Invoke(std::string_view method, float delaySeconds) { world().invokeLater(*this, method, delaySeconds); }
void Component::CancelInvoke(std::string_view method) { world().cancelInvoke(*this, method); }

}  // namespace engine
