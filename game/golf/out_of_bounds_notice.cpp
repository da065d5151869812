/*
 * Shows the notice each time the ball leaves the course while this component is enabled, and hides
 * it after a set time.
 */
#include "game/golf/out_of_bounds_notice.h"

#include "game/golf/golf_game_manager.h"

void OutOfBoundsNotice::OnEnable() { MyApp::Golf::GolfGameManager::onBallLeftCourse.add(this, &OutOfBoundsNotice::Show); }
void OutOfBoundsNotice::OnDisable() { MyApp::Golf::GolfGameManager::onBallLeftCourse.remove(this, &OutOfBoundsNotice::Show); }

void OutOfBoundsNotice::Show() {
    engine::GameObject* shown = notice.get();
    if (!shown) return;
    shown->setActive(true);
    StartCoroutine(HideAfter(showSeconds, ++shows_));
}

engine::Routine OutOfBoundsNotice::HideAfter(float seconds, int showing) {
    co_await engine::WaitForSeconds(seconds);
    // With 1.5 s and exits at 0 s and 1 s, the first wait ends holding 1 against 2 and leaves the
    // notice up; the second hides it at 2.5 s.
    if (showing != shows_) co_return;
    if (engine::GameObject* shown = notice.get()) shown->setActive(false);
}
