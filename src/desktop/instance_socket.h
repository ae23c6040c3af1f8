#pragma once
// The per-user local socket of the running client. A second start asks it to raise its window, and the
// command line (--status, --connect, --disconnect) asks it to act; each request is one JSON line, each
// reply one JSON line. Only the user can reach it: it lives in the user's runtime folder, with user-only
// access.
//
//     InstanceServer server;
//     if (!server.listen(instanceSocketPath())) return alreadyRunning();
//     server.setHandler([](InstanceRequest request) -> QCoro::Task<InstanceReply> { ... });
//
//     const auto reply = co_await askRunningInstance(instanceSocketPath(), {.command = "status"});
//     if (!reply) ...                        // no client runs

#include <QCoroTask>
#include <QLocalServer>
#include <QObject>
#include <QString>
#include <chrono>
#include <functional>
#include <optional>

class QLocalSocket;

namespace ostrel {

struct InstanceRequest {
    QString command; // "show", "status", "connect", "disconnect"
    QString region;  // "connect" only; empty for the selected region

    QByteArray toLine() const;
    // None for a line that is not such a request.
    static std::optional<InstanceRequest> fromLine(const QByteArray &line);
};

struct InstanceReply {
    bool ok = false;
    QString message;

    QByteArray toLine() const;
    static std::optional<InstanceReply> fromLine(const QByteArray &line);
};

// The socket of this user's client. Clients started with another configuration folder (tests, a second
// profile) get their own: the name carries a digest of that folder.
QString instanceSocketPath();

class InstanceServer : public QObject {
    Q_OBJECT

public:
    using Handler = std::function<QCoro::Task<InstanceReply>(InstanceRequest)>;

    explicit InstanceServer(QObject *parent = nullptr);
    ~InstanceServer() override;

    // Listens at `path`. A socket file that nobody answers on (left by a client that crashed) is taken
    // over. False when another client answers there, or the socket cannot be made.
    bool listen(const QString &path);
    // Answers every request; without a handler requests are refused.
    void setHandler(Handler handler) { m_handler = std::move(handler); }
    QString path() const { return m_server.fullServerName(); }

private:
    void accept();
    QCoro::Task<> serve(QLocalSocket *socket);

    QLocalServer m_server;
    Handler m_handler;
};

// Sends `request` to the client listening at `path` and waits up to `timeout` for its reply. None when no
// client listens there; a reply with ok false when it did not answer in time.
QCoro::Task<std::optional<InstanceReply>> askRunningInstance(QString path, InstanceRequest request,
                                                             std::chrono::milliseconds timeout);

} // namespace ostrel
