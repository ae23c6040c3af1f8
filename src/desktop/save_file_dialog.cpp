/*
 * Asks the desktop portal's FileChooser, over the session bus, where to save a file, and waits as
 * a coroutine for the request's Response signal. chooseSaveFile picks a per-call token and works
 * out the request path from it. It starts a ResponseListener on that path before calling SaveFile.
 * A QDBusServiceWatcher reports the portal leaving the bus as an answer too. If the call returns a
 * different handle path, the listener moves there. choiceOf then turns the response code and uris
 * into a SaveFileChoice.
 */
#include "desktop/save_file_dialog.h"

#include "desktop/desktop_portal.h"
#include "platform/logging.h"
#include "platform/timings.h"

#include <QCoroSignal>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QUrl>
#include <optional>

namespace ostrel {

namespace {

const QString requestInterface = QStringLiteral("org.freedesktop.portal.Request");

// Hears the one answer of a portal request: its Response signal.
class PortalResponse : public QObject {
    Q_OBJECT

public:
    bool received = false;
    bool portalGone = false;
    uint response = 2; // the portal's "ended some other way"
    QVariantMap results;

public slots:
    void onResponse(uint code, const QVariantMap &answer) {
        received = true;
        response = code;
        results = answer;
        emit answered();
    }
    // A portal that ended (crashed) with its dialog open never answers.
    void onPortalGone() {
        // Once a real answer has come, the portal leaving afterwards changes nothing, and answered
        // is not emitted twice.
        if (received) return;
        received = true;
        portalGone = true;
        emit answered();
    }

signals:
    void answered();
};

// Where the portal will put the request of `token` (named in advance, so the answer cannot come before
// we listen for it).
QString requestPath(const QDBusConnection &bus, const QString &token) {
    // baseService is the connection's unique name, such as :1.42. Dropping the colon and turning
    // dots into underscores gives 1_42, the form the request path uses.
    QString sender = bus.baseService().mid(1);
    sender.replace(u'.', u'_');
    return desktopPortal::path + QStringLiteral("/request/") + sender + u'/' + token;
}

// Hears the Response of the request at `path` while it lives.
class ResponseListener {
public:
    ResponseListener(QDBusConnection bus, QString path, PortalResponse &response)
        : m_bus(std::move(bus)), m_path(std::move(path)), m_response(response) {
        // The match is on service, path, interface and member, so only this request's Response
        // reaches onResponse.
        m_bus.connect(desktopPortal::service, m_path, requestInterface, QStringLiteral("Response"),
                      &m_response, SLOT(onResponse(uint, QVariantMap)));
    }
    // Disconnecting here lets listener.emplace drop the precomputed path before listening at the
    // returned one.
    ~ResponseListener() {
        m_bus.disconnect(desktopPortal::service, m_path, requestInterface, QStringLiteral("Response"),
                         &m_response, SLOT(onResponse(uint, QVariantMap)));
    }
    ResponseListener(const ResponseListener &) = delete;
    ResponseListener &operator=(const ResponseListener &) = delete;
    const QString &path() const { return m_path; }

private:
    QDBusConnection m_bus;
    QString m_path;
    PortalResponse &m_response;
};

// Code 1 is taken as the user cancelling. Any other non-zero code, or a first uri that is not a
// local file, is also reported as Cancelled, with a warning. Only code 0 with a file URI gives
// Chosen and its local path.
SaveFileChoice choiceOf(const PortalResponse &response) {
    if (response.portalGone) {
        qCWarning(lcDesktop) << "The desktop portal ended while its file dialog was open";
        return {SaveFileChoice::Unavailable, {}};
    }
    if (response.response == 1) return {SaveFileChoice::Cancelled, {}};
    const QStringList uris = response.results.value(QStringLiteral("uris")).toStringList();
    const QUrl chosen = uris.isEmpty() ? QUrl() : QUrl(uris.first());
    if (response.response != 0 || !chosen.isLocalFile()) {
        qCWarning(lcDesktop) << "The file dialog ended without a file:" << response.response << uris;
        return {SaveFileChoice::Cancelled, {}};
    }
    return {SaveFileChoice::Chosen, chosen.toLocalFile()};
}

} // namespace

QCoro::Task<SaveFileChoice> chooseSaveFile(QString title, QString suggestedName) {
    // Counts calls in this process, so each request gets its own token and therefore its own path.
    static int requests = 0;
    QDBusConnection bus = QDBusConnection::sessionBus();
    // With no session bus, the default choice, Unavailable, is returned.
    if (!bus.isConnected()) co_return SaveFileChoice{};
    const QString token = QStringLiteral("ostrel_save_%1").arg(++requests);
    PortalResponse response;
    std::optional<ResponseListener> listener;
    // The listener exists before SaveFile is called, so a Response that comes right after the
    // call's reply is still caught.
    listener.emplace(bus, requestPath(bus, token), response);

    QDBusMessage call = QDBusMessage::createMethodCall(desktopPortal::service, desktopPortal::path,
                                                       QStringLiteral("org.freedesktop.portal.FileChooser"),
                                                       QStringLiteral("SaveFile"));
    const QVariantMap options{{QStringLiteral("handle_token"), token},
                              {QStringLiteral("current_name"), suggestedName},
                              {QStringLiteral("modal"), true}};
    // The empty first argument is the parent window identifier, which is left unset.
    call << QString() << title << options;
    // onPortalGone ends the wait below if the portal leaves the bus while the dialog is open.
    QDBusServiceWatcher portal(desktopPortal::service, bus, QDBusServiceWatcher::WatchForUnregistration);
    QObject::connect(&portal, &QDBusServiceWatcher::serviceUnregistered, &response,
                     &PortalResponse::onPortalGone);
    // The timeout bounds only the SaveFile call, which returns a handle. The user's time in the
    // dialog is waited for through the Response signal, with no limit.
    QDBusPendingCallWatcher watcher(bus.asyncCall(call, int(timings().portalCallTimeout.count())));
    co_await qCoro(&watcher, &QDBusPendingCallWatcher::finished);
    const QDBusPendingReply<QDBusObjectPath> handle = watcher;
    // An error here means no dialog was shown, so the result is the default, Unavailable.
    if (handle.isError()) {
        qCWarning(lcDesktop).noquote() << "No file dialog:" << handle.error().message();
        co_return SaveFileChoice{};
    }
    // An older portal names the request itself.
    if (handle.value().path() != listener->path()) listener.emplace(bus, handle.value().path(), response);
    // The answer may have come in the same turn of the event loop as the call's reply.
    if (!response.received) co_await qCoro(&response, &PortalResponse::answered);
    co_return choiceOf(response);
}

} // namespace ostrel

#include "save_file_dialog.moc"
