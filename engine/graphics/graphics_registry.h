#pragma once
namespace engine::content {
class ComponentRegistry;
}

namespace engine::graphics {

// MeshRenderer ("mesh", "segments", "innerRadius", "arcDegrees", "material", "tint",
// "blobShadow", "visible"; methods SetMaterial(string), Show, Hide) and
// Light ("direction", "color", "intensity", "ambientColor", "ambientIntensity").
void registerGraphicsComponents(content::ComponentRegistry& registry);

}  // namespace engine::graphics
