/*
 * Lists the golf components for the content registry, with the fields and methods it may reach on
 * each. registerGolfComponents is the single entry point: every add call opens one component and
 * the chained entries belong to it. Values that a component works out for itself while running,
 * such as shot counts or contact time, are left out of the lists. A field or method that is
 * renamed in its class has to be renamed here too, since the entries spell out the member.
 */
#include "game/golf/drag_hint.h"
#include "game/golf/golf_registry.h"

#include "engine/content/registry.h"
#include "engine/physics/physics_codecs.h"
#include "game/golf/camera_switch_trigger.h"
#include "game/golf/course_view.h"
#include "game/golf/flag_fade.h"
#include "game/golf/golf_ball.h"
#include "game/golf/golf_camera.h"
#include "game/golf/golf_game_manager.h"
#include "game/golf/golf_hole.h"
#include "game/golf/out_of_bounds_notice.h"
#include "game/golf/hole_preview.h"
#include "game/golf/sphere_manager.h"

namespace engine::content {

// Stands ahead of the function because a specialisation has to be declared before any code that
// would instantiate the template for ShadowMode.
template <>
struct EnumNames<MyApp::Golf::GolfBall::ShadowMode> {
    static constexpr std::pair<const char*, MyApp::Golf::GolfBall::ShadowMode> values[] = {
        {"ByTime", MyApp::Golf::GolfBall::ShadowMode::ByTime},
        {"ByDistance", MyApp::Golf::GolfBall::ShadowMode::ByDistance}};
};

}  // namespace engine::content

