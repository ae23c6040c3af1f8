#pragma once
// A broken answer that the remote service gives to every API operation while it is switched on (the admin
// page, or POST /sandbox/admin/api-fault/<name>), so that a client's handling of a failing service can be
// tried by hand and by scripts/faults. The sandbox's own pages keep answering.
//
//     off          the operations answer normally
//     status-500   500 with an HTML body
//     garbage      200, a JSON content type and bytes that are not JSON
//     huge-body    200, a JSON failure whose message makes the body 10 MB
//     endless      200 and a body that never ends: a blank a second, for as long as the client waits
//     cut          200 and half a body, then the connection closes

#include <QHttpServerResponder>
#include <QObject>
#include <QStringList>
#include <optional>

namespace ostrel::sandbox {

enum class ApiFaultKind { Off, ServerError, Garbage, HugeBody, Endless, Cut };

class ApiFault : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    static QStringList names();
    static std::optional<ApiFaultKind> kindNamed(const QString &name);
    static QString nameOf(ApiFaultKind kind);

    ApiFaultKind kind() const { return m_kind; }
    void setKind(ApiFaultKind kind) { m_kind = kind; }

    // Answers with the fault switched on and takes the responder; false, leaving it untouched, when off.
    bool answer(QHttpServerResponder &responder);

private:
    void trickle(QHttpServerResponder &responder);

    ApiFaultKind m_kind = ApiFaultKind::Off;
};

} // namespace ostrel::sandbox
