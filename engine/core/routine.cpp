/*
 * Reads the clocks for the wait awaiter, giving zero when the promise has no Time attached.
 */
#include "engine/core/routine.h"

#include "engine/core/time.h"

namespace engine::detail {

double scaledNow(const Time* time) { return time ? time->time() : 0.0; }
double realNow(const Time* time) { return time ? time->unscaledTime() : 0.0; }
long long frameNow(const Time* time) { return time ? time->frameCount() : 0; }

}  // namespace engine::detail
