#include "core/engine_process.h"

#include "core/local_ports.h"
#include "core/service_log.h"

#include <QCoroProcess>
#include <QCoroTimer>
#include <QDeadlineTimer>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QSaveFile>
#include <QThread>
#include <csignal>
#include <sys/prctl.h>

namespace ostrel::service {

using namespace std::chrono_literals;

namespace {

constexpr auto stopGrace = 2s;
constexpr auto readyPoll = 20ms;

} // namespace

EngineProcess::EngineProcess(QString program, QString pidFile, QObject *parent)
    : QObject(parent), m_program(std::move(program)), m_pidFile(std::move(pidFile)) {}

EngineProcess::~EngineProcess() {
    if (!m_process) return;
    m_process->disconnect(this);
    m_process->kill();
    m_process->waitForFinished(int(std::chrono::milliseconds(stopGrace).count()));
    QFile::remove(m_pidFile);
}

bool EngineProcess::isRunning() const {
    return m_process && m_process->state() == QProcess::Running;
}

qint64 EngineProcess::processId() const {
    return m_process ? m_process->processId() : 0;
}

QCoro::Task<bool> EngineProcess::start(QString configFile, QList<quint16> ports, QString secret) {
    co_await stop();
    m_secret = std::move(secret);
    m_stopping = false;
    m_process = std::make_unique<QProcess>();
    QProcess &process = *m_process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    // The engine must not outlive the service: the death signal covers a service killed outright, and
    // endLeftover an engine that still got away. It starts without new privileges. Debian gives the
    // engine program a file capability (ports under 1024, which the service never hands it: it checks
    // every port by binding it itself), and gaining it would cancel the death signal and hide the
    // engine's I/O counters from its own user.
    process.setChildProcessModifier([] {
        prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0);
        prctl(PR_SET_PDEATHSIG, SIGTERM);
    });
    connect(&process, &QProcess::readyReadStandardOutput, this, &EngineProcess::logOutput);
    connect(&process, &QProcess::finished, this, &EngineProcess::onFinished);
    process.start(m_program, {QStringLiteral("-config"), configFile});
    const bool started = co_await qCoro(process).waitForStarted();
    if (!started) {
        qCWarning(lcEngine).noquote()
            << "Cannot start the proxy engine" << m_program << ":" << process.errorString();
        m_process.reset();
        co_return false;
    }
    qCInfo(lcEngine).noquote() << "The proxy engine runs as process" << process.processId();
    QSaveFile pid(m_pidFile);
    if (!pid.open(QIODevice::WriteOnly) || pid.write(QByteArray::number(process.processId())) < 0 ||
        !pid.commit())
        qCWarning(lcEngine).noquote() << "Cannot write" << m_pidFile << pid.errorString();
    const bool ready = co_await waitUntilReady(std::move(ports));
    if (!ready) co_await stop();
    co_return ready;
}

QCoro::Task<bool> EngineProcess::waitUntilReady(QList<quint16> ports) {
    QPointer self(this);
    const QDeadlineTimer deadline(readyWithin);
    while (!ports.isEmpty()) {
        if (!self || !isRunning()) co_return false;
        const bool accepting = co_await accepts(ports.first());
        if (!self) co_return false;
        if (accepting) {
            ports.removeFirst();
            continue;
        }
        if (deadline.hasExpired()) {
            qCWarning(lcEngine) << "The proxy engine did not open port" << ports.first() << "in time";
            co_return false;
        }
        co_await QCoro::sleepFor(readyPoll);
    }
    co_return self &&isRunning();
}

QCoro::Task<> EngineProcess::stop() {
    if (!m_process) co_return;
    m_stopping = true;
    std::unique_ptr<QProcess> process = std::move(m_process);
    if (process->state() != QProcess::NotRunning) {
        process->terminate();
        const bool ended = co_await qCoro(*process).waitForFinished(stopGrace);
        if (!ended) {
            qCWarning(lcEngine) << "The proxy engine did not end when asked; killing it";
            process->kill();
            co_await qCoro(*process).waitForFinished(stopGrace);
        }
    }
    // Never let go of a process that still runs: its ports would stay taken.
    if (process->state() != QProcess::NotRunning) {
        process->kill();
        process->waitForFinished(int(std::chrono::milliseconds(stopGrace).count()));
    }
    process->disconnect(this);
    QFile::remove(m_pidFile);
    qCInfo(lcEngine) << "The proxy engine stopped";
}

void EngineProcess::endLeftover(const QString &configFile) const {
    QFile pidFile(m_pidFile);
    if (!pidFile.open(QIODevice::ReadOnly)) return;
    const qint64 pid = pidFile.readAll().toLongLong();
    const QByteArray ours =
        (QStringList{m_program, QStringLiteral("-config"), configFile}.join(QChar(0)) + QChar(0)).toUtf8();
    // The process's command line: empty once it has ended, or when the number went to another program.
    const auto runsOurs = [pid, &ours] {
        QFile commandLine(QStringLiteral("/proc/%1/cmdline").arg(pid));
        return pid > 0 && commandLine.open(QIODevice::ReadOnly) && commandLine.readAll() == ours;
    };
    if (!runsOurs()) return;
    qCWarning(lcEngine) << "Ending the proxy engine" << pid << "that an earlier service left running";
    ::kill(pid_t(pid), SIGKILL);
    // Its ports are free once it is gone.
    const QDeadlineTimer deadline(stopGrace);
    while (runsOurs() && !deadline.hasExpired())
        QThread::msleep(10);
}

void EngineProcess::logOutput() {
    if (auto *process = qobject_cast<QProcess *>(sender())) logLines(*process, false);
}

void EngineProcess::logLines(QProcess &process, bool toTheEnd) {
    while (process.canReadLine() || (toTheEnd && process.bytesAvailable() > 0)) {
        QString line =
            QString::fromUtf8(process.canReadLine() ? process.readLine() : process.readAll()).trimmed();
        if (!m_secret.isEmpty()) line.replace(m_secret, QStringLiteral("[proxy token]"));
        if (!line.isEmpty()) qCInfo(lcEngine).noquote() << line;
    }
}

void EngineProcess::onFinished() {
    auto *process = qobject_cast<QProcess *>(sender());
    if (!process) return;
    logLines(*process, true);
    if (process != m_process.get() || m_stopping) return;
    const QString how = process->exitStatus() == QProcess::CrashExit
                            ? QStringLiteral("was killed")
                            : QStringLiteral("ended with exit status %1").arg(process->exitCode());
    qCWarning(lcEngine).noquote() << "The proxy engine" << how;
    // Gone on its own: let go of it on a later turn, outside the signal of the object being let go.
    m_process.release()->deleteLater();
    emit endedUnexpectedly();
}

} // namespace ostrel::service
