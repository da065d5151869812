/*
 * Registers the engine's camera and scene-persistence component types so that content can name
 * them.
 */
#include "engine/content/core_components.h"

#include "engine/content/registry.h"
#include "engine/core/camera.h"
#include "engine/core/keep_across_scenes.h"

namespace engine::content {

void registerCoreComponents(ComponentRegistry& registry) {
    registry.add<Camera>()
        .field("fieldOfView", &Camera::fieldOfView)
        .field("nearClip", &Camera::nearClip)
        .field("farClip", &Camera::farClip)
        .field("backgroundColor", &Camera::backgroundColor);
    // Registering the type without fields is enough for find() to resolve its name.
    registry.add<KeepAcrossScenes>();
}

}  // namespace engine::content
