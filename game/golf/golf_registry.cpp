#include "game/golf/golf_registry.h"

#include "engine/content/registry.h"
#include "engine/physics/physics_codecs.h"
#include "game/golf/camera_switch_trigger.h"
#include "game/golf/golf_ball.h"
#include "game/golf/golf_camera.h"
#include "game/golf/golf_game_manager.h"
#include "game/golf/golf_hole.h"
#include "game/golf/out_of_bounds_notice.h"
#include "game/golf/sphere_manager.h"

namespace engine::content {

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
    registry.add<GolfBall>()
        .field("enable", &GolfBall::enable)
        .field("minForceDistance", &GolfBall::minForceDistance)
        .field("maxForceDistance", &GolfBall::maxForceDistance)
        .field("maxMovementDistance", &GolfBall::maxMovementDistance)
        .field("potentialForceCoefficient", &GolfBall::potentialForceCoefficient)
        .field("potentialForceSensitivity", &GolfBall::potentialForceSensitivity)
        .field("forceMode", &GolfBall::forceMode)
        .field("forceToStop", &GolfBall::forceToStop)
        .field("velocityThreshold", &GolfBall::velocityThreshold)
        .field("stopVelocityLerp", &GolfBall::stopVelocityLerp)
        .field("sliderCanvas", &GolfBall::sliderCanvas)
        .field("slider", &GolfBall::slider)
        .field("sliderFillAreaImage", &GolfBall::sliderFillAreaImage)
        .field("solidColor", &GolfBall::solidColor)
        .field("color1", &GolfBall::color1)
        .field("color2", &GolfBall::color2)
        .field("shadowEnable", &GolfBall::shadowEnable)
        .field("shadowPrefab", &GolfBall::shadowPrefab)
        .field("shadowScale", &GolfBall::shadowScale)
        .field("shadowMode", &GolfBall::shadowMode)
        .field("shadowTTL", &GolfBall::shadowTTL)
        .field("shadowInstantiateRate", &GolfBall::shadowInstantiateRate)
        .field("shadowInstantiateDistance", &GolfBall::shadowInstantiateDistance)
        .field("_camera", &GolfBall::_camera)
        .method("ResetBall", &GolfBall::ResetBall);
    registry.add<GolfGameManager>()
        .field("infiniteShoot", &GolfGameManager::infiniteShoot)
        .field("maxShoots", &GolfGameManager::maxShoots)
        .field("gameOverByBallIsInHoleEvent", &GolfGameManager::gameOverByBallIsInHoleEvent)
        .field("gameOverByBallIsInHoleEventDelay", &GolfGameManager::gameOverByBallIsInHoleEventDelay)
        .field("gameOverByShootsIsOverEvent", &GolfGameManager::gameOverByShootsIsOverEvent)
        .field("gameOverByShootsIsOverEventDelay", &GolfGameManager::gameOverByShootsIsOverEventDelay)
        .field("fallDownReturnDelay", &GolfGameManager::fallDownReturnDelay)
        .field("restartWithoutMenuDelay", &GolfGameManager::restartWithoutMenuDelay)
        .method("CallGameWin", &GolfGameManager::CallGameWin)
        .method("OnRevive_FallDown", &GolfGameManager::OnRevive_FallDown)
        .method("OnRevive_BallStopped", &GolfGameManager::OnRevive_BallStopped)
        .method("RewardComplete_FallDownRevive", &GolfGameManager::RewardComplete_FallDownRevive)
        .method("RewardComplete_BallStoppedRevive", &GolfGameManager::RewardComplete_BallStoppedRevive);
    registry.add<GolfHole>()
        .field("enable", &GolfHole::enable)
        .field("gravityEnable", &GolfHole::gravityEnable)
        .field("gravityForce", &GolfHole::gravityForce)
        .field("safeRadius", &GolfHole::safeRadius)
        .field("maxContactTime", &GolfHole::maxContactTime)
        .field("convergenceCoefficient", &GolfHole::convergenceCoefficient)
        .field("vortexStrength", &GolfHole::vortexStrength);
    registry.add<GolfCamera>()
        .field("Tutorial", &GolfCamera::Tutorial)
        .field("offset", &GolfCamera::offset)
        .field("camSpeed", &GolfCamera::camSpeed)
        .field("pathSpeed", &GolfCamera::pathSpeed)
        .field("path", &GolfCamera::path)
        .method("SwitchTutorial", &GolfCamera::SwitchTutorial)
        .method("OnMouseTouched", &GolfCamera::OnMouseTouched);
    registry.add<CameraSwitchTrigger>().method("ReEnableCollision", &CameraSwitchTrigger::ReEnableCollision);
    registry.add<SphereManager>().field("count", &SphereManager::count);
    registry.add<OutOfBoundsNotice>()
        .field("notice", &OutOfBoundsNotice::notice)
        .field("showSeconds", &OutOfBoundsNotice::showSeconds)
        .method("Show", &OutOfBoundsNotice::Show);
}
