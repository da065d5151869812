/*
 * Checks that a director drives bound objects along keyed tracks as world time passes. A track
 * picks an output by index and, with a path, a child below the object bound there. Tests may
 * rebind outputs before or during play; nothing moves until Play is called and the world is
 * stepped.
 */
#include <gtest/gtest.h>

#include "engine/anim/timeline.h"
#include "tests/support/test_world.h"

namespace {

using engine::TimelineTrack;
using P = TimelineTrack::Property;

struct Timeline : ::testing::Test {
    testing_support::TestWorld t;
    // Members are built in declaration order: the world, then the actor, which the arm needs as
    // its parent.
    engine::GameObject& actor = t.world.createObject("Actor");
    engine::GameObject& arm = t.world.createObject("Arm", &actor);
    engine::PlayableDirector& director = t.world.createObject("Director").addComponent<engine::PlayableDirector>();

    Timeline() {
        director.duration = 2.0f;
        director.outputs = {{"Player", &actor}};
        // Keys lie flat, each a time and then its values: position is (0,0,0) at 0 s and (2,0,4)
        // at 1 s, so (1,0,2) at 0.5 s.
        director.tracks = {
            {0, "", P::Position, {0, 0, 0, 0, 1, 2, 0, 4, 2, 2, 0, 4}},
            {0, "Arm", P::Rotation, {0, 0, 0, 0, 1, 0, 90, 0}},
            {0, "Arm", P::Active, {0, 1, 1.5f, 0}},
        };
    }
};

TEST_F(Timeline, BlendsKeysHoldsTheLastAndSwitchesActivationAtItsKey) {
    director.Play();
    t.seconds(0.5);
    glm::vec3 p = actor.transform().localPosition();
    EXPECT_NEAR(p.x, 1.0f, 0.05f);
    EXPECT_NEAR(p.z, 2.0f, 0.1f);
    EXPECT_NEAR(arm.transform().eulerAngles().y, 45.0f, 2.0f) << "a child track by path";
    EXPECT_TRUE(arm.activeSelf());
    t.seconds(1.2);
    EXPECT_FALSE(arm.activeSelf());
    t.seconds(1.0);
    EXPECT_FALSE(director.isPlaying()) << "stops at its duration";
    EXPECT_FLOAT_EQ(actor.transform().localPosition().x, 2.0f);
    EXPECT_FLOAT_EQ(director.time(), 2.0f);
}

TEST_F(Timeline, AnUnboundOutputOrBrokenTrackIsSkipped) {
    director.outputs = {{"Player", nullptr}};
    director.tracks.push_back({0, "", P::Scale, {0, 1, 1}});  // not a whole key
    director.Play();
    t.seconds(0.5);
    EXPECT_EQ(actor.transform().localPosition(), glm::vec3(0.0f));
    director.SetGenericBinding(0, &actor);
    director.SetGenericBinding(5, &actor);  // no such output: ignored
    // The director's time ran on while unbound, so this ends at 1.0 s, where x is 2, not at 0.5 s,
    // where it is 1.
    t.seconds(0.5);
    EXPECT_NEAR(actor.transform().localPosition().x, 2.0f, 0.05f);
}

}  // namespace
