/*
 * Checks the course props and on-screen helpers one at a time by adding the component under test
 * to a small world, pointing it at its targets and stepping frames. Some tests play a real shot
 * and let the physics raise the trigger events; others call OnTriggerEnter, Fire or Start directly
 * to control the exact moment. Level looks are tested in a bare world without a course, since they
 * depend only on the stored level and the renderers. Whether the camera follows is a static flag
 * on GolfCamera, which the switch, the funnel and a ball reset all affect.
 */
#include <gtest/gtest.h>

#include "engine/anim/particle_system.h"
#include "engine/core/log.h"
#include "engine/graphics/mesh_renderer.h"
#include "game/golf/camera_switch_trigger.h"
#include "game/golf/drag_hint.h"
#include "game/golf/flag_fade.h"
#include "game/golf/golf_camera.h"
#include "game/golf/props/celebration.h"
#include "game/golf/props/change_materail.h"
#include "game/golf/props/theme_manager.h"
#include "game/golf/props/funnel.h"
#include "game/golf/props/small_props.h"
#include "game/golf/sphere_manager.h"
#include "tests/game/golf/golf_fixture.h"

namespace {

using golf_test::GolfBall;
using golf_test::GolfGameManager;
using golf_test::GolfScene;
using golf_test::kBallRadius;

// As a trigger the sphere reports contacts without blocking, so the ball can roll on into it.
engine::SphereCollider& addTrigger(engine::GameObject& object, float radius) {
    auto& trigger = object.addComponent<engine::SphereCollider>();
    trigger.radius = radius;
    trigger.isTrigger = true;
    return trigger;
}

// Passes come at 0, 1.0 and 2.1 s. The second is ignored and the third counts, although it is only
// 1.1 s after the second: the two seconds run from the last accepted pass, and an ignored one does
// not extend them.
TEST(CameraSwitch, TwoPassesWithinTwoSecondsStopTheCameraOnceAndAResetResumesIt) {
    GolfScene scene;
    auto& camera = scene.camera->gameObject().addComponent<GolfCamera>();
    (void)camera;
    auto& gate = scene.t.world.createObject("Switch");
    auto& trigger = gate.addComponent<CameraSwitchTrigger>();
    int stops = 0;
    // The event carries whether the camera should follow, so only a false adds to the count.
    CameraSwitchTrigger::onTriggerStateChange.add(&stops, [&](bool follow) { stops += follow ? 0 : 1; });
    scene.t.frames(2);
    ASSERT_TRUE(GolfCamera::canFollow);

    // The gate has no collider of its own; the test hands it the ball's collider directly, which
    // fixes the time of each pass exactly.
    auto* ballCollider = scene.ball->_collider.get();
    trigger.OnTriggerEnter(*ballCollider);
    scene.t.seconds(1.0);
    trigger.OnTriggerEnter(*ballCollider);  // a second pass within 2 s is ignored
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(GolfCamera::canFollow);

    scene.t.seconds(1.1);
    trigger.OnTriggerEnter(*ballCollider);  // re-armed after 2 s
    EXPECT_EQ(stops, 2);

    scene.ball->ResetBall();
    EXPECT_TRUE(GolfCamera::canFollow) << "the next ball reset follows the ball again";
}

// The shot runs from z = 2 into the rim trigger, which begins at z = 9 - 2 = 7. The catcher there
// takes the ball over and leads it to the centre, where the smaller sphere declares the win. The
// cup is moved to z = 60 so that it plays no part.
TEST(Funnel, ACaughtBallStopsAnsweringSpiralsIntoTheTargetAndWinsOnce) {
    GolfScene scene({0, kBallRadius, 2}, {0, kBallRadius, 60});
    auto& w = scene.t.world;
    scene.camera->gameObject().addComponent<GolfCamera>();
    auto& spiral = scene.ball->gameObject().addComponent<RotateAround>();
    spiral.degree = 240.0f;
    spiral.speed = 1.2f;
    // A small collider at the ball's centre, with a tag of its own, so that the win sphere can
    // wait for the middle of the ball and not its outer skin.
    auto& middle = w.createObject("Ball Middle", &scene.ball->gameObject());
    middle.setTag("BallMid");
    middle.addComponent<engine::SphereCollider>().radius = 0.06f;

    auto& centre = w.createObject("Funnel Centre");
    centre.transform().setPosition({0, kBallRadius, 9});
    addTrigger(centre, 0.3f);
    auto& sphere = centre.addComponent<SphereManager>();
    auto& rim = w.createObject("Funnel Rim");
    rim.transform().setPosition({0, kBallRadius, 9});
    addTrigger(rim, 2.0f);
    auto& catcher = rim.addComponent<CircularMotionManager>();
    catcher.isCircular = true;
    catcher.target = &centre;
    int wins = 0;
    scene.manager->gameOverByBallIsInHoleEvent.addListener([&] { ++wins; });
    scene.t.frames(2);

    scene.putt(2.0f);
    for (int i = 0; i < 60 * 10 && !scene.manager->GameIsOver(); ++i) scene.t.frames(1);
    EXPECT_FALSE(scene.ball->enable) << "a caught ball no longer answers touches";
    EXPECT_FALSE(scene.ball->_rb->useGravity);
    EXPECT_FALSE(GolfCamera::canFollow);
    // The middle collider first touches the win sphere at 0.3 + 0.06 = 0.36 from the centre, while
    // the ball's own collider would touch at 0.3 + 0.2135 = 0.51. The limit of 0.4 tells the two
    // apart.
    EXPECT_LT(glm::distance(scene.ball->Position(), centre.transform().position()), 0.4f) << "inside the win sphere";
    EXPECT_EQ(sphere.count, 1);
    EXPECT_EQ(scene.manager->GameState(), GolfGameManager::State::BallIsInHole);
    EXPECT_EQ(wins, 1);

    // The middle collider entering the sphere again does not fire it again.
    sphere.OnTriggerEnter(*middle.getComponent<engine::SphereCollider>());
    EXPECT_EQ(sphere.count, 1);
    scene.t.seconds(1.0);
    EXPECT_EQ(wins, 1);
}

// The lake under the course, as in the gameplay scene: its surface at y = -8.
TEST(WaterSplash, ABallLeavingTheCourseSplashesWhereItMeetsTheLake) {
    GolfScene scene;
    auto& w = scene.t.world;
    auto& splashObject = w.createObject("Splash");
    auto& splash = splashObject.addComponent<engine::ParticleSystem>();
    auto& lake = w.createObject("Water");
    lake.transform().setPosition({0, -8, 40});
    lake.transform().setLocalScale({260, 4, 260});
    {
        engine::World::ConstructionScope scope(w);
        auto& box = lake.addComponent<engine::BoxCollider>();
        // The offset is scaled with the object: -0.5 times 4 moves the box down 2 units, so it
        // fills y from -12 to -8 and its top lies at the object's own height.
        box.center = {0, -0.5f, 0};
        box.isTrigger = true;
        auto& handler = lake.addComponent<WaterPartticlesHandler>();
        handler.particlestoInstentiate = &splash;
        // This object is moved to the point of impact, which is why the test reads the splash
        // position from it.
        handler.trans = &splashObject;
    }
    scene.t.frames(1);
    ASSERT_FALSE(splash.isPlaying());
    scene.drag(scene.ball->Position() + glm::vec3(3.0f, 0, 0));  // off the left side of the green
    for (int i = 0; i < 60 * 5 && !splash.isPlaying(); ++i) scene.t.frames(1);
    ASSERT_TRUE(splash.isPlaying());
    glm::vec3 at = splashObject.transform().position();
    EXPECT_LT(at.x, -5.0f) << "beyond the green's edge";
    // After falling 8 units the ball moves at about sqrt(2 * 98.1 * 8) = 40 units per second, or
    // 0.66 per frame, so contact may be noticed a little below the surface. The tolerance covers
    // about two such frames.
    EXPECT_NEAR(at.y, -8.0f, 1.5f) << "at the water's surface";
    EXPECT_EQ(scene.ball->ballState, GolfBall::BallState::Released) << "before the shot is judged out of bounds";
}

// Ground and theme are chosen by separate rules, so their numbers need not agree: level 60 takes
// ground g6 but water w3 and sky s3. Water and sky share one index. The cases sit at or near the
// points where the choice changes, such as 9 against 10 and 100 against 101.
TEST(LevelLooks, GroundWaterAndSkyFollowTheStoredLevelAtTheBandEdges) {
    testing_support::TestWorld t;
    auto& ground = t.world.createObject("Ground");
    auto& groundRenderer = ground.addComponent<engine::MeshRenderer>();
    auto& change = ground.addComponent<ChangeMaterail>();
    change.Materials = {"own", "g1", "g2", "g3", "g4", "g5", "g6", "g7"};
    auto& water = t.world.createObject("Water");
    auto& waterRenderer = water.addComponent<engine::MeshRenderer>();
    auto& sky = t.world.createObject("Sky");
    auto& skyRenderer = sky.addComponent<engine::MeshRenderer>();
    auto& theme = t.world.createObject("Theme").addComponent<ThemeManager>();
    theme.Water = &water;
    theme.Sky = &sky;
    theme.waterMat = {"w0", "w1", "w2", "w3", "w4"};
    theme.skyMat = {"s0", "s1", "s2", "s3", "s4"};

    struct Case {
        int level;
        const char* ground;
        const char* themed;  // water and sky index
    };
    const Case cases[] = {{9, "own", "0"},  {10, "g1", "1"}, {29, "g2", "2"}, {55, "g5", "1"}, {60, "g6", "3"},
                          {79, "g7", "2"},  {85, "g4", "4"}, {99, "g1", "1"}, {100, "g1", "1"}, {101, "own", "0"}};
    for (const auto& c : cases) {
        // Every case starts from the first materials. Otherwise level 101, which expects "own",
        // would begin with the g1 left behind by level 100.
        groundRenderer.setMaterial("own");
        waterRenderer.setMaterial("w0");
        skyRenderer.setMaterial("s0");
        GameConstants::SetLevelToPlay(c.level);
        change.MaterialChange(12345);  // the argument is ignored: the stored level decides
        // Called by hand because no frame is run here, and called again for each case so that the
        // newly stored level is read.
        theme.Start();
        EXPECT_EQ(groundRenderer.material(), c.ground) << "level " << c.level;
        EXPECT_EQ(waterRenderer.material(), std::string("w") + c.themed) << "level " << c.level;
        EXPECT_EQ(skyRenderer.material(), std::string("s") + c.themed) << "level " << c.level;
    }
}

}  // namespace

