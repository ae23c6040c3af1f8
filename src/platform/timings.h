#pragma once
// Every period and time-out of the client in one table. Tests shorten entries instead of waiting.

#include <chrono>

namespace ostrel {

using namespace std::chrono_literals;

struct Timings {
    // Remote API: a complete answer within these, else the next base is tried
    std::chrono::milliseconds apiPostTimeout = 30s;
    std::chrono::milliseconds apiGetTimeout = 60s;
    // Crash reporter: a report that stalls this long is given up; the same report goes out at most ten
    // times within the window
    std::chrono::milliseconds crashReportTimeout = 30s;
    std::chrono::milliseconds crashReportRepeatWindow = 10min;
    // Facade
    std::chrono::milliseconds accountRefreshPeriod = 60s;
    // Background service (desktop)
    std::chrono::milliseconds serviceCommandTimeout = 5s;
    std::chrono::milliseconds serviceStartTimeout = 10s;
    std::chrono::milliseconds serviceStatsTimeout = 1s;
    std::chrono::milliseconds serviceInstallSettle = 1s;
    // VPN service
    std::chrono::milliseconds desktopMonitorPeriod = 1s;
    std::chrono::milliseconds phoneStatsPeriod = 1s;
    // Reconnecting after a drop: the first pause, doubled at each failed try up to the longest; a tunnel up
    // this long starts the next drop from the first pause again
    std::chrono::milliseconds reconnectFirstPause = 1s;
    std::chrono::milliseconds reconnectLongestPause = 60s;
    std::chrono::milliseconds reconnectResetAfter = 60s;
    // Platform: a keychain that does not answer in time counts as failed (leaves room for an unlock prompt)
    std::chrono::milliseconds keychainTimeout = 10s;
    // Screens
    std::chrono::milliseconds splashFirstPause = 1s;
    std::chrono::milliseconds splashRetryPause = 5s;
    std::chrono::milliseconds emailCodeTick = 1s;
    std::chrono::milliseconds orderWatchPeriod = 10s;
    std::chrono::milliseconds adCountdownTick = 1s;
    std::chrono::milliseconds shareNoticeDuration = 3s;
    std::chrono::milliseconds copyNoticeDuration = 2s;
    // Log screen: how often the open log is read again for new lines
    std::chrono::milliseconds logFollowPeriod = 1s;
    // The desktop's file dialog: the portal answers the call at once and shows its dialog afterwards (a
    // first start of the portal by the bus takes a few seconds); one that does not answer counts as none
    std::chrono::milliseconds portalCallTimeout = 10s;
    // Region list: a region whose connection has not opened by then counts as unreachable
    std::chrono::milliseconds nodeProbeTimeout = 2s;
};

// The process-wide table; tests may change its entries before they start the code under test.
Timings &timings();

} // namespace ostrel
