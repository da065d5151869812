#include "game/flow/win_cutscene.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/camera.h"
#include "engine/core/world.h"
#include "game/levels/cutscene_manager.h"
#include "game/levels/switch_level.h"
#include "game/menus/levels_progress_handler.h"
#include "game/menus/menu_manager.h"

namespace {

// A cutscene's stage is made to be seen from 6 units up and 8 back; over a level it is set
// down the same way in front of the gameplay camera, turned to face it.
void PlaceInFrontOfCamera(engine::World& world, engine::GameObject& cutscene) {
    engine::Camera* camera = engine::Camera::main(world);
    if (!camera) return;
    const engine::Transform& eye = camera->transform();
    glm::vec3 ahead = eye.forward();
    ahead.y = 0.0f;
    if (glm::length(ahead) < 1e-4f) ahead = glm::vec3(0, 0, 1);
    ahead = glm::normalize(ahead);
    cutscene.transform().setPosition(eye.position() + ahead * 8.0f - glm::vec3(0, 6, 0));
    cutscene.transform().setRotation(glm::angleAxis(std::atan2(ahead.x, ahead.z), glm::vec3(0, 1, 0)));
}

}  // namespace

bool PlayWinCutscene(engine::World& world) {
    if (!MenuManager::instance) return false;
    auto type = CutsceneManager::WinCutsceneFor(LevelsProgressHandler::currentLevel);
    engine::GameObject* cutscene = world.instantiate(CutsceneManager::TemplatePath(type));
    if (!cutscene) return false;
    PlaceInFrontOfCamera(world, *cutscene);
    return true;
}

void HideRunningCourse() {
    if (auto* course = SwitchLevel::spawnedObject.get()) course->setActive(false);
}