namespace {

using golf_test::GolfScene;

// The emitters hang under their own root, away from the hole, so finding the particles above the
// hole shows that Fire placed them there.
TEST(Celebration, FireBurstsEveryEmitterOverTheSpotItIsPointedAt) {
    GolfScene scene;
    auto& w = scene.t.world;
    auto& root = w.createObject("Celebration");
    auto& confetti = w.createObject("Confetti", &root).addComponent<engine::ParticleSystem>();
    auto& sparkles = w.createObject("Sparkles", &root).addComponent<engine::ParticleSystem>();
    confetti.burstCount = 30;
    sparkles.burstCount = 12;
    auto& celebration = root.addComponent<Celebration>();
    celebration.bursts = {&confetti, &sparkles};
    celebration.at = &scene.hole->gameObject();
    celebration.lift = 0.3f;
    scene.t.frames(2);
    EXPECT_FALSE(confetti.isAlive()) << "nothing before the win";

    celebration.Fire();
    const glm::vec3 spot = scene.hole->transform().position() + glm::vec3(0, 0.3f, 0);
    // Counted without stepping a frame: the whole burst exists as soon as Fire returns, and no
    // particle has moved yet, which is why the position check below can be so tight.
    EXPECT_EQ(confetti.particles().size(), 30u);
    EXPECT_EQ(sparkles.particles().size(), 12u);
    for (const auto& p : confetti.particles()) EXPECT_LT(glm::distance(p.position, spot), 1e-4f);

    // Fired again (a second win on a fresh hole), the burst starts over rather than piling up.
    scene.t.frames(3);
    // Only three frames have passed since the first burst. If its particles were kept, the count
    // would be 60.
    celebration.Fire();
    EXPECT_EQ(confetti.particles().size(), 30u);
}

// Follows the hand through one full period and records the extremes of its distance and size.
// Screen y grows downwards, so a positive offset means below the ball, and the hand should travel
// from 60 to 60 + 90 = 150 pixels.
TEST(DragHint, TheHandPulsesJustBelowTheBallOnScreen) {
    GolfScene scene;
    auto& w = scene.t.world;
    auto& hintRoot = w.createObject("Drag Hint");
    hintRoot.addComponent<engine::ui::Canvas>();
    auto& hand = w.createObject("Hand", &hintRoot);
    hand.transform().ensureRect().sizeDelta = {110, 110};
    auto& image = hand.addComponent<engine::ui::Image>();
    image.color.a = 0.9f;
    auto& hint = hintRoot.addComponent<MyApp::Golf::DragHint>();
    hint.ball = &scene.ball->gameObject();
    hint.hand = &hand;
    hint.below = 60.0f;
    hint.pull = 90.0f;
    hint.period = 1.6f;

    const glm::vec2 ballOnScreen = scene.screenOf(scene.ball->Position());
    // Each extreme starts far on the wrong side, so the first frame replaces it whatever its
    // value.
    float nearest = 1e9f;
    float farthest = -1e9f;
    float smallest = 1e9f;
    float largest = -1e9f;
    for (int frame = 0; frame < 96; ++frame) {  // one period at 60 frames per second
        scene.t.frames(1);
        const auto* rect = hand.transform().rect();
        const glm::vec2 offset = rect->anchoredPosition - ballOnScreen;
        EXPECT_NEAR(offset.x, 0.0f, 0.5f) << "straight below the ball";
        nearest = std::min(nearest, offset.y);
        farthest = std::max(farthest, offset.y);
        smallest = std::min(smallest, hand.transform().localScale().x);
        largest = std::max(largest, hand.transform().localScale().x);
        EXPECT_GT(image.color.a, 0.5f) << "always readable";
    }
    // The hand is sampled once a frame and may turn around between two samples, hence the two
    // pixels of tolerance.
    EXPECT_NEAR(nearest, 60.0f, 2.0f);
    EXPECT_NEAR(farthest, 150.0f, 2.0f) << "slides the pull distance away and back";
    EXPECT_LT(smallest, 0.95f);
    EXPECT_GT(largest, 1.05f) << "pulses";
}

// Where the cup lies below the ball on screen (a ball that ran past it), the hand pulls to a
// side and never covers the cup; any screen over the HUD hides the hint.
TEST(DragHint, TheHandKeepsClearOfTheCupAndHidesUnderAScreen) {
    GolfScene scene;
    auto& w = scene.t.world;
    auto& hintRoot = w.createObject("Drag Hint");
    hintRoot.addComponent<engine::ui::Canvas>().sortingOrder = 1;
    auto& hand = w.createObject("Hand", &hintRoot);
    hand.transform().ensureRect().sizeDelta = {150, 150};
    hand.addComponent<engine::ui::Image>();
    auto& cup = w.createObject("Cup");
    // Just behind the ball, towards the camera: below it on screen.
    cup.transform().setLocalPosition(scene.ball->Position() - glm::vec3(0, 0, 3));
    // The hint sits on the root and switches the hand, a child, on and off, so its own object
    // stays active while the hand is hidden.
    auto& hint = hintRoot.addComponent<MyApp::Golf::DragHint>();
    hint.ball = &scene.ball->gameObject();
    hint.hand = &hand;
    hint.cup = &cup;
    hint.clearOfCup = 120.0f;

    const glm::vec2 cupOnScreen = scene.screenOf(cup.transform().position());
    const glm::vec2 ballOnScreen = scene.screenOf(scene.ball->Position());
    // Without this the test could pass for the wrong reason: with the cup elsewhere on screen, a
    // hand pulling straight down would stay clear of it anyway.
    ASSERT_GT(cupOnScreen.y, ballOnScreen.y + 60.0f) << "the case needs the cup below the ball";
    for (int frame = 0; frame < 96; ++frame) {
        scene.t.frames(1);
        // The anchored position marks the pivot. With pivot y at 0 that is the hand's top edge, so
        // half of its 150 pixels is added to reach the centre; otherwise the position is taken as
        // the centre already.
        const auto* rect = hand.transform().rect();
        // The hand's centre, whichever way it pulls.
        glm::vec2 centre = rect->anchoredPosition + glm::vec2(0.0f, rect->pivot.y == 0.0f ? 75.0f : 0.0f);
        // Ten pixels less than the 120 asked of the hint, to leave room for small deviations along
        // the way.
        EXPECT_GT(glm::distance(centre, cupOnScreen), 110.0f) << "frame " << frame;
        EXPECT_LT(glm::distance(centre, ballOnScreen), 320.0f) << "still by the ball";
    }
    EXPECT_TRUE(hand.activeSelf());
    auto& screen = w.createObject("GamePlayShop");
    // Order 6 lies above the hint's 1, which is what makes this canvas a screen over the hint.
    // Destroying it is enough to bring the hand back; nothing is called on the hint.
    screen.addComponent<engine::ui::Canvas>().sortingOrder = 6;
    scene.t.frames(1);
    EXPECT_FALSE(hand.activeSelf()) << "under the ball shop";
    w.destroy(screen);
    scene.t.frames(2);
    EXPECT_TRUE(hand.activeSelf());
}

// The flag's pole fades while it stands between the camera and the ball, and comes back once
// the ball is clear of it; a pole beyond the ball never fades, even just beyond it, where its
// top leans into the view over the ball.
TEST(FlagFade, ThePoleFadesOnlyWhileItHidesTheBall) {
    GolfScene scene;
    auto& w = scene.t.world;
    const glm::vec3 ball = scene.ball->Position();
    auto& pole = w.createObject("Flag Pole");
    // The middle is placed 3.35 above the ball in every case, half of the 6.7 height, so the
    // pole's foot is level with the ball's centre.
    pole.transform().setLocalScale({0.08f, 6.7f, 0.08f});
    auto& look = pole.addComponent<engine::MeshRenderer>();
    auto& fade = pole.addComponent<FlagFade>();
    fade.parts = {&look};
    struct Case {
        glm::vec3 at;  // the pole's middle
        bool fades;
    };
    // The camera is 13 units behind the ball and 16 above it, so 4 units behind the ball the line
    // of sight is 16 * 4 / 13 = 4.9 up, within the pole's 6.7. The next two poles stand beyond the
    // ball, and the last is 5 units to the side of that line. The order matters: the second case
    // also proves that a faded pole comes back.
    for (const Case c : {Case{ball + glm::vec3(0, 3.35f, -4), true}, Case{ball + glm::vec3(0, 3.35f, 6), false},
                         Case{ball + glm::vec3(0, 3.35f, 1.2f), false}, Case{ball + glm::vec3(5, 3.35f, -4), false}}) {
        pole.transform().setLocalPosition(c.at);
        // Half a second lets the fade run to its end, since the alpha is compared with its final
        // value and not with one on the way.
        scene.t.frames(30);
        EXPECT_EQ(fade.InTheWay(), c.fades) << c.at.x << ", " << c.at.z;
        EXPECT_NEAR(look.tint.a, c.fades ? fade.fadedAlpha : 1.0f, 1e-4f);
    }
}

}  // namespace
