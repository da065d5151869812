#pragma once
// How a surface looks: a base colour, an optional procedural pattern mixed towards a second
// colour, transparency, lighting. Materials are named in content and resolved by the renderer,
// so game code swaps looks by name.
#include <glm/glm.hpp>
#include <string>

namespace engine::graphics {

enum class TextureKind {
    None,
    Grass,    // blades of two greens
    Checker,  // carpet squares: base and secondary colour
    Wood,     // planks with grain towards the secondary colour
    Stone,    // cobbles with darker joints
    Water,    // lighter ripples in the secondary colour, animated
    Sky,      // vertical gradient: base colour at the top, secondary at the horizon
};

// World UVs keep a pattern the same size however an object is scaled (floors, walls);
// mesh UVs follow the primitive (balls, flags).
enum class UvMode { World, Mesh };

struct Material {
    std::string name;
    glm::vec4 color{1.0f};           // RGBA, alpha < 1 only matters when transparent
    glm::vec4 secondaryColor{1.0f};  // the pattern's second colour
    TextureKind texture = TextureKind::None;
    float textureScale = 1.0f;  // pattern repeats per metre (world UVs) or per UV unit (mesh UVs)
    UvMode uv = UvMode::World;
    bool transparent = false;   // drawn after the opaque scene, back to front
    bool unlit = false;         // colour as is, no light
    glm::vec3 emissive{0.0f};   // added after lighting
};

const char* textureKindName(TextureKind kind);

}  // namespace engine::graphics
