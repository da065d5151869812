/*
 * Sends one cloud event for each play-time mark as it is passed. Awake fills the list of marks
 * before it begins the session, and that order matters: CalculateSession ends the session once
 * currentThresholdIndex reaches the size of the list. CalculateSession is driven by a one-second
 * coroutine or by Update, as sessionTimeMethod says, and both stop calling it when startSession is
 * false.
 */
#include "game/services/orvu_session_time_manager.h"

#include <cmath>

#include "engine/core/world.h"
#include "game/services/orvu_analysis_manager.h"
#include "sdk/cloud/analytics.h"

std::string OrvuSessionTimeManager::StateName(SessionThreshold state) {
    // The position in this table is the enum value, so the two must keep the same order.
    static const char* const names[] = {"Session_2_Minutes",  "Session_5_Minutes",  "Session_10_Minutes",
                                        "Session_15_Minutes", "Session_20_Minutes", "Session_25_Minutes",
                                        "Session_30_Minutes", "Session_35_Minutes", "Session_40_Minutes",
                                        "Session_45_Minutes", "Session_50_Plus"};
    auto index = static_cast<std::size_t>(state);
    return index < std::size(names) ? names[index] : std::string();
}

void OrvuSessionTimeManager::Awake() {
    setUpThresholds();
    BeginSession();
}

void OrvuSessionTimeManager::setUpThresholds() {
    sessionThresholds.push_back({2, SessionThreshold::Session_2_Minutes, false});
    // State 0 belongs to the 2-minute mark added above, so the multiples of five count from 1: 5
    // gives 1, 10 gives 2 and 50 gives 10, the last named state. A maximum of 55 would add state
    // 11, which has no name.
    int state = 1;
    for (int minute = 2; minute <= maxSessionThreshold; ++minute)
        if (minute % 5 == 0) sessionThresholds.push_back({minute, static_cast<SessionThreshold>(state++), false});
}

void OrvuSessionTimeManager::BeginSession() {
    startSession = true;
    if (sessionTimeMethod == SessionTimeMethods::TimedRoutine) StartCoroutine(AnalyzeSession());
}

engine::Routine OrvuSessionTimeManager::AnalyzeSession() {
    while (true) {
        co_await engine::WaitForSecondsRealtime(1.0f);
        if (startSession) CalculateSession();
    }
}

void OrvuSessionTimeManager::Update() {
    if (sessionTimeMethod == SessionTimeMethods::EveryFrame && startSession) CalculateSession();
}

void OrvuSessionTimeManager::CalculateSession() {
    // Time counts from the start of the app, not from BeginSession.
    sessionTime = std::floor(static_cast<float>(world().time().realtimeSinceStartup()));
    sessionMinutes = std::floor(sessionTime / 60.0f);
    sessionSeconds = std::floor(std::fmod(sessionTime, 60.0f));
    if (currentThresholdIndex >= static_cast<int>(sessionThresholds.size())) {
        startSession = false;
        return;
    }
    auto& threshold = sessionThresholds[static_cast<std::size_t>(currentThresholdIndex)];
    // At most one mark is handled per call. If the first call comes at minute 11, three calls in a
    // row send the marks for 2, 5 and 10.
    if (sessionMinutes < static_cast<float>(threshold.SessionThreshold)) return;
    threshold.isDone = true;
    SendAnalytics(StateName(threshold.thresholdsState));
    // The index moves on even when SendAnalytics held the event back, so turning sendAnalytics on
    // later does not replay old marks.
    ++currentThresholdIndex;
}

void OrvuSessionTimeManager::SendAnalytics(const std::string& eventName) {
    if (OrvuAnalysisManager::Instance && !OrvuAnalysisManager::Instance->sendAnalytics) return;
    if (eventName.empty()) return;  // a mark past the named ones has no event name
    sdk::cloud::logCloudEvent(eventName);
}
