/*
 * Builds a posed object with a MeshRenderer whose mesh and material are given by name.
 */
#include "engine/graphics/place_mesh.h"

#include "engine/core/world.h"

namespace engine {

MeshRenderer& placeMesh(World& world, const std::string& name, const std::string& mesh, const std::string& material,
                        glm::vec3 position, glm::vec3 scale, glm::vec3 euler) {
    GameObject& object = world.createObject(name);
    object.transform().setPosition(position);
    object.transform().setLocalEulerAngles(euler);
    object.transform().setLocalScale(scale);
    auto& renderer = object.addComponent<MeshRenderer>();
    renderer.mesh = mesh;
    renderer.setMaterial(material);
    // Handed back so the caller can set fields left at their defaults, such as tint or segments.
    return renderer;
}

}  // namespace engine
