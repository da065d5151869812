#pragma once
// The scene's sun: one directional light plus an ambient term. A scene without a Light is
// lit by the defaults below (soft light from above, towards the far end of the course).
#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace engine {

class World;

struct LightSettings {
    glm::vec3 direction = glm::normalize(glm::vec3(-0.35f, -1.0f, 0.55f));  // travel direction, world
    glm::vec3 color{1.0f, 0.98f, 0.94f};
    float intensity = 0.55f;
    // Ambient from the sky above and, dimmer, bounced up from below: no face goes black.
    glm::vec3 ambientColor{0.62f, 0.66f, 0.74f};
    float ambientIntensity = 1.0f;
};

class Light : public Component {
    MINIGOLF_COMPONENT(Light)
public:
    glm::vec3 direction = LightSettings{}.direction;
    glm::vec4 color{LightSettings{}.color, 1.0f};
    float intensity = LightSettings{}.intensity;
    glm::vec4 ambientColor{LightSettings{}.ambientColor, 1.0f};
    float ambientIntensity = LightSettings{}.ambientIntensity;

    LightSettings settings() const;
    // The first enabled light of the world, or the defaults.
    static LightSettings current(World& world);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
