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

// The folder for the socket: the user's runtime folder, private to the user, else the temporary folder.
QString socketFolder() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo(runtime).isDir()) return runtime;
    return QDir::tempPath();
}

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
    const QString configFolder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    const QByteArray owner = configFolder.toUtf8() + '/' + QByteArray::number(getuid());
    const QByteArray digest = QCryptographicHash::hash(owner, QCryptographicHash::Sha256).toHex().left(16);
    return socketFolder() + QStringLiteral("/ostrel-") + QString::fromLatin1(digest) +
           QStringLiteral(".socket");
}

InstanceServer::InstanceServer(QObject *parent) : QObject(parent) {
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_server, &QLocalServer::newConnection, this, &InstanceServer::accept);
}

InstanceServer::~InstanceServer() = default;

bool InstanceServer::listen(const QString &path) {
    // With user-only access Qt makes the socket aside and renames it into place, over whatever is there:
    // so look first whether a running client answers at `path`.
    QLocalSocket probe;
    probe.connectToServer(path);
    if (probe.waitForConnected(1000)) return false;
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

QCoro::Task<> InstanceServer::serve(QLocalSocket *socket) {
    QPointer self(this);
    QPointer<QLocalSocket> guard(socket);
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    const QByteArray line = co_await readLine(socket, std::chrono::seconds(5));
    if (!self || !guard) co_return;
    const std::optional<InstanceRequest> request = InstanceRequest::fromLine(line);
    InstanceReply reply{false, QStringLiteral("Not a request this client understands.")};
    if (request && m_handler) reply = co_await m_handler(std::move(*request));
    if (!guard) co_return;
    guard->write(reply.toLine());
    guard->disconnectFromServer();
}

QCoro::Task<std::optional<InstanceReply>> askRunningInstance(QString path, InstanceRequest request,
                                                             std::chrono::milliseconds timeout) {
    QLocalSocket socket;
    // A local connection is made or refused at once: no need to wait on the event loop for it.
    socket.connectToServer(path);
    if (!socket.waitForConnected(1000)) co_return std::nullopt;
    socket.write(request.toLine());
    const QByteArray line = co_await readLine(&socket, timeout);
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
