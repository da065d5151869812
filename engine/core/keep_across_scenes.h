#pragma once
// Marks its object's tree to survive scene loads.
#include "engine/core/component.h"
#include "engine/core/world.h"

namespace engine {

class KeepAcrossScenes : public Component {
    MINIGOLF_COMPONENT(KeepAcrossScenes)
public:
    void Awake() override { world().keepAcrossScenes(gameObject()); }
};

}  // namespace engine
