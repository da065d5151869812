#include <gtest/gtest.h>

#include "engine/mesh/mesh_data.h"
#include "engine/render/edge_lines.h"
#include "engine/render/mesh_cache.h"

namespace {

// The edges the smoothing filters along: folds and borders, never the seams of a smooth surface.
TEST(FeatureEdges, FoldsAndBordersOfEachPrimitive) {
    struct Case {
        const char* kind;
        int segments;
        std::size_t edges;
    };
    for (const Case& c : {Case{"box", 0, 12}, Case{"quad", 0, 4}, Case{"sphere", 32, 0}, Case{"cylinder", 32, 64}}) {
        engine::mesh::PrimitiveParams params;
        if (c.segments) params.segments = c.segments;
        auto data = engine::mesh::makePrimitive(c.kind, params);
        ASSERT_TRUE(data) << c.kind;
        const auto edges = engine::render::findFeatureEdges(*data);
        EXPECT_EQ(edges.size(), c.edges) << c.kind;
        for (const auto& e : edges) EXPECT_NE(e.a, e.b) << c.kind;
    }
}

TEST(FeatureEdges, EachEdgeKnowsTheFacesEitherSide) {
    auto box = engine::mesh::makePrimitive("box");
    ASSERT_TRUE(box);
    for (const auto& e : engine::render::findFeatureEdges(*box)) {
        EXPECT_NEAR(glm::dot(e.normalA, e.normalB), 0.0f, 1e-5f) << "a box folds square";
        // The edge lies on both faces: each normal is square to the edge.
        EXPECT_NEAR(glm::dot(e.normalA, e.b - e.a), 0.0f, 1e-5f);
        EXPECT_NEAR(glm::dot(e.normalB, e.b - e.a), 0.0f, 1e-5f);
    }
}

}  // namespace

namespace {

TEST(EdgeLines, PiecesOfOneStraightLineJoinOthersStayApart) {
    using glm::vec3;
    std::vector<vec3> lines = {
        // A wall's top in three touching pieces, one given backwards, and one overlapping.
        vec3(0, 1, 0), vec3(2, 1, 0), vec3(4, 1, 0), vec3(2, 1, 0), vec3(3, 1, 0), vec3(6, 1, 0),
        // A parallel line beside it, and a gap further along the first line.
        vec3(0, 1, 0.5f), vec3(2, 1, 0.5f), vec3(7, 1, 0), vec3(8, 1, 0),
    };
    engine::render::joinCollinearLines(lines);
    ASSERT_EQ(lines.size(), 6u) << "three lines: the joined wall top, its neighbour, the piece past the gap";
    auto has = [&](vec3 a, vec3 b) {
        for (std::size_t i = 0; i + 1 < lines.size(); i += 2)
            if ((glm::distance(lines[i], a) < 1e-4f && glm::distance(lines[i + 1], b) < 1e-4f) ||
                (glm::distance(lines[i], b) < 1e-4f && glm::distance(lines[i + 1], a) < 1e-4f))
                return true;
        return false;
    };
    EXPECT_TRUE(has(vec3(0, 1, 0), vec3(6, 1, 0)));
    EXPECT_TRUE(has(vec3(0, 1, 0.5f), vec3(2, 1, 0.5f)));
    EXPECT_TRUE(has(vec3(7, 1, 0), vec3(8, 1, 0)));
}

}  // namespace
