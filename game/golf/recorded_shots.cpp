/*
 * Finds a course's recorded shots by its name, through one shared instance.
 */
#include "game/golf/recorded_shots.h"

namespace MyApp::Golf {

void RecordedShots::Awake() { instance = this; }

void RecordedShots::OnDestroy() {
    // A newer instance may have taken over already, and must not be cleared.
    if (instance == this) instance = nullptr;
}

const std::vector<RecordedShot>* RecordedShots::For(const std::string& course) const {
    for (const RecordedCourse& recorded : courses)
        if (recorded.course == course && !recorded.shots.empty()) return &recorded.shots;
    return nullptr;
}

}  // namespace MyApp::Golf
