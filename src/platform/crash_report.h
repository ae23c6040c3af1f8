#pragma once
// One event for the crash and error reporter, as it was when it was captured: what happened, who used the
// client and when. It becomes the collector's JSON only on its way out, away from the window's thread.
//
//     const CrashReport report{CrashReport::Level::Info, {}, QStringLiteral("Failed to login GUI"), user,
//     now}; const QByteArray body = storeEvent(report);

#include "platform/crash_reporter.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <string>

namespace ostrel {

// The reporter's name towards the collector, in every event and in the authentication header.
inline constexpr char crashReporterName[] = "ostrel.qt";

struct CrashReport {
    enum class Level { Error, Info };

    Level level = Level::Info;
    std::string exceptionType; // the exception's class, readable; empty for a message
    QString text;              // the exception's description, or the message
    ReporterUser user;
    QDateTime capturedAt;
};

// The report in the collector's store format.
QByteArray storeEvent(const CrashReport &report);

} // namespace ostrel
