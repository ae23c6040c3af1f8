#pragma once
// The per-user local socket of the running client. A second start asks it to raise its window, and the
// command line (--status, --connect, --disconnect) asks it to act; each request is one JSON line, each
// reply one JSON line. A client that is still starting answers a request first with a "starting" line and
// serves it once it is ready.
//
// Only the user can reach it: it lives in a folder that only the user can enter (the user's runtime folder,
// else a folder of the user's own in the temporary folder, checked to be a real folder of theirs), with
// user-only access, and each end checks that the process at the other end runs as the same user.
//
//     InstanceServer server;
//     if (!server.listen(instanceSocketPath())) return alreadyRunning();
//     server.setHandler([](InstanceRequest request) -> QCoro::Task<InstanceReply> { ... });
//
//     const auto reply = co_await askRunningInstance(instanceSocketPath(), {.command = "status"}, 20s);
//     if (!reply) ...                        // no client runs

#include <QCoroTask>
#include <QList>
#include <QLocalServer>
#include <QLocalSocket>
#include <QObject>
#include <QPointer>
#include <QString>
#include <chrono>
#include <functional>
#include <optional>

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
// profile) get their own: the name carries a digest of that folder. Empty when no private folder can be
// had (a folder of that name belongs to someone else): the client then runs without the socket.
QString instanceSocketPath();

class InstanceServer : public QObject {
    Q_OBJECT

public:
    using Handler = std::function<QCoro::Task<InstanceReply>(InstanceRequest)>;

    explicit InstanceServer(QObject *parent = nullptr);
    ~InstanceServer() override;

    // Listens at `path`. A socket file that nobody answers on (left by a client that crashed) is taken
    // over. False when another client answers there, or the socket cannot be made. Of two clients that
    // start in the same instant, one listens and the other finds it answering.
    bool listen(const QString &path);
    // Answers every request from now on, and the requests that came while there was none ("starting").
    void setHandler(Handler handler);
    QString path() const { return m_server.fullServerName(); }

private:
    struct Waiting {
        QPointer<QLocalSocket> socket;
        InstanceRequest request;
    };

    void accept();
    QCoro::Task<> serve(QLocalSocket *socket);
    QCoro::Task<> answer(QPointer<QLocalSocket> socket, InstanceRequest request);

    QLocalServer m_server;
    Handler m_handler;
    QList<Waiting> m_waiting; // requests that came before the handler
};

// How much longer an asker waits once the running client said that it is starting.
inline constexpr std::chrono::minutes instanceStartAllowance{1};

// Sends `request` to the client listening at `path` and waits up to `timeout` for its reply (plus
// instanceStartAllowance when the client says that it is starting; `starting` hears of that). None when no
// client of this user listens there; a reply with ok false when it did not answer in time.
QCoro::Task<std::optional<InstanceReply>> askRunningInstance(QString path, InstanceRequest request,
                                                             std::chrono::milliseconds timeout,
                                                             std::function<void()> starting = {});

} // namespace ostrel
