/*
 * Tells the component registry which members and methods of MeshRenderer and Light it can reach by
 * name, one chained call per component.
 */
#include "engine/graphics/graphics_registry.h"

#include "engine/content/registry.h"
#include "engine/graphics/light.h"
#include "engine/graphics/mesh_renderer.h"

namespace engine::graphics {

// The material is registered by hand because its name differs from the member, materialName; the
// macro is given just the member.
void registerGraphicsComponents(content::ComponentRegistry& registry) {
    registry.add<MeshRenderer>()
        .MINIGOLF_FIELD(MeshRenderer, mesh)
        .MINIGOLF_FIELD(MeshRenderer, segments)
        .MINIGOLF_FIELD(MeshRenderer, innerRadius)
        .MINIGOLF_FIELD(MeshRenderer, arcDegrees)
        .field("material", &MeshRenderer::materialName)
        .MINIGOLF_FIELD(MeshRenderer, tint)
        .MINIGOLF_FIELD(MeshRenderer, blobShadow)
        .MINIGOLF_FIELD(MeshRenderer, visible)
        .method("SetMaterial", &MeshRenderer::setMaterial)
        .method("Show", &MeshRenderer::show)
        .method("Hide", &MeshRenderer::hide);
    // Fields alone, matching the members of LightSettings one for one.
    registry.add<Light>()
        .MINIGOLF_FIELD(Light, direction)
        .MINIGOLF_FIELD(Light, color)
        .MINIGOLF_FIELD(Light, intensity)
        .MINIGOLF_FIELD(Light, ambientColor)
        .MINIGOLF_FIELD(Light, ambientIntensity);
}

}  // namespace engine::graphics
