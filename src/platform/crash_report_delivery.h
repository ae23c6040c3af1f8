#pragma once
// Posts crash and error reports to the collector from a thread of its own: the network stack, TLS and the
// events' JSON never run on the window's thread. The thread and the network stack start with the first
// report, so a process that reports nothing pays nothing.
//
//     CrashReportDelivery delivery({storeUrl, publicKey, secretKey});
//     delivery.deliver(report);   // from any thread; returns at once

#include "platform/crash_report.h"

#include <QMutex>
#include <QString>
#include <QUrl>
#include <chrono>
#include <memory>

class QThread;

namespace ostrel {

// Where reports go: the collector's store address and, for a keyed collector, the project's keys.
struct CrashCollector {
    QUrl storeUrl;
    QString publicKey;
    QString secretKey;
};

class CrashReportDelivery {
public:
    // A report that stalls for `timeout` is given up.
    CrashReportDelivery(CrashCollector collector, std::chrono::milliseconds timeout);
    // Ends the thread; reports still on their way are dropped.
    ~CrashReportDelivery();
    CrashReportDelivery(const CrashReportDelivery &) = delete;
    CrashReportDelivery &operator=(const CrashReportDelivery &) = delete;

    // Sends `report` in the background; a failure only reaches the diagnostic log.
    void deliver(CrashReport report);

private:
    class Poster;

    const CrashCollector m_collector;
    const std::chrono::milliseconds m_timeout;
    QMutex m_mutex; // reports may be captured on any thread
    std::unique_ptr<QThread> m_thread;
    Poster *m_poster = nullptr; // lives in m_thread, which deletes it when it ends
};

} // namespace ostrel