void registerGolfComponents(engine::content::ComponentRegistry& registry) {
    using MyApp::Golf::GolfBall;
    using MyApp::Golf::GolfGameManager;
    using MyApp::Golf::GolfHole;
    // ballState and ballEvent, which GolfGameManager polls, are not listed: they change with play
    // and are not settings.
    registry.add<GolfBall>()
        .MINIGOLF_FIELD(GolfBall, enable)
        .MINIGOLF_FIELD(GolfBall, minForceDistance)
        .MINIGOLF_FIELD(GolfBall, maxForceDistance)
        .MINIGOLF_FIELD(GolfBall, maxMovementDistance)
        .MINIGOLF_FIELD(GolfBall, potentialForceCoefficient)
        .MINIGOLF_FIELD(GolfBall, potentialForceSensitivity)
        .MINIGOLF_FIELD(GolfBall, forceMode)
        .MINIGOLF_FIELD(GolfBall, forceToStop)
        .MINIGOLF_FIELD(GolfBall, velocityThreshold)
        .MINIGOLF_FIELD(GolfBall, stopVelocityLerp)
        .MINIGOLF_FIELD(GolfBall, minPullPixels)
        .MINIGOLF_FIELD(GolfBall, sliderCanvas)
        .MINIGOLF_FIELD(GolfBall, slider)
        .MINIGOLF_FIELD(GolfBall, sliderFillAreaImage)
        .MINIGOLF_FIELD(GolfBall, solidColor)
        .MINIGOLF_FIELD(GolfBall, color1)
        .MINIGOLF_FIELD(GolfBall, color2)
        .MINIGOLF_FIELD(GolfBall, shadowEnable)
        .MINIGOLF_FIELD(GolfBall, shadowPrefab)
        .MINIGOLF_FIELD(GolfBall, shadowScale)
        .MINIGOLF_FIELD(GolfBall, shadowMode)
        .MINIGOLF_FIELD(GolfBall, shadowTTL)
        .MINIGOLF_FIELD(GolfBall, shadowInstantiateRate)
        .MINIGOLF_FIELD(GolfBall, shadowInstantiateDistance)
        .MINIGOLF_FIELD(GolfBall, _camera)
        .MINIGOLF_METHOD(GolfBall, ResetBall);
    // The limits, end events and delays are settings. The ball, levelConfig and holeObject are not
    // listed because Start looks them up, and it also sets the counts. Both halves of a revive are
    // reachable as methods: the OnRevive pair asks for the reward and the RewardComplete pair
    // gives the shots back.
    registry.add<GolfGameManager>()
        .MINIGOLF_FIELD(GolfGameManager, infiniteShoot)
        .MINIGOLF_FIELD(GolfGameManager, maxShoots)
        .MINIGOLF_FIELD(GolfGameManager, gameOverByBallIsInHoleEvent)
        .MINIGOLF_FIELD(GolfGameManager, gameOverByBallIsInHoleEventDelay)
        .MINIGOLF_FIELD(GolfGameManager, gameOverByShootsIsOverEvent)
        .MINIGOLF_FIELD(GolfGameManager, gameOverByShootsIsOverEventDelay)
        .MINIGOLF_FIELD(GolfGameManager, fallDownReturnDelay)
        .MINIGOLF_FIELD(GolfGameManager, restartWithoutMenuDelay)
        .MINIGOLF_METHOD(GolfGameManager, CallGameWin)
        .MINIGOLF_METHOD(GolfGameManager, OnRevive_FallDown)
        .MINIGOLF_METHOD(GolfGameManager, OnRevive_BallStopped)
        .MINIGOLF_METHOD(GolfGameManager, RewardComplete_FallDownRevive)
        .MINIGOLF_METHOD(GolfGameManager, RewardComplete_BallStoppedRevive);
    // radius is missing on purpose of the code in Start, which takes it from the SphereCollider,
    // so the size of the hole is set on the collider. ContactTime and vortexIntensity are running
    // values that the trigger handlers reset.
    registry.add<GolfHole>()
        .MINIGOLF_FIELD(GolfHole, enable)
        .MINIGOLF_FIELD(GolfHole, gravityEnable)
        .MINIGOLF_FIELD(GolfHole, gravityForce)
        .MINIGOLF_FIELD(GolfHole, sinkDepth)
        .MINIGOLF_FIELD(GolfHole, dropNudge)
        .MINIGOLF_FIELD(GolfHole, ballCapturedEvent)
        .MINIGOLF_FIELD(GolfHole, safeRadius)
        .MINIGOLF_FIELD(GolfHole, maxContactTime)
        .MINIGOLF_FIELD(GolfHole, convergenceCoefficient)
        .MINIGOLF_FIELD(GolfHole, vortexStrength);
    // player is not listed because Start finds it by the Ball tag. An offset given here holds only
    // while the scene has no CourseView, whose cameraOffset replaces it in Start. camVelocity is
    // left out as it is SmoothDamp's memory between frames.
    registry.add<GolfCamera>()
        .MINIGOLF_FIELD(GolfCamera, Tutorial)
        .MINIGOLF_FIELD(GolfCamera, offset)
        .MINIGOLF_FIELD(GolfCamera, camSpeed)
        .MINIGOLF_FIELD(GolfCamera, pathSpeed)
        .MINIGOLF_FIELD(GolfCamera, path)
        .MINIGOLF_METHOD(GolfCamera, SwitchTutorial)
        .MINIGOLF_METHOD(GolfCamera, OnMouseTouched);
    registry.add<FlagFade>()
        .MINIGOLF_FIELD(FlagFade, parts)
        .MINIGOLF_FIELD(FlagFade, fadedAlpha)
        .MINIGOLF_FIELD(FlagFade, fadeSeconds)
        .MINIGOLF_FIELD(FlagFade, margin)
        .MINIGOLF_FIELD(FlagFade, ballRadius);
    // This one field is what GolfCamera::Start copies into its own offset.
    registry.add<CourseView>().MINIGOLF_FIELD(CourseView, cameraOffset);
    registry.add<HolePreview>()
        .MINIGOLF_FIELD(HolePreview, holdSeconds)
        .MINIGOLF_FIELD(HolePreview, travelSeconds);
    // Written with its full namespace because the using declarations above cover only the ball,
    // the manager and the hole.
    registry.add<MyApp::Golf::DragHint>()
        .MINIGOLF_FIELD(MyApp::Golf::DragHint, ball)
        .MINIGOLF_FIELD(MyApp::Golf::DragHint, hand)
        .MINIGOLF_FIELD(MyApp::Golf::DragHint, below)
        .MINIGOLF_FIELD(MyApp::Golf::DragHint, pull)
        .MINIGOLF_FIELD(MyApp::Golf::DragHint, period)
        .MINIGOLF_FIELD(MyApp::Golf::DragHint, pulse)
        .MINIGOLF_FIELD(MyApp::Golf::DragHint, cup)
        .MINIGOLF_FIELD(MyApp::Golf::DragHint, caption)
        .MINIGOLF_FIELD(MyApp::Golf::DragHint, clearOfCup)
        .MINIGOLF_FIELD(MyApp::Golf::DragHint, coveredFromOrder)
        .MINIGOLF_FIELD(MyApp::Golf::DragHint, bottomClear);
    // Has a method but no fields here; the camera listens to this component's static event to
    // start or stop following.
    registry.add<CameraSwitchTrigger>().MINIGOLF_METHOD(CameraSwitchTrigger, ReEnableCollision);
    // The manager subscribes CallGameWin to this component's event, which makes it a second way to
    // win beside the hole.
    registry.add<SphereManager>().MINIGOLF_FIELD(SphereManager, count);
    // Adds more components to the same registry from a function of its own; without this call they
    // would not be registered here.
    registerShowMeComponents(registry);
    registry.add<OutOfBoundsNotice>()
        .MINIGOLF_FIELD(OutOfBoundsNotice, notice)
        .MINIGOLF_FIELD(OutOfBoundsNotice, showSeconds)
        .MINIGOLF_METHOD(OutOfBoundsNotice, Show);
}
