#pragma once
// Draws a primitive mesh with a named material. The renderer reads these fields every frame,
// so changing them (or swapping the material) takes effect on the next frame.
#include <glm/glm.hpp>
#include <string>

#include "engine/core/component.h"
#include "engine/mesh/mesh_data.h"

namespace engine {

class MeshRenderer : public Component {
    MINIGOLF_COMPONENT(MeshRenderer)
public:
    std::string mesh = "box";  // a primitive kind of engine/mesh
    int segments = 24;
    float innerRadius = 0.25f;
    float arcDegrees = 90.0f;
    std::string materialName = "default";  // "material" in content
    glm::vec4 tint{1.0f};    // multiplies the material colour (highlights, fades)
    // A soft round shadow on whatever lies below. The look has no other shadows (no harsh
    // ones), so there is no cast-shadow switch.
    bool blobShadow = false;
    bool visible = true;

    void setMaterial(const std::string& name) { materialName = name; }
    const std::string& material() const { return materialName; }
    void setVisible(bool show) { visible = show; }
    void show() { visible = true; }
    void hide() { visible = false; }

    mesh::PrimitiveParams primitiveParams() const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
