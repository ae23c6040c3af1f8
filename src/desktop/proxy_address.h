#pragma once
// The local SOCKS5 proxy as other programs take it: an address for a proxy setting, and a shell line for
// command-line programs. "socks5h": names are resolved by the proxy, so they go through the tunnel too.
//
//     copyProxyText(ProxyText::ShellLine, App().appSettings->getSOCKS5Port());

#include <QString>

namespace ostrel {

enum class ProxyText {
    Address,   // socks5h://127.0.0.1:1080
    ShellLine, // export all_proxy=socks5h://127.0.0.1:1080 ALL_PROXY=socks5h://127.0.0.1:1080
};

QString proxyText(ProxyText kind, int port);
// Puts the text on the clipboard (and the selection, where the system has one).
void copyProxyText(ProxyText kind, int port);

} // namespace ostrel
