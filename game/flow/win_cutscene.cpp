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

// A cutscene's stage is made to be seen from 10 units away (6 up, 8 back); over a level it
// is set down as far along the gameplay camera's view, turned to face it.
void PlaceInFrontOfCamera(engine::World& world, engine::GameObject& cutscene) {
    engine::Camera* camera = engine::Camera::main(world);
    if (!camera) return;
    const engine::Transform& eye = camera->transform();
    glm::vec3 view = eye.forward();
    glm::vec3 ahead{view.x, 0.0f, view.z};
    if (glm::length(ahead) < 1e-4f) ahead = glm::vec3(0, 0, 1);
    ahead = glm::normalize(ahead);
    cutscene.transform().setPosition(eye.position() + view * 10.0f);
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
