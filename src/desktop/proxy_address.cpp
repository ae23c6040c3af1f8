/*
 * Builds the text that points other programs at the local SOCKS5 proxy and copies it to the
 * clipboard. copyProxyText formats through proxyText, so the copied text matches the shown text.
 */
#include "desktop/proxy_address.h"

#include <QClipboard>
#include <QGuiApplication>

namespace ostrel {

QString proxyText(ProxyText kind, int port) {
    const QString address = QStringLiteral("socks5h://127.0.0.1:%1").arg(port);
    if (kind == ProxyText::Address) return address;
    return QStringLiteral("export all_proxy=%1 ALL_PROXY=%1").arg(address);
}

void copyProxyText(ProxyText kind, int port) {
    QClipboard *clipboard = QGuiApplication::clipboard();
    const QString text = proxyText(kind, port);
    clipboard->setText(text);
    // The selection is the buffer a middle click pastes, so the text can be pasted either way.
    if (clipboard->supportsSelection()) clipboard->setText(text, QClipboard::Selection);
}

} // namespace ostrel
