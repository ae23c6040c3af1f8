#include "desktop/instance_socket.h"

#include "platform/logging.h"
#include "utils/detached_task.h"

#include <QCoroLocalSocket>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <QPointer>
#include <QStandardPaths>
#include <QThread>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ostrel {

namespace {

// A request or reply is a few dozen bytes: a peer that sends more without a line end is not ours.
constexpr qint64 longestLine = 64 * 1024;

std::optional<QJsonObject> objectOf(const QByteArray &line) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(line.trimmed(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) return std::nullopt;
    return document.object();
}

QByteArray lineOf(const QJsonObject &object) {
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

// The line a client that is still starting sends before it serves the request.
const QByteArray startingLine = QByteArrayLiteral("{\"starting\":true}\n");

// A folder that only this user can enter: a real folder (not a link to one) that the user owns and that
// gives others no access. Read with lstat, so a link planted in its place does not pass.
bool isPrivateFolder(const QString &path) {
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISDIR(info.st_mode) &&
           info.st_uid == ::getuid() && (info.st_mode & 077) == 0;
}

// The folder for the socket: the user's runtime folder, else a folder of the user's own in the temporary
// folder (whose name anyone could take first: then there is none, rather than someone else's).
std::optional<QString> socketFolder() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && isPrivateFolder(runtime)) return runtime;
    const QString own = QDir::tempPath() + QStringLiteral("/ostrel-") + QString::number(::getuid());
    ::mkdir(QFile::encodeName(own).constData(), 0700);
    if (isPrivateFolder(own)) return own;
    qCWarning(lcDesktop).noquote() << "No private folder for the instance socket:" << own
                                   << "is not a folder of this user's alone";
    return std::nullopt;
}

// Whether the process at the other end of `socket` runs as this user.
bool isSameUser(const QLocalSocket &socket) {
#if defined(Q_OS_LINUX)
    ucred peer{};
    socklen_t size = sizeof(peer);
    return ::getsockopt(int(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 &&
           peer.uid == ::getuid();
#elif defined(Q_OS_UNIX)
    uid_t user = 0;
    gid_t group = 0;
    return ::getpeereid(int(socket.socketDescriptor()), &user, &group) == 0 && user == ::getuid();
#else
    // A named pipe made with user-only access admits nobody else.
    Q_UNUSED(socket);
    return true;
#endif
}

// Held while a start looks for a running client and takes the socket (flock on a file beside it): of two
// starts in the same instant, the second looks only once the first listens, and so finds it.
class StartLock {
public:
    explicit StartLock(const QString &socketPath) {
        const QByteArray name = QFile::encodeName(socketPath + QStringLiteral(".lock"));
        m_descriptor = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (m_descriptor >= 0 && ::flock(m_descriptor, LOCK_EX | LOCK_NB) != 0) {
            if (errno != EWOULDBLOCK || std::chrono::steady_clock::now() > deadline) {
                release();
                return;
            }
            QThread::msleep(20);
        }
    }
    ~StartLock() { release(); }
    StartLock(const StartLock &) = delete;
    StartLock &operator=(const StartLock &) = delete;
    bool isHeld() const { return m_descriptor >= 0; }

private:
    void release() {
        if (m_descriptor >= 0) ::close(m_descriptor); // closing the file ends the lock
        m_descriptor = -1;
    }
    int m_descriptor = -1;
};

// Reads one line from `socket`, waiting up to `timeout` for it; empty when none came.
QCoro::Task<QByteArray> readLine(QLocalSocket *socket, std::chrono::milliseconds timeout) {
    QPointer<QLocalSocket> guard(socket);
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (guard && !guard->canReadLine() && guard->bytesAvailable() < longestLine) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || guard->state() != QLocalSocket::ConnectedState) co_return QByteArray();
        const bool arrived = co_await qCoro(guard.data()).waitForReadyRead(left);
        if (!arrived && guard && !guard->canReadLine()) co_return QByteArray();
    }
    if (!guard || !guard->canReadLine()) co_return QByteArray();
    co_return guard->readLine(longestLine);
}

} // namespace

QByteArray InstanceRequest::toLine() const {
    QJsonObject object{{QStringLiteral("command"), command}};
    if (!region.isEmpty()) object.insert(QStringLiteral("region"), region);
    return lineOf(object);
}

std::optional<InstanceRequest> InstanceRequest::fromLine(const QByteArray &line) {
    const auto object = objectOf(line);
    if (!object || !object->value(QStringLiteral("command")).isString()) return std::nullopt;
    return InstanceRequest{object->value(QStringLiteral("command")).toString(),
                           object->value(QStringLiteral("region")).toString()};
}

QByteArray InstanceReply::toLine() const {
    return lineOf(QJsonObject{{QStringLiteral("ok"), ok}, {QStringLiteral("message"), message}});
}

