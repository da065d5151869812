/*
 * Checks when trigger contacts are reported, to whom and in what order. A logging component writes
 * each callback as a line of text into one shared journal, and the tests compare that journal with
 * what should have happened after a number of steps. The journal outlives a single test, so the
 * fixture empties it before each one, and tests clear it again between phases.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "tests/engine/physics/physics_scene.h"

namespace {

using physics_test::PhysicsScene;

std::vector<std::string> journal;

// Each line reads owner, event, other: the hole's log of a ball coming in is "Hole Enter Ball".
// Put on both objects, it shows what each side was told.
class ContactLog : public engine::Component {
    MINIGOLF_COMPONENT(ContactLog)
public:
    void OnTriggerEnter(engine::Collider& other) override { note("Enter", other); }
    void OnTriggerStay(engine::Collider& other) override { note("Stay", other); }
    void OnTriggerExit(engine::Collider& other) override { note("Exit", other); }

private:
    void note(const char* what, engine::Collider& other) {
        journal.push_back(gameObject().name() + " " + what + " " + other.gameObject().name());
    }
};

int count(const std::string& line) { return static_cast<int>(std::count(journal.begin(), journal.end(), line)); }
// Gives journal.size() when the line is missing, so an order check proves something only together
// with a count.
std::size_t first(const std::string& line) {
    return static_cast<std::size_t>(std::find(journal.begin(), journal.end(), line) - journal.begin());
}
std::size_t last(const std::string& line) {
    auto it = std::find(journal.rbegin(), journal.rend(), line);
    // Turns the reverse iterator into a forward index: with 5 entries and the match at index 3,
    // rend() - it is 4, less 1 is 3.
    return it == journal.rend() ? journal.size() : static_cast<std::size_t>(journal.rend() - it - 1);
}

struct Triggers : ::testing::Test {
    PhysicsScene s;
    void SetUp() override {
        journal.clear();
        s.physics.setGravity({0, -98.1f, 0});
    }
};

TEST_F(Triggers, FloorUnderTheHoleNeverCountsButARollingBallDoes) {
    engine::PhysicsMaterial green;
    engine::PhysicsMaterial::named("green", green);
    s.box("Floor", {0, -0.5f, 0}, {20, 1, 4}, green);
    auto& hole = s.trigger("Hole", {0, 0, 0}, 0.5f);  // half sunk into the floor
    hole.addComponent<ContactLog>();
    s.frames(10);
    // The streamed text is evaluated only if the check fails, so front() is never called on an
    // empty journal.
    EXPECT_TRUE(journal.empty()) << journal.front();

    auto& ball = s.ball("Ball", {-3, 0.2135f, 0});
    ball.addComponent<ContactLog>();
    // At 12 units/s the ball moves 0.24 per step and overlaps the hole for about 1.36 along its
    // path, which leaves room for several Stay steps between Enter and Exit.
    PhysicsScene::body(ball).setVelocity({12, 0, 0});
    s.frames(150);
    ASSERT_GT(ball.transform().position().x, 1.0f) << "the ball rolled through the hole";

    for (auto* who : {"Hole", "Ball"}) {
        std::string other = std::string(who) == "Hole" ? "Ball" : "Hole";
        std::string prefix = std::string(who) + " ";
        EXPECT_EQ(count(prefix + "Enter " + other), 1) << who;
        EXPECT_EQ(count(prefix + "Exit " + other), 1) << who;
        EXPECT_GE(count(prefix + "Stay " + other), 2) << who;
        EXPECT_LT(first(prefix + "Enter " + other), first(prefix + "Stay " + other));
        // The last Stay before the first Exit, with the first Enter before the first Stay, means
        // no Stay falls outside the contact.
        EXPECT_LT(last(prefix + "Stay " + other), first(prefix + "Exit " + other));
    }
    for (const auto& line : journal) EXPECT_EQ(line.find("Floor"), std::string::npos) << line;
}

TEST_F(Triggers, NearMissesWithOverlappingBoundsAreNotContact) {
    s.physics.setGravity({0, 0, 0});
    auto& sphere = s.trigger("Sphere", {0, 0, 0}, 0.5f);
    sphere.addComponent<ContactLog>();
    auto& box = s.t.world.createObject("Box");
    box.transform().setPosition({5, 0, 0});
    auto& boxShape = box.addComponent<engine::BoxCollider>();
    boxShape.isTrigger = true;
    box.addComponent<ContactLog>();
    // Corner to corner with the sphere (bounds overlap, 0.06 apart), and 0.01 off the box's
    // face, closer than Bullet's contact threshold.
    auto& a = s.ball("A", {0.55f, 0.55f, 0});
    auto& b = s.ball("B", {5.5f + 0.2135f + 0.01f, 0, 0});
    // Kinematic bodies stay exactly where they are put, so the tiny gaps are not disturbed by the
    // simulation.
    PhysicsScene::body(a).isKinematic = true;
    PhysicsScene::body(b).isKinematic = true;
    s.frames(5);
    EXPECT_TRUE(journal.empty()) << journal.front();

    // Now 0.45 * sqrt(2) = 0.636 from the sphere's centre, less than the radii's sum of 0.7135; at
    // 0.55 it was 0.778. B goes from a gap of 0.01 to an overlap of 0.01.
    a.transform().setPosition({0.45f, 0.45f, 0});
    b.transform().setPosition({5.5f + 0.2135f - 0.01f, 0, 0});
    s.frames(1);
    // The whole journal is compared, so the first step of contact must give Enter without a Stay
    // beside it.
    EXPECT_EQ(journal, (std::vector<std::string>{"Sphere Enter A", "Box Enter B"}));
}

TEST_F(Triggers, ContactEndsWhenAColliderIsDisabledOrDestroyed) {
    s.physics.setGravity({0, 0, 0});
    auto& hole = s.trigger("Hole", {0, 0, 0}, 0.5f);
    hole.addComponent<ContactLog>();
    auto& ball = s.ball("Ball", {0.1f, 0, 0});
    ball.addComponent<ContactLog>();
    s.frames(1);
    EXPECT_EQ(count("Hole Enter Ball"), 1);
    EXPECT_EQ(count("Ball Enter Hole"), 1);

    // Disabled: both sides hear of it at once.
    journal.clear();
    ball.getComponent<engine::SphereCollider>()->setEnabled(false);
    // Checked before any frame is run: the Exit calls come from within setEnabled() itself, and
    // the frames after it must not repeat them.
    EXPECT_EQ(journal, (std::vector<std::string>{"Hole Exit Ball", "Ball Exit Hole"}));
    journal.clear();
    s.frames(2);
    EXPECT_TRUE(journal.empty());
    ball.getComponent<engine::SphereCollider>()->setEnabled(true);
    // Contact starts over after re-enabling, with a new Enter although the ball never moved.
    s.frames(1);
    EXPECT_EQ(count("Hole Enter Ball"), 1);

    // Destroyed: only the survivor is told.
    journal.clear();
    s.t.world.destroy(ball);
    s.frames(1);
    // The hole must get its Exit even though the other collider is going away, or it would go on
    // believing the ball is inside.
    EXPECT_EQ(count("Hole Exit Ball"), 1);
    EXPECT_EQ(count("Ball Exit Hole"), 0);
    journal.clear();
    s.frames(3);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(s.physics.colliderCount(), 1u);
}

// The hole turns its own sphere into a trigger when it starts.
TEST_F(Triggers, ASolidTurnedIntoATriggerStopsBlockingAndStartsReporting) {
    s.physics.setGravity({0, 0, 0});
    auto& cup = s.t.world.createObject("Cup");
    cup.transform().setPosition({0, 0, 0});
    auto& sphere = cup.addComponent<engine::SphereCollider>();
    cup.addComponent<ContactLog>();
    auto& ball = s.ball("Ball", {-2, 0, 0});
    PhysicsScene::body(ball).setVelocity({2, 0, 0});
    s.frames(40);
    // Unhindered, 40 steps at 2 units/s would cover 1.6 and end at -0.4. The solid sphere stops
    // the ball's centre near -(0.5 + 0.2135) = -0.71, so -0.6 tells the two apart.
    EXPECT_LT(ball.transform().position().x, -0.6f) << "blocked by the solid sphere";
    EXPECT_TRUE(journal.empty());

    // A plain field changed after the collider has already been simulated, so the physics has to
    // notice it by itself.
    sphere.isTrigger = true;
    // The collision used up the first velocity, so the ball needs a new push.
    PhysicsScene::body(ball).setVelocity({2, 0, 0});
    s.frames(40);
    EXPECT_GT(ball.transform().position().x, 0.0f) << "passes through the trigger";
    EXPECT_EQ(count("Cup Enter Ball"), 1);
}

// A trigger carried by a body reports from where the body is after the step.
TEST_F(Triggers, ATriggerRidingOnABodyMovesWithIt) {
    s.physics.setGravity({0, 0, 0});
    // The odd start makes the steps end at -0.71 and then -0.69, clear on either side of -0.7, so
    // rounding cannot shift the contact by a step.
    auto& cart = s.ball("Cart", {-3.01f, 0, 0});
    auto& sensor = s.t.world.createObject("Sensor", &cart);
    sensor.transform().setLocalPosition({0.5f, 0, 0});  // a feeler ahead of the cart
    auto& zone = sensor.addComponent<engine::SphereCollider>();
    zone.isTrigger = true;
    zone.radius = 0.1f;
    sensor.addComponent<ContactLog>();
    s.box("Post", {0, 0, 0}, {0.2f, 1, 1});
    PhysicsScene::body(cart).setVelocity({1, 0, 0});
    // The feeler reaches the post's face (x = -0.1) past -0.7: the first step there ends at -0.69.
    int frames = 0;
    // Contact is expected after 116 steps; the cap ends the loop if it never comes.
    while (journal.empty() && frames < 200) {
        s.frames(1);
        ++frames;
    }
    ASSERT_FALSE(journal.empty());
    EXPECT_EQ(journal.front(), "Sensor Enter Post");
    // The tolerance is a quarter of the 0.02 moved per step. A trigger tested at its place before
    // the step would report one step late, at -0.67, and fail.
    EXPECT_NEAR(cart.transform().position().x, -0.69f, 0.005f);
}

}  // namespace
