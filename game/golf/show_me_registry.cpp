// The "Show me" pieces as content sees them: the recorded shots, the ghost and the HUD control.
#include "engine/content/registry.h"
#include "game/golf/ghost_ball.h"
#include "game/golf/golf_registry.h"
#include "game/golf/recorded_shots.h"
#include "game/golf/show_me.h"

namespace engine::content {

// Lets content hold a shot as a record with the keys "angle" and "power". Renaming a key here
// breaks content that uses the old one.
template <>
struct FieldCodec<MyApp::Golf::RecordedShot> : RecordFieldCodec<MyApp::Golf::RecordedShot> {
    static const RecordCodec<MyApp::Golf::RecordedShot>& codec() {
        // Built on the first call and kept until the program ends, so the returned reference stays
        // valid.
        static const auto c = RecordCodec<MyApp::Golf::RecordedShot>()
                                  .member("angle", &MyApp::Golf::RecordedShot::angle)
                                  .member("power", &MyApp::Golf::RecordedShot::power);
        return c;
    }
};

// Builds on the shot codec above, because "shots" is a list of those records. Both specialisations
// have to stand before the code that first uses them, as C++ requires.
template <>
struct FieldCodec<MyApp::Golf::RecordedCourse> : RecordFieldCodec<MyApp::Golf::RecordedCourse> {
    static const RecordCodec<MyApp::Golf::RecordedCourse>& codec() {
        static const auto c = RecordCodec<MyApp::Golf::RecordedCourse>()
                                  .member("course", &MyApp::Golf::RecordedCourse::course)
                                  .member("shots", &MyApp::Golf::RecordedCourse::shots);
        return c;
    }
};

}  // namespace engine::content

void registerShowMeComponents(engine::content::ComponentRegistry& registry) {
    using MyApp::Golf::GhostBall;
    using MyApp::Golf::RecordedShots;
    using MyApp::Golf::ShowMe;
    // The courses list is made of RecordedCourse records, so this is where the two codecs come
    // into use.
    registry.add<RecordedShots>().MINIGOLF_FIELD(RecordedShots, courses);
    registry.add<GhostBall>()
        .MINIGOLF_FIELD(GhostBall, aimLine)
        .MINIGOLF_FIELD(GhostBall, aimSeconds)
        .MINIGOLF_FIELD(GhostBall, aimLineLength)
        .MINIGOLF_FIELD(GhostBall, holedSeconds)
        .MINIGOLF_FIELD(GhostBall, funnelSeconds)
        .MINIGOLF_FIELD(GhostBall, longestRollSeconds);
    // Only the click is bound for content; GaveReward and DropReward are reached from the ad
    // events that ShowMe subscribes to in code.
    registry.add<ShowMe>()
        .MINIGOLF_FIELD(ShowMe, button)
        .MINIGOLF_FIELD(ShowMe, ghost)
        .MINIGOLF_METHOD(ShowMe, ShowMeClicked);
}
