#include "platform/url_opener.h"

#include "platform/logging.h"

#include <QDesktopServices>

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
        qCWarning(lcPlatform).noquote() << "Cannot open address" << url.toDisplayString(QUrl::RemoveUserInfo);
        return false;
    }
    return QDesktopServices::openUrl(url);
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
