#pragma once
// The ground of a course tells its material holders the stored level once it starts.
#include "engine/core/component.h"
#include "engine/core/event.h"

class GroundMaterial : public engine::Component {
    MINIGOLF_COMPONENT(GroundMaterial)
public:
    static inline engine::Event<int> MatHandle;
    void Start() override;
};
