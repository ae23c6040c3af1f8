/*
 * Probes for the Alipay app by asking whether the URL opener can open its scheme; desktop systems
 * answer false without asking.
 */
#include "utils/device.h"

#include "platform/platform.h"
#include "platform/url_opener.h"

#include <QUrl>

namespace ostrel {

bool Device::isAlipayInstalled() {
    if (isDesktop()) return false;
    return urlOpener().canOpen(QUrl(QStringLiteral("alipays://")));
}

} // namespace ostrel
