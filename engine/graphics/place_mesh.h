#pragma once
// A root object drawn as one mesh: for scenes built in code (render tests, benchmarks).
#include <glm/glm.hpp>
#include <string>

#include "engine/graphics/mesh_renderer.h"

namespace engine {

class World;

MeshRenderer& placeMesh(World& world, const std::string& name, const std::string& mesh, const std::string& material,
                        glm::vec3 position, glm::vec3 scale, glm::vec3 euler = glm::vec3(0.0f));

}  // namespace engine
