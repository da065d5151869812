#include "game/golf/props/props_registry.h"

#include "engine/anim/particle_system.h"
#include "engine/content/registry.h"
#include "game/golf/props/celebration.h"
#include "game/golf/props/change_materail.h"
#include "game/golf/props/ground_material.h"
#include "game/golf/props/funnel.h"
#include "game/golf/props/small_props.h"
#include "game/golf/props/theme_manager.h"

void registerCoursePropComponents(engine::content::ComponentRegistry& registry) {
    registry.add<RotateAround>()
        .field("target", &RotateAround::target)
        .field("applyRotatiionalForce", &RotateAround::applyRotatiionalForce)
        .field("applyAttractionForce", &RotateAround::applyAttractionForce)
        .field("degree", &RotateAround::degree)
        .field("speed", &RotateAround::speed)
        .field("attractionSpeed", &RotateAround::attractionSpeed);
    registry.add<CircularMotionManager>()
        .field("isCircular", &CircularMotionManager::isCircular)
        .field("target", &CircularMotionManager::target);
    registry.add<RotateRing>().field("rotation", &RotateRing::rotation).field("rotationSpeed", &RotateRing::rotationSpeed);
    registry.add<WaterPartticlesHandler>()
        .field("particlestoInstentiate", &WaterPartticlesHandler::particlestoInstentiate)
        .field("trans", &WaterPartticlesHandler::trans);
    registry.add<Celebration>()
        .field("bursts", &Celebration::bursts)
        .field("at", &Celebration::at)
        .field("lift", &Celebration::lift)
        .method("Fire", &Celebration::Fire);
    registry.add<GroundMaterial>();
    registry.add<ChangeMaterail>().field("Materials", &ChangeMaterail::Materials).method("MaterialChange", &ChangeMaterail::MaterialChange);
    registry.add<ThemeManager>()
        .field("Water", &ThemeManager::Water)
        .field("Sky", &ThemeManager::Sky)
        .field("waterMat", &ThemeManager::waterMat)
        .field("skyMat", &ThemeManager::skyMat);
    registry.add<TimeScaleHandler>().field("timeScaleValue", &TimeScaleHandler::timeScaleValue);
}
