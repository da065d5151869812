#pragma once
// A sliding drawer: its toggle moves a panel between two anchored positions.
#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

class MenuDrawer : public engine::Component {
    MINIGOLF_COMPONENT(MenuDrawer)
public:
    engine::Ref<engine::GameObject> moveTransform;
    glm::vec3 startPos{0.0f};  // anchored positions, UI px; only x and y are used
    glm::vec3 endPos{0.0f};
    glm::vec3 currentPos{0.0f};
    float moveSpeed = 2.0f;  // share of the remaining distance per second
    float timeOut = 0.0f;    // s left of the running move; presses wait for it
    bool shouldOpen = false;

    void OpenCloseDrawer();
    void Update() override;
};
