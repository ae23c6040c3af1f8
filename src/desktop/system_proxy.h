#pragma once
// Points the desktop's proxy settings (GNOME's and KDE's, wherever found) at the tunnel's SOCKS5 port, and
// puts back exactly what was there. What was there goes to a journal in the state folder before anything
// changes, and stays there until it has been put back: a client that died while the desktop pointed at it
// restores from the journal at its next start, so the desktop never keeps pointing at a dead port.
//
//     SystemProxy proxy(SystemProxy::desktopSettings(), SystemProxy::defaultJournal());
//     if (!proxy.hasDesktop()) ...     // neither GNOME nor KDE: nothing to point
//     proxy.point(1080);               // the journal is written first
//     proxy.restore();                 // from the journal, which is then removed

#include "desktop/desktop_proxy_settings.h"

#include <QString>
#include <memory>
#include <vector>

namespace ostrel {

class SystemProxy {
public:
    using Settings = std::vector<std::unique_ptr<DesktopProxySettings>>;

    // `settings`: the desktops that may be present (each is asked once, here); `journalFile`: where what
    // was there is kept meanwhile.
    SystemProxy(Settings settings, QString journalFile);

    // GNOME's and KDE's settings as this user has them.
    static Settings desktopSettings();
    // $XDG_STATE_HOME/ostrel/system_proxy.json (else under ~/.local/state).
    static QString defaultJournal();

    // GNOME or KDE was found.
    bool hasDesktop() const { return !m_present.empty(); }
    bool hasJournal() const;
    // Points every desktop found at 127.0.0.1:`port`. What was there is journaled first (a journal from
    // before is kept: it holds what the user had). False, with nothing changed, when the journal could not
    // be written; false too when a desktop refused a value.
    bool point(quint16 port);
    // Puts back what the journal holds and removes it; a desktop that refused stays in the journal for the
    // next try. True when nothing is left to put back.
    bool restore();

private:
    std::vector<std::unique_ptr<DesktopProxySettings>> m_present;
    std::vector<std::unique_ptr<DesktopProxySettings>> m_all;
    QString m_journalFile;
};

} // namespace ostrel
