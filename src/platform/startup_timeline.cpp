#include "platform/startup_timeline.h"

#include <QElapsedTimer>
#include <QFile>

#include <cstdio>
#ifdef Q_OS_LINUX
#include <ctime>
#include <unistd.h>
#endif

namespace ostrel {

namespace {

// How long the process had run when the first step was marked: the time the loader and the libraries'
// initialisers took, which Qt's own timers cannot see. Linux tells a process's start time, in clock ticks
// since boot (field 22 of /proc/self/stat; the command name before it may hold spaces, so the fields are
// counted after its closing parenthesis); elsewhere the timeline starts at the first step.
double millisecondsBeforeFirstStep() {
#ifdef Q_OS_LINUX
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly)) return 0;
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    constexpr int startTimeAfterName = 22 - 3;
    if (fields.size() <= startTimeAfterName) return 0;
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double nowSinceBoot = double(now.tv_sec) * 1000 + double(now.tv_nsec) / 1e6;
    return nowSinceBoot - fields[startTimeAfterName].toDouble() * 1000 / double(sysconf(_SC_CLK_TCK));
#else
    return 0;
#endif
}

} // namespace

void markStartup(const char *step) {
    static const bool enabled = qEnvironmentVariableIsSet("OSTREL_TIMELINE");
    if (!enabled) return;
    static const double before = millisecondsBeforeFirstStep();
    static QElapsedTimer sinceFirstStep;
    if (!sinceFirstStep.isValid()) sinceFirstStep.start();
    std::fprintf(stderr, "timeline %7.1f %s\n", before + double(sinceFirstStep.nsecsElapsed()) / 1e6, step);
}

} // namespace ostrel
