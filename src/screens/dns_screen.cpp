/*
 * Backs the DNS settings screen. It keeps its own copy of the mode and both server addresses,
 * taken from App() when built, and turns fixed tables into QVariantMap rows that mark the copy's
 * choice. A tap runs choose, which updates the copy and redraws at once, may wait on a restart
 * notice, and only then applies the choice through App(). The over-VPN switches go straight to
 * App() and are read back from it.
 */
#include "screens/dns_screen.h"

#include "app/app.h"
#include "platform/logging.h"
#include "ui/dialogs.h"
#include "utils/detached_task.h"

#include <functional>

namespace ostrel {

// Function-local statics build each table once, on first call, and hand out references to it; the
// row index the view sends is an index into these lists.
const QList<DNSScreenState::DNSModeItem> &DNSScreenState::modeItems() {
    static const QList<DNSModeItem> items = {
        {"DNSScreenTCPFallbackMode", "DNSScreenTCPFallbackModeDescription", DNSMode::TCP_Fallback},
        {"DNSScreenTCPOverrideMode", "DNSScreenTCPOverrideModeDescription", DNSMode::TCP_Override},
    };
    return items;
}

const QList<DNSScreenState::DNSServerItem> &DNSScreenState::primaryServerItems() {
    static const QList<DNSServerItem> items = {
        {"Google", "8.8.8.8"},         {"Cloudflare", "1.1.1.1"}, {"Quad9", "9.9.9.9"},
        {"OpenDNS", "208.67.222.222"}, {"Yandex", "77.88.8.8"},
    };
    return items;
}

const QList<DNSScreenState::DNSServerItem> &DNSScreenState::secondaryServerItems() {
    static const QList<DNSServerItem> items = {
        {"Google", "8.8.4.4"},         {"Cloudflare", "1.0.0.1"}, {"Quad9", "149.112.112.112"},
        {"OpenDNS", "208.67.220.220"}, {"Yandex", "77.88.8.1"},
    };
    return items;
}

DNSScreenState::DNSScreenState(QObject *parent)
    : BaseState(parent), m_mode(App().dnsMode), m_primary(App().primaryDNS), m_secondary(App().secondaryDNS) {
}

QVariantList DNSScreenState::modes() const {
    QVariantList rows;
    if (!m_modesShown) return rows;
    for (const DNSModeItem &item : modeItems())
        rows << QVariantMap{{"title", loc(item.titleKey)},
                            {"description", loc(item.descriptionKey)},
                            {"selected", item.mode == m_mode}};
    return rows;
}

QVariantList DNSScreenState::primaryServers() const {
    return serverRows(primaryServerItems(), m_primary);
}

QVariantList DNSScreenState::secondaryServers() const {
    return serverRows(secondaryServerItems(), m_secondary);
}

// An address that is none of the list's (kept from elsewhere) marks no row.
QVariantList DNSScreenState::serverRows(const QList<DNSServerItem> &items, const QString &chosen) const {
    QVariantList rows;
    for (const DNSServerItem &item : items)
        rows << QVariantMap{{"title", item.name + " (" + item.address + ")"},
                            {"selected", item.address == chosen}};
    return rows;
}

bool DNSScreenState::isPrimaryOverVpn() const {
    return App().isPrimaryDNSOverVPN;
}

bool DNSScreenState::isSecondaryOverVpn() const {
    return App().isSecondaryDNSOverVPN;
}

QCoro::Task<> DNSScreenState::choose(ListKind list, int index) {
    // For the Mode list `servers` refers to the secondary table but goes unused; count then comes
    // from the mode table.
    const QList<DNSServerItem> &servers = list == Primary ? primaryServerItems() : secondaryServerItems();
    const qsizetype count = list == Mode ? modeItems().size() : servers.size();
    // An index out of range, e.g. 5 with five servers, ends the task before any state changes or
    // any signal.
    if (index < 0 || index >= count) co_return;

    bool changed = false;
    std::function<void()> apply;
    if (list == Mode) {
        const DNSMode mode = modeItems().at(index).mode;
        m_mode = mode;
        // changed compares with what App() holds, not with the screen's copy, so tapping the row
        // App() already has shows no notice.
        changed = mode != App().dnsMode;
        apply = [mode] { App().changeDNSMode(mode); };
    } else if (list == Primary) {
        const QString address = servers.at(index).address;
        m_primary = address;
        changed = address != App().primaryDNS;
        apply = [address] { App().changePrimaryDNS(address); };
    } else {
        const QString address = servers.at(index).address;
        m_secondary = address;
        changed = address != App().secondaryDNS;
        apply = [address] { App().changeSecondaryDNS(address); };
    }
    // Emitted before the wait, so the row marks move while the notice is up.
    emit rebuilt();
    // The notice shows only when the value differs from App()'s and App() is not disconnected;
    // apply runs after that await in either case.
    if (changed && !App().isDisconnected())
        co_await showSuccessDialog(loc("DNSScreenRestartConnectionIsNeededDialogText"));
    // The choice is the user's even if the screen has closed meanwhile: apply needs nothing of it.
    apply();
}

void DNSScreenState::rowTapped(int list, int index) {
    runDetached(choose(static_cast<ListKind>(list), index), lcUi());
}

void DNSScreenState::rowPressed(int list, int index) {
    m_pressedList = list;
    m_pressedIndex = index;
    emit pressedChanged();
}

void DNSScreenState::rowReleased() {
    rowPressed(-1, -1);
}

void DNSScreenState::overVpnToggled(int list, bool on) {
    // A list value other than Primary or Secondary changes nothing but still emits rebuilt.
    if (list == Primary) App().changeIsPrimaryDNSOverVPN(on);
    if (list == Secondary) App().changeIsSecondaryDNSOverVPN(on);
    emit rebuilt();
}

void DNSScreenState::afterFirstFrame() {
    m_modesShown = true;
    emit rebuilt();
}

} // namespace ostrel
