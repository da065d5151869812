/*
 * Reads the saved level index and puts the material chosen for it on an object's mesh.
 */
#include "game/golf/props/level_bands.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/prefs/preference_store.h"
#include "game/progress/game_constants.h"

// A save without the key reads as 0, for which both band functions change nothing.
int StoredLevelIndex() { return GameConstants::Store().getInt(GameConstants::levelString, 0); }

void ApplyLevelMaterial(engine::GameObject* object, const std::vector<std::string>& materials, std::optional<int> index,
                        const char* owner) {
    if (!object || !index) return;
    auto* renderer = object->getComponent<engine::MeshRenderer>();
    if (!renderer) return;
    // Indices count from 0, so a list of seven has no entry 7: levels 70-79 would keep their
    // ground and log this.
    if (*index >= static_cast<int>(materials.size())) {
        engine::log::warning(std::string(owner) + ": no material " + std::to_string(*index) + " on " + object->path());
        return;
    }
    renderer->setMaterial(materials[static_cast<std::size_t>(*index)]);
}
