#pragma once
// A piece of ground whose material follows the band of the stored level.
#include <string>
#include <vector>

#include "engine/core/component.h"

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
