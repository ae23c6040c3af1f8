/*
 * Maps each fault kind to the name used on the admin page and in requests, and turns the active
 * kind into a broken HTTP answer. The kinds table is the single list that all three name lookups
 * scan, so a new kind needs an entry there as well as a case in answer. The endless fault hands
 * its responder to a timer that keeps writing until the socket disconnects.
 */
#include "core/api_fault.h"

#include <QTcpSocket>
#include <QTimer>
#include <array>
#include <chrono>
#include <memory>

namespace ostrel::sandbox {

namespace {

using namespace std::chrono_literals;
using Status = QHttpServerResponder::StatusCode;

struct Named {
    ApiFaultKind kind;
    const char *name;
};
constexpr std::array<Named, 6> kinds{{{ApiFaultKind::Off, "off"},
                                      {ApiFaultKind::ServerError, "status-500"},
                                      {ApiFaultKind::Garbage, "garbage"},
                                      {ApiFaultKind::HugeBody, "huge-body"},
                                      {ApiFaultKind::Endless, "endless"},
                                      {ApiFaultKind::Cut, "cut"}}};

constexpr qsizetype kHugeBodyBytes = 10 * 1024 * 1024;
constexpr qsizetype kPromisedBytes = 4096;
const QByteArray jsonType = QByteArrayLiteral("application/json; charset=utf-8");

// Builds a body of exactly kHugeBodyBytes: the filler length is the total minus head and tail, so
// the JSON still parses and only its size is the fault.
QByteArray hugeFailure() {
    const QByteArray head = QByteArrayLiteral(R"({"success":false,"code":"Huge","message":")");
    const QByteArray tail = QByteArrayLiteral(R"("})");
    return head + QByteArray(kHugeBodyBytes - head.size() - tail.size(), 'x') + tail;
}

// The status line and the headers of a JSON body of `length` bytes that will not all come.
void promiseBody(QHttpServerResponder &responder, qsizetype length) {
    responder.writeStatusLine(Status::Ok);
    responder.writeHeader(QByteArrayLiteral("Content-Type"), jsonType);
    responder.writeHeader(QByteArrayLiteral("Content-Length"), QByteArray::number(length));
    // Only this opening fragment is written, far shorter than the announced Content-Length, so the
    // client keeps waiting for bytes that do not come.
    responder.writeBody(QByteArrayLiteral("{\"success\": true, \"data\": "));
}

} // namespace

QStringList ApiFault::names() {
    QStringList list;
    for (const Named &entry : kinds)
        list << QString::fromLatin1(entry.name);
    return list;
}

std::optional<ApiFaultKind> ApiFault::kindNamed(const QString &name) {
    for (const Named &entry : kinds)
        if (name == QLatin1String(entry.name)) return entry.kind;
    return std::nullopt;
}

QString ApiFault::nameOf(ApiFaultKind kind) {
    for (const Named &entry : kinds)
        if (entry.kind == kind) return QString::fromLatin1(entry.name);
    return {};
}

bool ApiFault::answer(QHttpServerResponder &responder) {
    switch (m_kind) {
    case ApiFaultKind::Off:
        return false;
    case ApiFaultKind::ServerError:
        responder.write(QByteArrayLiteral("<html><body>Internal Server Error</body></html>"),
                        QByteArrayLiteral("text/html"), Status::InternalServerError);
        return true;
    case ApiFaultKind::Garbage:
        responder.write(QByteArrayLiteral("\x89PNG\r\n\x1a\n<not json at all>\xff\xfe{{{"), jsonType);
        return true;
    case ApiFaultKind::HugeBody:
        responder.write(hugeFailure(), jsonType);
        return true;
    case ApiFaultKind::Endless:
        promiseBody(responder, kPromisedBytes);
        trickle(responder);
        return true;
    case ApiFaultKind::Cut:
        promiseBody(responder, kPromisedBytes);
        // Closing right after the partial body leaves the client with fewer bytes than
        // Content-Length promised.
        responder.socket()->disconnectFromHost();
        return true;
    }
    return false;
}

// Keeps the reply open, a blank every second, until the client closes the connection.
void ApiFault::trickle(QHttpServerResponder &responder) {
    // The responder is moved into a shared pointer owned by the timer's lambda so that it outlives
    // this call; the caller's responder is left moved-from. The timer is a child of the socket and
    // is destroyed with it.
    auto kept = std::make_shared<QHttpServerResponder>(std::move(responder));
    QTcpSocket *socket = kept->socket();
    auto *timer = new QTimer(socket);
    timer->setInterval(1s);
    connect(timer, &QTimer::timeout, socket, [kept] { kept->writeBody(QByteArrayLiteral(" ")); });
    // Stopping on disconnect keeps the timer from writing to a closed connection.
    connect(socket, &QTcpSocket::disconnected, timer, [timer] { timer->stop(); });
    timer->start();
}

} // namespace ostrel::sandbox
