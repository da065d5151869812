#pragma once
// Whether play runs on the course: true when a level starts and after every resume, false
// while a screen covers it (pause, fail, revive, skip, gift, level complete). The golf camera
// shows its drag hint, and the show-me offer waits, only while it holds. It lives below the
// golf rules and the screens so that both reach it; the golf code and the level flow call it
// GolfCamera::isStop.
#include "engine/core/per_world.h"

struct CoursePlay {
    static inline engine::PerWorld<bool> isStop{true};
};
