/*
 * Checks that a ball rolling over a mesh of many coplanar triangles behaves as if on one smooth
 * plane. The floor is generated as a grid, the ball is launched already rolling, and its height is
 * watched on every step, while distance and heading are judged at the end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/engine/physics/physics_scene.h"

namespace {

using physics_test::PhysicsScene;

// A flat floor of many small triangles, as a green built from one mesh.
void tiledFloor(engine::MeshCollider& mesh, int columns, int rows, float cell) {
    // Row by row and centred on the origin, so the vertex at row r and column c has index r *
    // (columns + 1) + c.
    for (int r = 0; r <= rows; ++r)
        for (int c = 0; c <= columns; ++c)
            mesh.vertices.push_back({(static_cast<float>(c) - columns / 2.0f) * cell, 0.0f,
                                     (static_cast<float>(r) - rows / 2.0f) * cell});
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            // The cell's corners: b is one column on from a, d one row on, e both. With 80
            // columns, row 1 and column 2 give a = 83, b = 84, d = 164, e = 165. Both splits below
            // wind their triangles so that the normals point up.
            int a = r * (columns + 1) + c, b = a + 1, d = a + columns + 1, e = d + 1;
            // Alternate the diagonals so the ball meets seams at every angle.
            if ((r + c) % 2 == 0) mesh.triangles.insert(mesh.triangles.end(), {a, d, e, a, e, b});
            else mesh.triangles.insert(mesh.triangles.end(), {a, d, b, b, d, e});
        }
}

struct SeamCase {
    bool floorFirst;     // which side of Bullet's contact the mesh lands on
    float headingDegrees;
};

class TriangleSeams : public ::testing::TestWithParam<SeamCase> {};

TEST_P(TriangleSeams, BallRollsAcrossThemWithoutHopping) {
    const SeamCase& c = GetParam();
    PhysicsScene s;
    s.physics.setGravity({0, -98.1f, 0});
    auto makeFloor = [&] {
        auto& floor = s.t.world.createObject("Floor");
        auto& mesh = floor.addComponent<engine::MeshCollider>();
        engine::PhysicsMaterial::named("green", mesh.material);
        tiledFloor(mesh, 80, 20, 0.5f);
    };
    // The floor is built either here or after the ball, never twice; creation order is what the
    // floorFirst cases vary.
    if (c.floorFirst) makeFloor();
    const float r = 0.2135f;
    auto& ball = s.ball("Ball", {-15, r, -3}, r);
    if (!c.floorFirst) makeFloor();
    auto& rb = PhysicsScene::body(ball);
    s.frames(10);
    const float heading = glm::radians(c.headingDegrees);
    const glm::vec3 dir(std::cos(heading), 0, std::sin(heading));
    rb.setVelocity(dir * 15.0f);
    // The spin that matches rolling without slipping, 15 / 0.2135 or about 70 rad/s, so the
    // surface of the ball is at rest where it touches the floor. Without it friction would first
    // have to spin the ball up and would cost speed unrelated to seams.
    rb.setAngularVelocity(glm::cross(glm::vec3(0, 1, 0), dir) * (15.0f / r));
    float highest = 0.0f;
    for (int i = 0; i < 200; ++i) {
        s.frames(1);
        // Tracked on every step because a hop is over long before the last frame.
        highest = std::max(highest, ball.transform().position().y);
    }
    glm::vec3 travel = ball.transform().position() - glm::vec3(-15, r, -3);
    EXPECT_GT(glm::length(travel), 18.0f) << "crossed many seams without losing speed to them";
    EXPECT_LT(highest - r, 2e-3f) << "hopped on a seam";
    // Rolling resistance brakes the spin as a whole: no drift towards a world axis.
    EXPECT_NEAR(glm::degrees(std::atan2(travel.z, travel.x)), c.headingDegrees, 0.5f);
}

// The start point is a grid corner. Heading 0 therefore follows the grid line z = -3 and heading
// 45 runs along the cells' diagonals, while 17 and 31 cut across seams at uneven places.
INSTANTIATE_TEST_SUITE_P(Headings, TriangleSeams,
                         ::testing::Values(SeamCase{true, 0.0f}, SeamCase{true, 17.0f}, SeamCase{false, 31.0f},
                                           SeamCase{false, 45.0f}));

}  // namespace
