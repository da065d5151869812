/*
 * Builds primitive meshes with makePrimitive and checks them as pure geometry, working from the
 * raw position and index arrays. expectWellFormed holds the rules common to the shapes. Closed
 * solids then go through directedEdges and signedVolume, while the quad, funnel and cup are tested
 * for the side they face. Throughout, t is the offset of a triangle's first index, not the
 * triangle's number, so loops advance it by three.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/constants.hpp>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/mesh/mesh_data.h"

namespace {

using engine::mesh::MeshData;
using engine::mesh::PrimitiveParams;

constexpr float kPi = glm::pi<float>();

// Vertices are duplicated along seams and flat-face borders; topology checks need them merged.
std::vector<int> weldedIds(const MeshData& m) {
    // -1 marks a vertex that has not been matched yet. Ids are handed out from 0 in order of first
    // appearance, so positions A, B, A become 0, 1, 0.
    std::vector<int> ids(m.positions.size(), -1);
    std::vector<glm::vec3> unique;
    for (std::size_t i = 0; i < m.positions.size(); ++i) {
        // A linear search over the distinct points so far makes the whole pass quadratic, which is
        // acceptable for meshes of test size.
        for (std::size_t u = 0; u < unique.size(); ++u)
            if (glm::length(unique[u] - m.positions[i]) < 1e-5f) {
                ids[i] = static_cast<int>(u);
                break;
            }
        if (ids[i] < 0) {
            ids[i] = static_cast<int>(unique.size());
            unique.push_back(m.positions[i]);
        }
    }
    return ids;
}

// Counts how often each edge is walked from one welded vertex to another, direction included.
// Triangle 0, 1, 2 adds (0,1), (1,2) and (2,0); a neighbour wound the same way walks the shared
// edge as (1,0), a separate key.
std::map<std::pair<int, int>, int> directedEdges(const MeshData& m) {
    auto ids = weldedIds(m);
    std::map<std::pair<int, int>, int> edges;
    for (std::size_t t = 0; t + 2 < m.indices.size(); t += 3)
        for (int k = 0; k < 3; ++k)
            ++edges[{ids[m.indices[t + k]], ids[m.indices[t + (k + 1) % 3]]}];
    return edges;
}

glm::vec3 corner(const MeshData& m, std::size_t t, int k) { return m.positions[m.indices[t + k]]; }
// Follows the right-hand rule, so corners running anticlockwise as seen by the viewer give a
// normal towards the viewer. A triangle without area has no direction to normalize, which is why
// expectWellFormed tests the cross product's length before calling this.
glm::vec3 faceNormal(const MeshData& m, std::size_t t) {
    return glm::normalize(glm::cross(corner(m, t, 1) - corner(m, t, 0), corner(m, t, 2) - corner(m, t, 0)));
}

// Adds up the signed tetrahedra between the origin and each triangle. Corners (1,0,0), (0,1,0),
// (0,0,1) contribute 1/6, and the reverse winding -1/6. For a closed surface the parts outside the
// solid cancel, so the origin need not lie inside it.
float signedVolume(const MeshData& m) {
    float v = 0.0f;
    for (std::size_t t = 0; t + 2 < m.indices.size(); t += 3)
        v += glm::dot(corner(m, t, 0), glm::cross(corner(m, t, 1), corner(m, t, 2))) / 6.0f;
    return v;
}

// Checks every primitive must pass: sizes, index range, unit box, unit normals, uvs, no slivers,
// and vertex normals on the same side as the winding says.
void expectWellFormed(const MeshData& m) {
    // These asserts come first because the loops below index normals, uvs and positions without
    // checking; a failure returns from this helper.
    ASSERT_FALSE(m.indices.empty());
    ASSERT_EQ(m.indices.size() % 3, 0u);
    ASSERT_EQ(m.normals.size(), m.positions.size());
    ASSERT_EQ(m.uvs.size(), m.positions.size());
    for (auto i : m.indices) ASSERT_LT(i, m.positions.size());
    // Starts inverted, so the first vertex replaces both bounds.
    glm::vec3 lo(1e9f), hi(-1e9f);
    for (std::size_t i = 0; i < m.positions.size(); ++i) {
        lo = glm::min(lo, m.positions[i]);
        hi = glm::max(hi, m.positions[i]);
        EXPECT_NEAR(glm::length(m.normals[i]), 1.0f, 1e-4f) << "vertex " << i;
        EXPECT_TRUE(m.uvs[i].x >= 0 && m.uvs[i].x <= 1 && m.uvs[i].y >= 0 && m.uvs[i].y <= 1) << "vertex " << i;
    }
    for (int a = 0; a < 3; ++a) {
        EXPECT_GE(lo[a], -0.5f - 1e-5f);
        EXPECT_LE(hi[a], 0.5f + 1e-5f);
    }
    // Reaching 0.5 on one of the four horizontal sides is enough. Height is left out because flat
    // shapes such as the quad cannot fill it.
    EXPECT_NEAR(std::max({-lo.x, -lo.z, hi.x, hi.z}), 0.5f, 1e-5f) << "fills the unit box horizontally";
    for (std::size_t t = 0; t < m.indices.size(); t += 3) {
        glm::vec3 n = glm::cross(corner(m, t, 1) - corner(m, t, 0), corner(m, t, 2) - corner(m, t, 0));
        // The cross product's length is twice the triangle's area.
        ASSERT_GT(glm::length(n), 1e-7f) << "degenerate triangle " << t / 3;
        // A dot product of 0.2 allows about 78 degrees between vertex and face normal, leaving
        // room for smooth shading on coarse curves.
        for (int k = 0; k < 3; ++k)
            EXPECT_GT(glm::dot(m.normals[m.indices[t + k]], faceNormal(m, t)), 0.2f) << "triangle " << t / 3;
    }
}

// Braced params are filled in order: segment count, a radius (ring tube, arc inner edge or hole),
// then the sweep in degrees. Empty braces keep the defaults.
struct SolidCase {
    const char* kind;
    PrimitiveParams params;
    float volume;  // of the exact shape; the tessellation loses up to ~6 % (torus)
};

class ClosedSolid : public ::testing::TestWithParam<SolidCase> {};

// Every edge is walked once in each direction: the surface is closed and consistently wound.
// A positive volume close to the exact one then shows the winding (and normals) face outwards.
TEST_P(ClosedSolid, IsClosedWoundOutwardsAndHasItsVolume) {
    const SolidCase& c = GetParam();
    auto mesh = engine::mesh::makePrimitive(c.kind, c.params);
    ASSERT_TRUE(mesh);
    expectWellFormed(*mesh);
    auto edges = directedEdges(*mesh);
    // With welded ids, a crack between faces shows as an edge without its reverse, and a flipped
    // triangle as an edge counted twice.
    for (auto& [edge, count] : edges) {
        EXPECT_EQ(count, 1) << "edge walked twice the same way";
        auto reverse = edges.find({edge.second, edge.first});
        EXPECT_TRUE(reverse != edges.end() && reverse->second == 1) << "open or inconsistent edge";
    }
    float volume = signedVolume(*mesh);
    EXPECT_GT(volume, 0.0f);
    // The tolerance scales with the shape: 0.07 for the box, but only about 0.0055 for the thin
    // ring of volume 0.079.
    EXPECT_NEAR(volume, c.volume, c.volume * 0.07f);
}

// Volumes follow from the unit box: radius 0.5 and height 1 give pi/4 for the cylinder, a third of
// that for the cone and pi/6 for the sphere. The index is appended to the test name because kinds
// such as "ring" occur more than once and names must be unique.
INSTANTIATE_TEST_SUITE_P(
    Primitives, ClosedSolid,
    ::testing::Values(SolidCase{"box", {}, 1.0f}, SolidCase{"sphere", {}, kPi / 6.0f},
                      SolidCase{"cylinder", {}, kPi / 4.0f}, SolidCase{"cone", {}, kPi / 12.0f},
                      SolidCase{"ramp", {}, 0.5f},
                      // torus: 2 pi^2 R r^2 with R = 0.5 - r (the default tube closes the hole)
                      SolidCase{"ring", {24, 0.2f, 0}, 2 * kPi * kPi * 0.3f * 0.04f},
                      SolidCase{"ring", {32, 0.1f, 0}, 2 * kPi * kPi * 0.4f * 0.01f},
                      // annular sector: sweep / 2 * (R^2 - r^2) * height
                      SolidCase{"arc", {}, kPi / 4 * (0.25f - 0.0625f)},
                      SolidCase{"arc", {24, 0.0f, 180.0f}, kPi / 2 * 0.25f},
                      SolidCase{"arc", {48, 0.4f, 360.0f}, kPi * (0.25f - 0.16f)},
                      // a cube less the cylinder of its hole; 20 segments round up to 24
                      SolidCase{"holed_box", {32, 0.27f, 0}, 1.0f - kPi * 0.27f * 0.27f},
                      SolidCase{"holed_box", {20, 0.4f, 0}, 1.0f - kPi * 0.16f}),
    [](const auto& info) { return std::string(info.param.kind) + std::to_string(info.index); });

// Open surfaces have border edges with no reverse partner, so only repeated edges are rejected
// here, not missing ones.
TEST(OpenSurfaces, FaceTheirPlayingSideWithConsistentWinding) {
    auto quad = engine::mesh::makePrimitive("quad");
    auto funnel = engine::mesh::makePrimitive("funnel", {24, 0.1f, 0});
    ASSERT_TRUE(quad && funnel);
    for (const MeshData* m : {&*quad, &*funnel}) {
        expectWellFormed(*m);
        for (auto& [edge, count] : directedEdges(*m)) EXPECT_EQ(count, 1);
    }
    for (std::size_t t = 0; t < quad->indices.size(); t += 3)
        EXPECT_NEAR(faceNormal(*quad, t).y, 1.0f, 1e-6f);
    // Starts above anything the unit box can contain, so the first corner replaces it.
    float lowest = 1.0f;
    for (std::size_t t = 0; t < funnel->indices.size(); t += 3) {
        glm::vec3 n = faceNormal(*funnel, t);
        // With the axis at x = z = 0, a negative horizontal dot product means the normal points
        // inwards: centroid x 0.3 and normal x -0.5 give -0.15.
        glm::vec3 centroid = (corner(*funnel, t, 0) + corner(*funnel, t, 1) + corner(*funnel, t, 2)) / 3.0f;
        EXPECT_GT(n.y, 0.0f) << "faces up, into the bowl";
        EXPECT_LT(glm::dot(glm::vec2(n.x, n.z), glm::vec2(centroid.x, centroid.z)), 0.0f) << "faces the axis";
        for (int k = 0; k < 3; ++k) lowest = std::min(lowest, corner(*funnel, t, k).y);
    }
    EXPECT_FLOAT_EQ(lowest, -0.5f);
}

// The green round a cup: its top is the square less the hole, with no vertex on the square's
// edges but the corners, so the grid of the green around it meets it edge to edge.
TEST(HoledBox, TopIsTheSquareLessTheHoleAndItsEdgesCarryOnlyTheCorners) {
    const float radius = 0.36f;
    auto mesh = engine::mesh::makePrimitive("holed_box", {32, radius, 0});
    ASSERT_TRUE(mesh);
    float topArea = 0.0f;
    for (std::size_t t = 0; t < mesh->indices.size(); t += 3) {
        glm::vec3 a = corner(*mesh, t, 0), b = corner(*mesh, t, 1), c = corner(*mesh, t, 2);
        // Keeps only triangles lying wholly at the top; a side face that reaches down has a corner
        // below 0.49.
        if (a.y < 0.49f || b.y < 0.49f || c.y < 0.49f) continue;
        glm::vec3 n = glm::cross(b - a, c - a);
        EXPECT_GT(n.y, 0.0f) << "the top faces up";
        topArea += glm::length(n) / 2.0f;
        for (const glm::vec3& p : {a, b, c}) {
            // One coordinate at 0.5 in size puts the point on an edge, both make it a corner. A
            // point at x 0.5, z 0.2 would therefore fail.
            bool onEdge = std::abs(std::abs(p.x) - 0.5f) < 1e-5f || std::abs(std::abs(p.z) - 0.5f) < 1e-5f;
            bool isCorner = std::abs(std::abs(p.x) - 0.5f) < 1e-5f && std::abs(std::abs(p.z) - 0.5f) < 1e-5f;
            if (onEdge) {
                EXPECT_TRUE(isCorner) << p.x << " " << p.z;
            }
        }
    }
    // The expected area is about 0.593. The slack covers the hole being a polygon: 32 sides
    // inscribed in the circle enclose only about 0.003 less than the circle.
    EXPECT_NEAR(topArea, 1.0f - kPi * radius * radius, 0.01f);
}

TEST(Cup, IsAnOpenCupFacingItsInside) {
    auto cup = engine::mesh::makePrimitive("cup", {32, 0, 0});
    ASSERT_TRUE(cup);
    expectWellFormed(*cup);
    int bottom = 0;
    for (std::size_t t = 0; t < cup->indices.size(); t += 3) {
        glm::vec3 n = faceNormal(*cup, t);
        glm::vec3 centroid = (corner(*cup, t, 0) + corner(*cup, t, 1) + corner(*cup, t, 2)) / 3.0f;
        // Near-vertical normals pick out the bottom; the remaining triangles are treated as wall.
        if (std::abs(n.y) > 0.99f) {
            EXPECT_GT(n.y, 0.0f) << "the bottom faces up, into the cup";
            EXPECT_NEAR(centroid.y, -0.5f, 1e-5f);
            ++bottom;
        } else {
            EXPECT_LT(glm::dot(glm::vec2(n.x, n.z), glm::vec2(centroid.x, centroid.z)), 0.0f) << "the wall faces the axis";
        }
    }
    // One bottom triangle per requested segment; a second, downward layer would already have
    // failed the facing check.
    EXPECT_EQ(bottom, 32);
}

TEST(PrimitiveKinds, KnownKindsBuildAndOthersDoNot) {
    // Built with default params, so every kind listed must work without any being given.
    for (const char* kind : {"box", "sphere", "cylinder", "cone", "ramp", "ring", "arc", "funnel", "quad", "holed_box",
                             "cup"}) {
        EXPECT_TRUE(engine::mesh::isPrimitiveKind(kind)) << kind;
        EXPECT_TRUE(engine::mesh::makePrimitive(kind)) << kind;
    }
    // An unknown kind gives an empty result that tests false.
    EXPECT_FALSE(engine::mesh::isPrimitiveKind("teapot"));
    EXPECT_FALSE(engine::mesh::makePrimitive("teapot"));
    // Absurd tessellation requests are clamped rather than producing nothing or millions of faces.
    auto coarse = engine::mesh::makePrimitive("sphere", {-5, 0.25f, 90.0f});
    // A million segments must still end below 2000 vertices, while the sphere asked for with -5
    // must come out as a valid mesh.
    auto fine = engine::mesh::makePrimitive("cylinder", {1000000, 0.25f, 90.0f});
    ASSERT_TRUE(coarse && fine);
    expectWellFormed(*coarse);
    EXPECT_LT(fine->positions.size(), 2000u);
}

}  // namespace