std::optional<InstanceReply> InstanceReply::fromLine(const QByteArray &line) {
    const auto object = objectOf(line);
    if (!object || !object->value(QStringLiteral("ok")).isBool()) return std::nullopt;
    return InstanceReply{object->value(QStringLiteral("ok")).toBool(),
                         object->value(QStringLiteral("message")).toString()};
}

QString instanceSocketPath() {
    const std::optional<QString> folder = socketFolder();
    if (!folder) return {};
    const QString configFolder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    const QByteArray owner = configFolder.toUtf8() + '/' + QByteArray::number(getuid());
    const QByteArray digest = QCryptographicHash::hash(owner, QCryptographicHash::Sha256).toHex().left(16);
    return *folder + QStringLiteral("/ostrel-") + QString::fromLatin1(digest) + QStringLiteral(".socket");
}

InstanceServer::InstanceServer(QObject *parent) : QObject(parent) {
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_server, &QLocalServer::newConnection, this, &InstanceServer::accept);
}

InstanceServer::~InstanceServer() = default;

bool InstanceServer::listen(const QString &path) {
    if (path.isEmpty()) return false;
    const StartLock lock(path);
    if (!lock.isHeld()) {
        qCWarning(lcDesktop).noquote() << "The instance socket's lock could not be taken";
        return false;
    }
    // With user-only access Qt makes the socket aside and renames it into place, over whatever is there:
    // so look first whether a running client answers at `path`.
    QLocalSocket probe;
    probe.connectToServer(path);
    if (probe.waitForConnected(1000) && isSameUser(probe)) return false;
    if (QFileInfo::exists(path)) {
        // Nobody answers: the socket of a client that ended without removing it.
        qCInfo(lcDesktop).noquote() << "Taking over the instance socket left at" << path;
        QLocalServer::removeServer(path);
    }
    if (m_server.listen(path)) return true;
    qCWarning(lcDesktop).noquote() << "The instance socket could not be made:" << m_server.errorString();
    return false;
}

void InstanceServer::accept() {
    while (QLocalSocket *socket = m_server.nextPendingConnection())
        runDetached(serve(socket), lcDesktop());
}

void InstanceServer::setHandler(Handler handler) {
    m_handler = std::move(handler);
    if (!m_handler) return;
    for (Waiting &waiting : std::exchange(m_waiting, {}))
        if (waiting.socket) runDetached(answer(waiting.socket, std::move(waiting.request)), lcDesktop());
}

QCoro::Task<> InstanceServer::serve(QLocalSocket *socket) {
    QPointer self(this);
    QPointer<QLocalSocket> guard(socket);
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    if (!isSameUser(*socket)) {
        qCWarning(lcDesktop) << "A process of another user reached the instance socket; it is turned away";
        socket->abort();
        co_return;
    }
    const QByteArray line = co_await readLine(socket, std::chrono::seconds(5));
    if (!self || !guard) co_return;
    std::optional<InstanceRequest> request = InstanceRequest::fromLine(line);
    if (!request) {
        guard->write(InstanceReply{false, QStringLiteral("Not a request this client understands.")}.toLine());
        guard->disconnectFromServer();
        co_return;
    }
    if (!m_handler) {
        guard->write(startingLine);
        m_waiting.append({guard, std::move(*request)});
        co_return;
    }
    co_await answer(guard, std::move(*request));
}

QCoro::Task<> InstanceServer::answer(QPointer<QLocalSocket> socket, InstanceRequest request) {
    const InstanceReply reply = co_await m_handler(std::move(request));
    if (!socket) co_return;
    socket->write(reply.toLine());
    socket->disconnectFromServer();
}

QCoro::Task<std::optional<InstanceReply>> askRunningInstance(QString path, InstanceRequest request,
                                                             std::chrono::milliseconds timeout,
                                                             std::function<void()> starting) {
    QLocalSocket socket;
    // A local connection is made or refused at once: no need to wait on the event loop for it.
    socket.connectToServer(path);
    if (!socket.waitForConnected(1000)) co_return std::nullopt;
    if (!isSameUser(socket)) {
        qCWarning(lcDesktop).noquote() << "A process of another user answers at" << path << "- ignored";
        co_return std::nullopt;
    }
    socket.write(request.toLine());
    QByteArray line = co_await readLine(&socket, timeout);
    if (line == startingLine) {
        if (starting) starting();
        line = co_await readLine(&socket, timeout + instanceStartAllowance);
    }
    if (line.isEmpty())
        co_return InstanceReply{false, QStringLiteral("The running Ostrel client did not answer.")};
    const std::optional<InstanceReply> reply = InstanceReply::fromLine(line);
    if (!reply)
        co_return InstanceReply{
            false,
            QStringLiteral("The running Ostrel client answered in a way this one does not understand.")};
    co_return reply;
}

} // namespace ostrel
