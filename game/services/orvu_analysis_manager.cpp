/*
 * Decides whether an ad event is sent and which service gets it. AdAnalysis, SendDevicModel and
 * PaidAdAnalytics pass first through the ad controller's switches, if a controller has installed
 * them, and then through sendAnalytics. AdAnalysis and PaidAdAnalytics then pick a route by
 * analyticsType. On the cloud route a paid impression goes to SumAndReport, which keeps a running
 * sum per ad string in the preference store, sends it once it reaches kReportAtMicros and starts
 * again from zero.
 */
#include "game/services/orvu_analysis_manager.h"

#include "engine/core/log.h"
#include "engine/prefs/preference_store.h"
#include "game/progress/game_constants.h"
#include "game/services/revenue_text.h"
#include "sdk/cloud/analytics.h"

void OrvuAnalysisManager::Awake() { Instance = this; }

void OrvuAnalysisManager::OnDestroy() {
    // Another manager may have taken the slot in its own Awake, so the pointer is cleared only
    // while it still names this one.
    if (Instance == this) Instance = nullptr;
}

void OrvuAnalysisManager::Start() { InitCloudAnalytics(); }

void OrvuAnalysisManager::InitCloudAnalytics() {
    engine::log::info("Checking Dependencies");
    // The player's opt-out (sendAnalytics off in the content) is kept: start-up never turns it on.
    engine::log::info("Cloud analytics initialised");
    OnCloudInitialized.Invoke();
}

void OrvuAnalysisManager::AdAnalysis(const std::string& adType) {
    // With no controller the function is null and this gate is skipped, which leaves the decision
    // to sendAnalytics alone.
    if (adControllerSwitches && !adControllerSwitches().enableAdsAnalysis) return;
    if (!sendAnalytics) return;
    switch (analyticsType) {
        case AnalyticsType::ENGINE: sdk::cloud::sendEngineEvent("Ads_Analysis", {{appVersion, adType}}); break;
        case AnalyticsType::CLOUD: sdk::cloud::logCloudEvent("Ads_Analysis", {{"Ads", adType}}); break;
        case AnalyticsType::NONE: engine::log::info("No analytics sent"); break;
        case AnalyticsType::SOCIAL: break;
    }
}

void OrvuAnalysisManager::SendDevicModel() {
    if (adControllerSwitches && !adControllerSwitches().enableAdsAnalysis) return;
    if (!sendAnalytics) return;
    // analyticsType is not consulted here: the device model goes to the cloud service whichever
    // route is set.
    sdk::cloud::logCloudEvent("DeviceModel", {{"Name", deviceModel}, {"isLowEnd", isLowEndDevice ? "True" : "False"}});
}

void OrvuAnalysisManager::PaidAdAnalytics(const std::string& adString, const ResponseInfo* info, const AdValue* data) {
    if (adControllerSwitches) {
        // One call gives one copy of the switches, so both tests below see the same state.
        AdSwitches switches = adControllerSwitches();
        if (!info || !data || !switches.sendAdPaidEvents || !switches.enableAdsAnalysis) return;
    }
    // The null test on data is repeated because the block above runs only with a controller.
    // Without one, info may still be null here and the network is then sent as empty text.
    if (!sendAnalytics || !data) return;
    std::string network = info ? info->mediationAdapterClassName : std::string();
    switch (analyticsType) {
        case AnalyticsType::ENGINE:
            sdk::cloud::sendEngineEvent("paid_ad_impressions", {{"valueMicros", std::to_string(data->valueMicros)},
                                                                {"currency", data->currencyCode},
                                                                {"precision", data->precision},
                                                                {"network", network}});
            break;
        case AnalyticsType::NONE: engine::log::info("No analytics sent"); break;
        case AnalyticsType::CLOUD: SumAndReport(adString, info, *data); break;
        case AnalyticsType::SOCIAL: break;
    }
}

void OrvuAnalysisManager::SumAndReport(const std::string& adString, const ResponseInfo* info, const AdValue& data) {
    std::string stored = getAdValue(adString);
    auto sum = RevenueTextToMicros(stored);
    if (!sum) {
        engine::log::warning("Stored revenue \"" + stored + "\" for " + adString + " is unreadable; counting from 0");
        // Both paths below overwrite the stored text, so an unreadable entry is replaced by this
        // same call.
        sum = 0;
    }
    std::int64_t total = *sum + data.valueMicros;
    if (total < kReportAtMicros) {
        setAdValue(adString, RevenueMicrosToText(total));
        return;
    }
    // Parameters in this order: value, currency, precision, network.
    nlohmann::json parameters = nlohmann::json::object();
    // The sum stays in integers until this point; the division only shapes the reported number, so
    // its rounding does not build up.
    parameters["value"] = static_cast<double>(total) / 1e6;
    parameters["currency"] = data.currencyCode;
    parameters["precision"] = data.precision;
    parameters["network"] = info ? info->mediationAdapterClassName : std::string();
    sdk::cloud::logCloudEvent("paid_ad_impressions_new", parameters);
    setAdValue(adString, "0");
}

std::string OrvuAnalysisManager::getAdValue(const std::string& format) const {
    // The default "0" lets a format with no entry yet parse as zero instead of raising the
    // unreadable warning.
    return GameConstants::Store().getString(RevenueKey(format), "0");
}

void OrvuAnalysisManager::setAdValue(const std::string& format, const std::string& value) {
    GameConstants::Store().setString(RevenueKey(format), value);
}
