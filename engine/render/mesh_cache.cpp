/*
 * Turns a primitive's kind and parameters into vertex and index buffers on the GPU, once per
 * distinct request. A lookup strips the parameters the kind ignores and scans the entries; a miss
 * builds the mesh data, uploads it and records the result, even a failed one. The upload also
 * measures the bounds and extracts the creases and borders that edge smoothing draws. The cache
 * owns its GL objects, so a context must be current when it is filled, cleared or destroyed.
 */
#include "engine/render/mesh_cache.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "engine/core/log.h"

namespace engine::render {

namespace {

struct Vertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec2 uv;
};

// Parameters a kind ignores are dropped, so a box asked for with 12 segments is the same box.
mesh::PrimitiveParams relevantParams(std::string_view kind, const mesh::PrimitiveParams& p) {
    // A kind that takes parameters has to be listed here, or requests differing only in those
    // parameters would share the first mesh built.
    mesh::PrimitiveParams out{0, 0.0f, 0.0f};
    if (kind == "sphere" || kind == "cylinder" || kind == "cone" || kind == "cup") out.segments = p.segments;
    if (kind == "ring" || kind == "funnel" || kind == "holed_box") {
        out.segments = p.segments;
        out.innerRadius = p.innerRadius;
    }
    if (kind == "arc") out = p;
    return out;
}

bool sameParams(const mesh::PrimitiveParams& a, const mesh::PrimitiveParams& b) {
    return a.segments == b.segments && a.innerRadius == b.innerRadius && a.arcDegrees == b.arcDegrees;
}

}  // namespace

// Each triangle files its normal under its three welded edges. An edge is kept when a single face
// uses it, or when some face bends from the first one seen by more than the limit; later faces are
// not compared with each other.
std::vector<FeatureEdge> findFeatureEdges(const mesh::MeshData& data, float minDegrees) {
    // Flat-shaded faces repeat their corners, so corners are welded by position first.
    auto key = [](const glm::vec3& p) {
        // Rounds to a grid of 0.0001 units: 0.50003 and 0.49998 both give 5000 and weld.
        return std::array<long, 3>{std::lround(p.x * 1e4f), std::lround(p.y * 1e4f), std::lround(p.z * 1e4f)};
    };
    std::map<std::array<long, 3>, std::uint32_t> welded;
    std::vector<std::uint32_t> corner(data.positions.size());
    // emplace leaves an existing entry alone, so every vertex maps to the first one at its
    // position.
    for (std::size_t i = 0; i < data.positions.size(); ++i)
        corner[i] = welded.emplace(key(data.positions[i]), static_cast<std::uint32_t>(i)).first->second;
    struct Faces {
        glm::vec3 first{0.0f};
        glm::vec3 sharpest{0.0f};  // the other face's normal that bends most from the first
        // Above any cosine, so the second face is recorded even when it is coplanar.
        float leastCos = 2.0f;
        int count = 0;
    };
    std::map<std::pair<std::uint32_t, std::uint32_t>, Faces> edges;
    // The cosine falls as the angle grows: for 20 degrees the limit is about 0.94, so a
    // right-angled fold (0) is kept and a flat quad's diagonal (1) is dropped.
    const float minCos = std::cos(glm::radians(minDegrees));
    for (std::size_t t = 0; t + 2 < data.indices.size(); t += 3) {
        const std::uint32_t v[3] = {corner[data.indices[t]], corner[data.indices[t + 1]], corner[data.indices[t + 2]]};
        const glm::vec3 cross =
            glm::cross(data.positions[v[1]] - data.positions[v[0]], data.positions[v[2]] - data.positions[v[0]]);
        // A triangle without area, perhaps collapsed by the welding, has no normal to normalize
        // and must not count as a face on its edges.
        if (glm::dot(cross, cross) <= 0.0f) continue;
        const glm::vec3 normal = glm::normalize(cross);
        for (int e = 0; e < 3; ++e) {
            // Neighbouring triangles usually run along their shared edge in opposite directions;
            // ordering the pair gives both the same key.
            const auto edge = std::minmax(v[e], v[(e + 1) % 3]);
            Faces& f = edges[{edge.first, edge.second}];
            if (f.count == 0) {
                f.first = normal;
            } else if (const float c = glm::dot(f.first, normal); c < f.leastCos) {
                f.leastCos = c;
                f.sharpest = normal;
            }
            ++f.count;
        }
    }
    std::vector<FeatureEdge> found;
    for (const auto& [edge, faces] : edges)
        if (faces.count == 1 || faces.leastCos < minCos)
            found.push_back({data.positions[edge.first], data.positions[edge.second], faces.first,
                             faces.count == 1 ? faces.first : faces.sharpest});
    return found;
}

