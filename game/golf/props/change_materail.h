#pragma once
// The ground of a course: its material follows the band of the stored level.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"

class GroundMaterial : public engine::Component {
    MINIGOLF_COMPONENT(GroundMaterial)
public:
    static inline engine::Event<int> MatHandle;
    void Start() override;
};

class ChangeMaterail : public engine::Component {
    MINIGOLF_COMPONENT(ChangeMaterail)
public:
    std::vector<std::string> Materials;  // indices 1 to 7 are used

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    // The argument is ignored: the stored level decides.
    void MaterialChange(int level);
};

// The water and the sky follow the theme of the stored level.
class ThemeManager : public engine::Component {
    MINIGOLF_COMPONENT(ThemeManager)
public:
    engine::Ref<engine::GameObject> Water;
    engine::Ref<engine::GameObject> Sky;
    std::vector<std::string> waterMat;
    std::vector<std::string> skyMat;

    void Start() override;
};
