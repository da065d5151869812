/*
 * Looks the camera up once, at start, so a main camera that changes later is not picked up here;
 * without a Canvas nothing happens.
 */
#pragma once
// Gives its canvas the scene's main camera.
#include "engine/core/camera.h"
#include "engine/core/component.h"
#include "engine/core/world.h"
#include "engine/ui/ui_elements.h"

class AssignCameratoCanvas : public engine::Component {
    MINIGOLF_COMPONENT(AssignCameratoCanvas)
public:
    void Start() override {
        if (auto* canvas = gameObject().getComponent<engine::ui::Canvas>()) canvas->worldCamera = engine::Camera::main(world());
    }
};