MeshCache::~MeshCache() { clear(); }

void MeshCache::clear() {
    for (auto& e : entries_)
        if (e.mesh) release(*e.mesh);
    entries_.clear();
}

const GpuMesh* MeshCache::get(std::string_view kind, const mesh::PrimitiveParams& params) {
    const mesh::PrimitiveParams key = relevantParams(kind, params);
    for (auto& e : entries_)
        if (e.kind == kind && sameParams(e.params, key)) return e.mesh.get();

    Entry entry;
    entry.kind = std::string(kind);
    entry.params = key;
    mesh::PrimitiveParams build = params;  // the mesh module's defaults for what the kind ignores
    if (auto data = mesh::makePrimitive(kind, build); data && !data->indices.empty()) {
        entry.mesh = std::make_unique<GpuMesh>(upload(*data));
        entry.mesh->doubleSided = kind == "quad";
    } else {
        log::error("MeshRenderer: unknown mesh \"" + entry.kind + "\", nothing drawn");
    }
    // A failed build is stored with a null mesh, so the same request neither rebuilds nor logs
    // again.
    entries_.push_back(std::move(entry));
    // The mesh sits behind a unique_ptr, so this pointer survives growth of entries_ and holds
    // until clear().
    return entries_.back().mesh.get();
}

GpuMesh MeshCache::upload(const mesh::MeshData& data) {
    std::vector<Vertex> vertices(data.positions.size());
    glm::vec3 lo(1e30f);
    glm::vec3 hi(-1e30f);
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        vertices[i].position = data.positions[i];
        vertices[i].normal = i < data.normals.size() ? data.normals[i] : glm::vec3(0, 1, 0);
        vertices[i].uv = i < data.uvs.size() ? data.uvs[i] : glm::vec2(0.0f);
        lo = glm::min(lo, data.positions[i]);
        hi = glm::max(hi, data.positions[i]);
    }
    GpuMesh mesh;
    mesh.indexCount = static_cast<GLsizei>(data.indices.size());
    mesh.featureEdges = findFeatureEdges(data);
    if (!vertices.empty()) {
        mesh.boundsCentre = (lo + hi) * 0.5f;
        mesh.boundsHalfSize = (hi - lo) * 0.5f;
        for (const auto& p : data.positions)
            mesh.boundsRadius = std::max(mesh.boundsRadius, glm::length(p - mesh.boundsCentre));
    }
    glGenVertexArrays(1, &mesh.vao);
    glBindVertexArray(mesh.vao);
    glGenBuffers(1, &mesh.vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STATIC_DRAW);
    glGenBuffers(1, &mesh.indexBuffer);
    // The VAO records this binding, so it has to be made while the VAO is bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
                 data.indices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offsetof(Vertex, uv)));
    glBindVertexArray(0);
    return mesh;
}

void MeshCache::release(GpuMesh& mesh) {
    if (mesh.vao) glDeleteVertexArrays(1, &mesh.vao);
    if (mesh.vertexBuffer) glDeleteBuffers(1, &mesh.vertexBuffer);
    if (mesh.indexBuffer) glDeleteBuffers(1, &mesh.indexBuffer);
    // Zeroed handles make a second release do nothing.
    mesh = GpuMesh{};
}

}  // namespace engine::render
