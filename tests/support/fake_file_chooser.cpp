/*
 * Plays the portal's FileChooser on its own connection to the given bus. SaveFile records the
 * title and suggested name, then returns a request object path built the way the portal builds it.
 * The answer, a chosen file's URI or a cancel, goes out afterwards as a Response signal on that
 * path, as set by `answerWith`.
 */
#include "support/fake_file_chooser.h"

#include <QDBusMessage>
#include <QTimer>
#include <QUrl>

namespace ostrel::test {

namespace {

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");

} // namespace

FakeFileChooser::FakeFileChooser(const QString &busAddress)
    : m_bus(
          QDBusConnection::connectToBus(busAddress, QStringLiteral("file chooser %1").arg(quintptr(this)))) {
    // Only Q_SCRIPTABLE slots are exported, which here is just SaveFile.
    m_bus.registerObject(portalPath, this, QDBusConnection::ExportScriptableSlots);
    m_bus.registerService(portalService);
}

FakeFileChooser::~FakeFileChooser() {
    m_bus.unregisterService(portalService);
    m_bus.unregisterObject(portalPath);
    QDBusConnection::disconnectFromBus(m_bus.name());
}

void FakeFileChooser::answerWith(Answer answer, const QString &path) {
    m_answer = answer;
    m_path = path;
}

QDBusObjectPath FakeFileChooser::SaveFile(const QString &, const QString &title, const QVariantMap &options) {
    m_requests << Request{title, options.value(QStringLiteral("current_name")).toString()};
    // The request's path as the portal makes it: the caller's unique name and its token.
    QString sender = message().service().mid(1);
    sender.replace(u'.', u'_');
    const QString path =
        portalPath + "/request/" + sender + u'/' + options.value(QStringLiteral("handle_token")).toString();
    QDBusMessage response = QDBusMessage::createSignal(path, QStringLiteral("org.freedesktop.portal.Request"),
                                                       QStringLiteral("Response"));
    // Response code 0 carries the chosen file as a file URI; code 1 with an empty map is a cancel.
    if (m_answer == Choose)
        response << 0u
                 << QVariantMap{
                        {QStringLiteral("uris"), QStringList{QUrl::fromLocalFile(m_path).toString()}}};
    else
        response << 1u << QVariantMap();
    // The answer comes later, when the user has chosen.
    QTimer::singleShot(0, this, [this, response] { m_bus.send(response); });
    return QDBusObjectPath(path);
}

} // namespace ostrel::test
