#pragma once
// The water and the sky follow the theme of the stored level.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

class ThemeManager : public engine::Component {
    MINIGOLF_COMPONENT(ThemeManager)
public:
    engine::Ref<engine::GameObject> Water;
    engine::Ref<engine::GameObject> Sky;
    std::vector<std::string> waterMat;
    std::vector<std::string> skyMat;

    void Start() override;
};
