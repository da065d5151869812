/*
 * Binds MeshRenderer and Light to the string names that content uses, through pointers to their
 * members. The strings are independent of the C++ names: "material" reaches materialName, so a
 * member can be renamed without touching content.
 */
#include "engine/graphics/graphics_registry.h"

#include "engine/content/registry.h"
#include "engine/graphics/light.h"
#include "engine/graphics/mesh_renderer.h"

namespace engine::graphics {

void registerGraphicsComponents(content::ComponentRegistry& registry) {
    registry.add<MeshRenderer>()
        .field("mesh", &MeshRenderer::mesh)
        .field("segments", &MeshRenderer::segments)
        .field("innerRadius", &MeshRenderer::innerRadius)
        .field("arcDegrees", &MeshRenderer::arcDegrees)
        .field("material", &MeshRenderer::materialName)
        .field("tint", &MeshRenderer::tint)
        .field("blobShadow", &MeshRenderer::blobShadow)
        .field("visible", &MeshRenderer::visible)
        .method("SetMaterial", &MeshRenderer::setMaterial)
        .method("Show", &MeshRenderer::show)
        .method("Hide", &MeshRenderer::hide);
    // Both colours are registered as four-component vectors, but Light::settings copies only their
    // RGB, so an alpha given here does not change the lighting.
    registry.add<Light>()
        .field("direction", &Light::direction)
        .field("color", &Light::color)
        .field("intensity", &Light::intensity)
        .field("ambientColor", &Light::ambientColor)
        .field("ambientIntensity", &Light::ambientIntensity);
}

}  // namespace engine::graphics
