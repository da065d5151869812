/*
 * Fills the component registry with the engine's types and then the game's, by calling one
 * registration function per module, and prepares a new world for remote data. A new module's
 * components become known to the registry through a further call here.
 */
#include "game/registry.h"

#include "engine/anim/anim_registry.h"
#include "engine/audio/audio_registry.h"
#include "engine/content/core_components.h"
#include "engine/content/registry.h"
#include "engine/graphics/graphics_registry.h"
#include "engine/physics/physics_registry.h"
#include "engine/ui/ui_registry.h"
#include "game/economy/economy_registry.h"
#include "game/flow/flow_registry.h"
#include "game/ads/ads_registry.h"
#include "game/golf/golf_registry.h"
#include "game/golf/props/props_registry.h"
#include "game/levels/levels_registry.h"
#include "game/menus/menus_registry.h"
#include "game/levels/level_sequence.h"
#include "game/services/services_registry.h"
#include "game/sound/sound_registry.h"

void registerAllComponents(engine::content::ComponentRegistry& registry) {
    engine::content::registerCoreComponents(registry);
    engine::ui::registerUiComponents(registry);
    engine::graphics::registerGraphicsComponents(registry);
    engine::registerPhysicsComponents(registry);
    engine::registerAnimComponents(registry);
    engine::audio::registerAudioComponents(registry);
    registerLevelComponents(registry);
    registerGolfComponents(registry);
    registerCoursePropComponents(registry);
    registerSoundComponents(registry);
    registerMenuComponents(registry);
    registerEconomyComponents(registry);
    registerFlowComponents(registry);
    registerServiceComponents(registry);
    registerAdComponents(registry);
}

// Must run before a scene wakes its RemoteServicesManager: Awake looks up receivers by name once,
// and a name not yet added is logged as an error and stays unbound.
void prepareGameWorld() { LevelSequence::RegisterRemoteReceivers(); }
