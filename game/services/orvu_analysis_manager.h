#pragma once
// Ad analytics: formats loaded and shown, paid impressions (summed per format on the cloud
// route and reported from 0.01 on) and the device model.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/content/content_event.h"
#include "engine/core/component.h"

class OrvuAnalysisManager : public engine::Component {
    MINIGOLF_COMPONENT(OrvuAnalysisManager)
public:
    enum class AnalyticsType { ENGINE = 0, CLOUD = 1, SOCIAL = 2, NONE = 3 };

    // What the ad network says about one paid impression.
    struct AdValue {
        std::int64_t valueMicros = 0;
        std::string currencyCode;
        std::string precision;  // the name of the precision value ("Precise", "Estimated", ...)
    };
    struct ResponseInfo {
        std::string mediationAdapterClassName;
    };
    // The ad controller's two switches that gate these reports.
    struct AdSwitches {
        bool enableAdsAnalysis = true;
        bool sendAdPaidEvents = true;
    };
    // Set while an ad controller exists: its switches. Null means there is no controller.
    static inline engine::PerWorld<std::function<AdSwitches()>> adControllerSwitches{nullptr};
    // The device facts for SendDevicModel; the ad framework's device settings feed them.
    static inline engine::PerWorld<std::string> deviceModel{"desktop"};
    static inline engine::PerWorld<bool> isLowEndDevice{false};
    static inline engine::PerWorld<std::string> appVersion{"0.1"};

    // The per-format sum at which the cloud route reports, in micros (0.01 currency units).
    static constexpr std::int64_t kReportAtMicros = 10000;

    static inline engine::PerWorld<OrvuAnalysisManager*> Instance{nullptr};

    AnalyticsType analyticsType = AnalyticsType::ENGINE;
    engine::content::ContentEvent OnCloudInitialized;
    bool sendAnalytics = true;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void AdAnalysis(const std::string& adType);
    // A missing response info or value (null) sends nothing while an ad controller exists.
    void PaidAdAnalytics(const std::string& adString, const ResponseInfo* info, const AdValue* data);
    void SendDevicModel();
    std::string getAdValue(const std::string& format) const;
    void setAdValue(const std::string& format, const std::string& value);

    static std::string RevenueKey(const std::string& format) { return "tROAS" + format; }

private:
    void InitCloudAnalytics();
    void SumAndReport(const std::string& adString, const ResponseInfo* info, const AdValue& data);
};
