#include <gtest/gtest.h>

#include "engine/mesh/mesh_data.h"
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
