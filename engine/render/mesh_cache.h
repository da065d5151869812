#pragma once
// GPU copies of the primitive meshes, made on first use and shared by every renderer that
// asks for the same kind and parameters.
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/mesh/mesh_data.h"
#include "engine/render/gl.h"

namespace engine::render {

// An edge in mesh space with the normals of the faces either side (the same twice on a border).
struct FeatureEdge {
    glm::vec3 a{0.0f};
    glm::vec3 b{0.0f};
    glm::vec3 normalA{0.0f};
    glm::vec3 normalB{0.0f};
};

struct GpuMesh {
    GLuint vao = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    GLsizei indexCount = 0;
    glm::vec3 boundsCentre{0.0f};  // in mesh space
    float boundsRadius = 0.0f;
    glm::vec3 boundsHalfSize{0.0f};  // box around boundsCentre
    bool doubleSided = false;  // open surfaces seen from both sides (quads)
    // Where the surface folds or ends: the only places where the picture can step, so the only
    // pixels the edge smoothing has to look at.
    std::vector<FeatureEdge> featureEdges;
};

// The creases sharper than `minDegrees` and the open borders of a triangle mesh.
std::vector<FeatureEdge> findFeatureEdges(const mesh::MeshData& data, float minDegrees = 20.0f);

class MeshCache {
public:
    MeshCache() = default;
    ~MeshCache();
    MeshCache(const MeshCache&) = delete;
    MeshCache& operator=(const MeshCache&) = delete;

    // Null for an unknown kind (logged once per kind).
    const GpuMesh* get(std::string_view kind, const mesh::PrimitiveParams& params);
    std::size_t size() const { return entries_.size(); }
    void clear();

    static GpuMesh upload(const mesh::MeshData& data);
    static void release(GpuMesh& mesh);

private:
    struct Entry {
        std::string kind;
        mesh::PrimitiveParams params;
        std::unique_ptr<GpuMesh> mesh;  // null: the kind is unknown
    };
    std::vector<Entry> entries_;
};

}  // namespace engine::render
