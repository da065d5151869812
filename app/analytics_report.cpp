/*
 * Gathers the upload queue's counts and the uploader's status into one JSON object. The game hands
 * out null for either part when uploading is not set up, and the answer is then just "uploading":
 * false.
 */
#include "app/analytics_report.h"

#include "app/game_app.h"

namespace app {

nlohmann::json describeAnalyticsUpload(GameApp& game) {
    sdk::cloud::AnalyticsQueue* queue = game.analyticsQueue();
    sdk::cloud::AnalyticsUploader* uploader = game.analyticsUploader();
    if (!queue || !uploader) return {{"uploading", false}};
    // Each side is read once into a copy; the two reads are separate, so their figures may be
    // moments apart.
    sdk::cloud::QueueCounts counts = queue->counts();
    sdk::cloud::UploadStatus status = uploader->status();
    return {{"uploading", true},
            {"url", uploader->settings().url},
            {"deviceId", queue->deviceId()},
            {"nextSeq", counts.nextSeq},
            {"queued", counts.queued},
            {"inFlight", counts.inFlight},
            {"dropped", counts.dropped},
            {"batchesStored", status.batchesStored},
            {"eventsStored", status.eventsStored},
            {"failures", status.failures},
            {"failuresInARow", status.failuresInARow},
            {"lastError", status.lastError}};
}

}  // namespace app
