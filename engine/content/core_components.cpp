/*
 * Fills the given registry with two component types: Camera gets four fields settable by name,
 * while KeepAcrossScenes is added with no fields or methods.
 */
#include "engine/content/core_components.h"

#include "engine/content/registry.h"
#include "engine/core/camera.h"
#include "engine/core/keep_across_scenes.h"

namespace engine::content {

void registerCoreComponents(ComponentRegistry& registry) {
    registry.add<Camera>()
        .MINIGOLF_FIELD(Camera, fieldOfView)
        .MINIGOLF_FIELD(Camera, nearClip)
        .MINIGOLF_FIELD(Camera, farClip)
        .MINIGOLF_FIELD(Camera, backgroundColor);
    registry.add<KeepAcrossScenes>();
}

}  // namespace engine::content
