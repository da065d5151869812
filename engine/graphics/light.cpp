/*
 * Feeds the renderer its light values: enabled lights register in the world's RenderList, and
 * current takes the first active one in that order.
 */
#include "engine/graphics/light.h"

#include "engine/core/world.h"
#include "engine/graphics/render_list.h"

namespace engine {

LightSettings Light::settings() const {
    LightSettings s;
    // A near-zero vector cannot be normalized without dividing by almost zero, so the default
    // direction stays.
    if (glm::dot(direction, direction) > 1e-8f) s.direction = glm::normalize(direction);
    s.color = glm::vec3(color);
    s.intensity = intensity;
    s.ambientColor = glm::vec3(ambientColor);
    s.ambientIntensity = ambientIntensity;
    return s;
}

LightSettings Light::current(World& world) {
    if (auto* list = world.findSystem<graphics::RenderList>())
        for (Light* light : list->lights())
            if (light->isActiveAndEnabled()) return light->settings();
    return {};
}

void Light::OnEnable() { world().system<graphics::RenderList>().add(*this); }

void Light::OnDisable() {
    if (auto* list = world().findSystem<graphics::RenderList>()) list->remove(*this);
}

}  // namespace engine
