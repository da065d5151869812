/*
 * Makes the course props known to content, each type with the fields that content can set and the
 * methods it can call by name.
 */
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
    // Content can preset both motion flags, but a funnel's catch overwrites them.
    registry.add<RotateAround>()
        .MINIGOLF_FIELD(RotateAround, target)
        .MINIGOLF_FIELD(RotateAround, applyRotatiionalForce)
        .MINIGOLF_FIELD(RotateAround, applyAttractionForce)
        .MINIGOLF_FIELD(RotateAround, degree)
        .MINIGOLF_FIELD(RotateAround, speed)
        .MINIGOLF_FIELD(RotateAround, attractionSpeed);
    // This target replaces the one set on RotateAround when the ball is caught.
    registry.add<CircularMotionManager>()
        .MINIGOLF_FIELD(CircularMotionManager, isCircular)
        .MINIGOLF_FIELD(CircularMotionManager, target);
    registry.add<RotateRing>().MINIGOLF_FIELD(RotateRing, rotation).MINIGOLF_FIELD(RotateRing, rotationSpeed);
    registry.add<WaterPartticlesHandler>()
        .MINIGOLF_FIELD(WaterPartticlesHandler, particlestoInstentiate)
        .MINIGOLF_FIELD(WaterPartticlesHandler, trans);
    registry.add<Celebration>()
        .MINIGOLF_FIELD(Celebration, bursts)
        .MINIGOLF_FIELD(Celebration, at)
        .MINIGOLF_FIELD(Celebration, lift)
        .MINIGOLF_METHOD(Celebration, Fire);
    // Has no fields: its event is static, and holders subscribe to it in code.
    registry.add<GroundMaterial>();
    // MaterialChange ignores its argument, so a call bound in content gives the stored level's
    // look whatever number it passes.
    registry.add<ChangeMaterail>()
        .MINIGOLF_FIELD(ChangeMaterail, Materials)
        .MINIGOLF_METHOD(ChangeMaterail, MaterialChange);
    // ThemeIndex gives 1 to 4 and indexes both material lists directly, so entry 0 is not used and
    // each list needs five entries.
    registry.add<ThemeManager>()
        .MINIGOLF_FIELD(ThemeManager, Water)
        .MINIGOLF_FIELD(ThemeManager, Sky)
        .MINIGOLF_FIELD(ThemeManager, waterMat)
        .MINIGOLF_FIELD(ThemeManager, skyMat);
    // The field is an int, so only whole time scales can be set.
    registry.add<TimeScaleHandler>().MINIGOLF_FIELD(TimeScaleHandler, timeScaleValue);
}
