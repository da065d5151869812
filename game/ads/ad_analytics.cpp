// What the ad framework tells analytics: each format loaded or shown, a missing rewarded ad, and
// the revenue of each paid impression. Nothing is sent while no analytics manager exists.
#include "engine/core/log.h"
#include "game/ads/ad_controller.h"
#include "game/services/orvu_analysis_manager.h"

namespace {

const char* PrecisionName(sdk::ads::PrecisionType precision) {
    switch (precision) {
        case sdk::ads::PrecisionType::Estimated: return "Estimated";
        case sdk::ads::PrecisionType::PublisherProvided: return "PublisherProvided";
        case sdk::ads::PrecisionType::Precise: return "Precise";
        case sdk::ads::PrecisionType::Unknown: break;
    }
    return "Unknown";
}

}  // namespace

void AdController::ReportAd(const char* adType) const {
    if (OrvuAnalysisManager::Instance) OrvuAnalysisManager::Instance->AdAnalysis(adType);
}

void AdController::PaidEvent(const char* adString, const char* logLine,
                             const std::optional<sdk::ads::ResponseInfo>& info, const sdk::ads::AdValue& value) {
    if (OrvuAnalysisManager* analysis = OrvuAnalysisManager::Instance) {
        OrvuAnalysisManager::AdValue paid{value.valueMicros, value.currencyCode, PrecisionName(value.precision)};
        std::optional<OrvuAnalysisManager::ResponseInfo> response;
        if (info) response = OrvuAnalysisManager::ResponseInfo{info->mediationAdapterClassName};
        analysis->PaidAdAnalytics(adString, response ? &*response : nullptr, &paid);
    }
    engine::log::info(logLine);
}
