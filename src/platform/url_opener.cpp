/*
 * Checks and opens addresses that come from outside the program, and decides which hosts count as
 * this computer. open refuses anything canOpen rejects, and passes a mail address on only after
 * reducedMailAddress has cut it down. urlOpener returns a process-wide pointer that starts at the
 * static system opener. setUrlOpener swaps that pointer, and null restores the system opener.
 */
#include "platform/url_opener.h"

#include "platform/logging.h"

#include <QDesktopServices>
#include <QHostAddress>
#include <QUrlQuery>

namespace ostrel {

// Addresses come from the remote service and from push notifications. Only web and mail addresses are
// handed on, so such an address can never make the desktop open a local file or start a program.
bool SystemUrlOpener::canOpen(const QUrl &url) const {
    static const QStringList openableSchemes = {QStringLiteral("http"), QStringLiteral("https"),
                                                QStringLiteral("mailto")};
    return url.isValid() && openableSchemes.contains(url.scheme().toLower()) &&
           (url.scheme().compare(QLatin1String("mailto"), Qt::CaseInsensitive) == 0 || !url.host().isEmpty());
}

bool SystemUrlOpener::open(const QUrl &url) {
    if (!canOpen(url)) {
        // RemoveUserInfo keeps any user name and password in the address out of the log.
        qCWarning(lcPlatform).noquote() << "Cannot open address" << url.toDisplayString(QUrl::RemoveUserInfo);
        return false;
    }
    const bool mail = url.scheme().compare(QLatin1String("mailto"), Qt::CaseInsensitive) == 0;
    return QDesktopServices::openUrl(mail ? reducedMailAddress(url) : url);
}

QUrl reducedMailAddress(const QUrl &url) {
    QUrl reduced;
    reduced.setScheme(QStringLiteral("mailto"));
    // Only the first comma-separated recipient is kept, so "a@x, b@y" becomes "a@x".
    reduced.setPath(url.path().section(u',', 0, 0).trimmed());
    const QUrlQuery query(url);
    if (query.hasQueryItem(QStringLiteral("subject"))) {
        QUrlQuery subject;
        subject.addQueryItem(QStringLiteral("subject"),
                             query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded));
        reduced.setQuery(subject);
    }
    return reduced;
}

bool isLocalHost(const QString &host) {
    return host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 ||
           QHostAddress(host).isLoopback();
}

bool isEncryptedOrLocal(const QUrl &url) {
    const QString scheme = url.scheme().toLower();
    // https needs only a host, http passes only for this computer, and any other scheme is false.
    if (scheme == QLatin1String("https")) return !url.host().isEmpty();
    return scheme == QLatin1String("http") && isLocalHost(url.host());
}

namespace {
SystemUrlOpener systemOpener;
UrlOpener *installedOpener = &systemOpener;
} // namespace

UrlOpener &urlOpener() {
    return *installedOpener;
}

void setUrlOpener(UrlOpener *replacement) {
    installedOpener = replacement ? replacement : &systemOpener;
}

} // namespace ostrel
