/*
 * Starts the background service in two tries, after first checking that the proxy engine file
 * exists and is executable. start asks the user's service manager on the session bus to start the
 * user unit. Only when that request fails or the bus is disconnected does it launch the configured
 * program detached, with its output appended to a log file. serviceStarter returns a starter
 * installed through setServiceStarter, or else a function-local system starter built from the
 * configuration on its first call.
 */
#include "platform/service_starter.h"

#include "app/configuration.h"
#include "platform/logging.h"

#include <QCoroSignal>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace ostrel {

namespace {

// The starter installed by setServiceStarter, not owned; null makes serviceStarter fall back to
// the system starter.
ServiceStarter *installedStarter = nullptr;

// Where a service started without a service manager writes its log: the base directory rules' state
// folder, beside the service's own state.
QString detachedLogFile() {
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    // An unset, empty or relative XDG_STATE_HOME falls back to ~/.local/state.
    if (!QDir::isAbsolutePath(state)) state = QDir::homePath() + QStringLiteral("/.local/state");
    const QString folder = state + QStringLiteral("/ostrel");
    // Creates the folder and any missing parents before the detached process opens its log there.
    QDir().mkpath(folder);
    return folder + QStringLiteral("/service.log");
}

} // namespace

QCoro::Task<ServiceStart> SystemServiceStarter::start() {
    const QFileInfo engine(m_engine);
    if (!engine.isFile() || !engine.isExecutable()) {
        qCWarning(lcVpn).noquote() << "The background service cannot run: its proxy engine"
                                   << engine.filePath() << "is not installed";
        co_return ServiceStart::EngineMissing;
    }
    // Started here means the manager accepted the job, not that the service is already running;
    // only a failed or impossible bus request leads to starting the program itself.
    const bool asked = co_await startUnit();
    if (asked) co_return ServiceStart::Started;
    co_return startProgram() ? ServiceStart::Started : ServiceStart::Failed;
}

QCoro::Task<bool> SystemServiceStarter::startUnit() {
    // A disconnected bus skips the call and goes straight to starting the program.
    if (!m_bus.isConnected()) co_return false;
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.systemd1"), QStringLiteral("/org/freedesktop/systemd1"),
        QStringLiteral("org.freedesktop.systemd1.Manager"), QStringLiteral("StartUnit"));
    // "replace" is the job mode: a conflicting job already queued for the unit gives way to this
    // start.
    call << unitName << QStringLiteral("replace");
    // The watcher lives in the coroutine frame, so it outlives the suspension below; the reply is
    // read from it once finished fires.
    QDBusPendingCallWatcher watcher(m_bus.asyncCall(call));
    // Suspends without blocking the event loop until the reply or a bus error arrives.
    co_await qCoro(&watcher, &QDBusPendingCallWatcher::finished);
    if (watcher.isError()) {
        qCInfo(lcVpn).noquote() << "The user's service manager did not start" << unitName << ":"
                                << watcher.error().message();
        co_return false;
    }
    qCInfo(lcVpn).noquote() << "Asked the user's service manager to start" << unitName;
    co_return true;
}

bool SystemServiceStarter::startProgram() const {
    QProcess process;
    process.setProgram(m_program);
    // The engine path is passed on, so the service runs the same engine that start checked.
    process.setArguments({QStringLiteral("--engine"), m_engine});
    process.setStandardInputFile(QProcess::nullDevice());
    const QString log = detachedLogFile();
    // Both streams append to one file, so the output of earlier runs is kept.
    process.setStandardOutputFile(log, QIODevice::Append);
    process.setStandardErrorFile(log, QIODevice::Append);
    // startDetached fills in the child's process id for the log line below.
    qint64 pid = 0;
    // Detached, it runs in a session of its own: closing the terminal the client was started from does not
    // end the service.
    if (!process.startDetached(&pid)) {
        qCWarning(lcVpn).noquote() << "Cannot start the background service" << m_program << ":"
                                   << process.errorString();
        return false;
    }
    qCInfo(lcVpn).noquote() << "Started the background service" << m_program << "as process" << pid
                            << "; its log is" << log;
    return true;
}

// Built once, on the first call, from the configuration as it stands then; later calls reuse that
// instance.
ServiceStarter &serviceStarter() {
    static SystemServiceStarter system(QDBusConnection::sessionBus(), configuration().serviceInstaller,
                                       configuration().serviceEngine);
    return installedStarter ? *installedStarter : system;
}

void setServiceStarter(ServiceStarter *replacement) {
    installedStarter = replacement;
}

} // namespace ostrel
