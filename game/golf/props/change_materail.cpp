#include "game/golf/props/change_materail.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/prefs/preference_store.h"
#include "game/golf/props/level_bands.h"
#include "game/levels/game_constants.h"
#include "game/menus/levels_progress_handler.h"

namespace {

int storedLevel() { return GameConstants::Store().getInt(GameConstants::levelString, 0); }

void applyMaterial(engine::GameObject* object, const std::vector<std::string>& materials, std::optional<int> index,
                   const char* owner) {
    if (!object || !index) return;
    auto* renderer = object->getComponent<engine::MeshRenderer>();
    if (!renderer) return;
    if (*index >= static_cast<int>(materials.size())) {
        engine::log::warning(std::string(owner) + ": no material " + std::to_string(*index) + " on " + object->path());
        return;
    }
    renderer->setMaterial(materials[static_cast<std::size_t>(*index)]);
}

}  // namespace

void GroundMaterial::Start() {
    if (!MatHandle.hasListeners()) return;
    engine::log::info("currentLevel: " + std::to_string(LevelsProgressHandler::currentLevel));
    MatHandle.raise(LevelsProgressHandler::currentLevel);
}

void ChangeMaterail::OnEnable() { GroundMaterial::MatHandle.add(this, &ChangeMaterail::MaterialChange); }
void ChangeMaterail::OnDisable() { GroundMaterial::MatHandle.remove(this, &ChangeMaterail::MaterialChange); }
void ChangeMaterail::Start() { MaterialChange(0); }

void ChangeMaterail::MaterialChange(int) {
    applyMaterial(&gameObject(), Materials, golf_props::groundMaterialIndex(storedLevel()), "ChangeMaterail");
}

void ThemeManager::Start() {
    auto index = golf_props::themeIndex(storedLevel());
    applyMaterial(Water.get(), waterMat, index, "ThemeManager");
    applyMaterial(Sky.get(), skyMat, index, "ThemeManager");
}
