#pragma once
// The proxy engine as a child process: started from a configuration file, ready once its ports accept
// connections, its output written to the service's log line by line (with the proxy token blotted out),
// and ended with the service. Its process id is kept in a file, so that an engine left behind by a service
// that was killed outright is ended by the next one.
//
//     EngineProcess engine(QStringLiteral("/usr/bin/v2ray"), paths.enginePidFile());
//     engine.endLeftover(paths.engineConfigFile());
//     connect(&engine, &EngineProcess::endedUnexpectedly, ...);
//     const bool ready = co_await engine.start(configFile, {1080, 1081, 1053}, request.password);
//     co_await engine.stop();

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>
#include <chrono>
#include <memory>

class QProcess;

namespace ostrel::service {

class EngineProcess : public QObject {
    Q_OBJECT
public:
    EngineProcess(QString program, QString pidFile, QObject *parent = nullptr);
    // Ends a running engine at once.
    ~EngineProcess() override;

    // Starts the engine with `configFile` (a running one is stopped first). True once every port of
    // `ports` accepts a connection; false, with the engine stopped, when it could not start, ended, or
    // was not ready in time. `secret`, when not empty, never reaches the log.
    QCoro::Task<bool> start(QString configFile, QList<quint16> ports, QString secret);
    // Asks the engine to end and kills it when it has not ended within a moment.
    QCoro::Task<> stop();
    // Ends the engine named in the pid file if it still runs this program with `configFile`: one that a
    // service before this one could not end.
    void endLeftover(const QString &configFile) const;

    bool isRunning() const;
    qint64 processId() const;

    // How long the engine may take to open its ports.
    static inline std::chrono::milliseconds readyWithin{5000};

signals:
    // The engine ended without stop() being asked (it crashed, or someone killed it).
    void endedUnexpectedly();

private:
    void logOutput();
    // Writes the engine's complete lines to the log, and with `toTheEnd` also what follows the last one.
    void logLines(QProcess &process, bool toTheEnd);
    void onFinished();
    QCoro::Task<bool> waitUntilReady(QList<quint16> ports);

    QString m_program;
    QString m_pidFile;
    QString m_secret;
    std::unique_ptr<QProcess> m_process;
    bool m_stopping = false;
};

} // namespace ostrel::service
