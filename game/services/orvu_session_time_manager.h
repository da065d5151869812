#pragma once
// Play-time analytics: one cloud event per passed time mark since the app started.
#include <string>
#include <vector>

#include "engine/core/component.h"

class OrvuSessionTimeManager : public engine::Component {
    MINIGOLF_COMPONENT(OrvuSessionTimeManager)
public:
    enum class SessionTimeMethods { TimedRoutine = 0, EveryFrame = 1 };
    // The member names are the event names sent.
    enum class SessionThreshold {
        Session_2_Minutes = 0,
        Session_5_Minutes,
        Session_10_Minutes,
        Session_15_Minutes,
        Session_20_Minutes,
        Session_25_Minutes,
        Session_30_Minutes,
        Session_35_Minutes,
        Session_40_Minutes,
        Session_45_Minutes,
        Session_50_Plus
    };
    struct SessionThresholdProperity {
        int SessionThreshold = 0;  // minutes
        OrvuSessionTimeManager::SessionThreshold thresholdsState = OrvuSessionTimeManager::SessionThreshold::Session_2_Minutes;
        bool isDone = false;
    };

    SessionTimeMethods sessionTimeMethod = SessionTimeMethods::TimedRoutine;
    bool startSession = false;
    float sessionTime = 0.0f;     // seconds
    float sessionMinutes = 0.0f;
    float sessionSeconds = 0.0f;
    int maxSessionThreshold = 50;  // minutes
    std::vector<SessionThresholdProperity> sessionThresholds;
    int currentThresholdIndex = 0;

    void Awake() override;
    void Update() override;

    void setUpThresholds();
    void BeginSession();
    void CalculateSession();
    void SendAnalytics(const std::string& eventName);

    // The member name of a state; states past the last member have none (empty).
    static std::string StateName(SessionThreshold state);

private:
    engine::Routine AnalyzeSession();
};
