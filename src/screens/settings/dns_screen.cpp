/*
 * Holds the DNS screen's three lists over fixed tables of modes and resolver pairs, and marks the
 * chosen row of each from the screen's own copy of the choice, read from the facade at
 * construction. choose checks the index, updates the local choice and redraws the marks first, so
 * a tap shows at once; the facade receives the value only after the restart notice, if one is
 * shown, is dismissed. The over-VPN switches are not copied: they are read from the facade and
 * written straight to it.
 */
#include "screens/settings/dns_screen.h"

#include "app/app.h"
#include "platform/logging.h"
#include "ui/dialogs.h"
#include "utils/detached_task.h"

#include <functional>

namespace ostrel {

const QList<DNSScreenState::DNSModeItem> &DNSScreenState::modeItems() {
    // Function-local statics are built once on first call and shared by every screen, so the
    // returned references stay valid for the life of the program.
    static const QList<DNSModeItem> items = {
        {"DNSScreenTCPFallbackMode", "DNSScreenTCPFallbackModeDescription", DNSMode::TCP_Fallback},
        {"DNSScreenTCPOverrideMode", "DNSScreenTCPOverrideModeDescription", DNSMode::TCP_Override},
    };
    return items;
}

const QList<DNSScreenState::DNSServerItem> &DNSScreenState::primaryServerItems() {
    // Kept in the same order as the secondary table, so one index names the same provider in both
    // lists.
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
    m_primaryServers.setRows(primaryServerItems());
    m_secondaryServers.setRows(secondaryServerItems());
}

// The "selected" role captures `chosen` by reference, so it must be a member that outlives the
// model, as m_primary and m_secondary are; assigning the member and refreshing then moves the
// mark.
std::vector<ListModel<DNSScreenState::DNSServerItem>::Role>
DNSScreenState::serverRoles(const QString &chosen) {
    return {
        {"title", [](const DNSServerItem &item) { return QString(item.name + " (" + item.address + ")"); }},
        {"description", [](const DNSServerItem &) { return QString(); }},
        {"selected", [&chosen](const DNSServerItem &item) { return item.address == chosen; }},
    };
}

bool DNSScreenState::isPrimaryOverVpn() const {
    return App().isPrimaryDNSOverVPN;
}

bool DNSScreenState::isSecondaryOverVpn() const {
    return App().isSecondaryDNSOverVPN;
}

QCoro::Task<> DNSScreenState::choose(ListKind list, int index) {
    const QList<DNSServerItem> &servers = list == Primary ? primaryServerItems() : secondaryServerItems();
    // The Mode list is checked against the mode table, and for it `servers` goes unused. Example:
    // choose(Primary, 5) with five servers returns with nothing changed.
    const qsizetype count = list == Mode ? modeItems().size() : servers.size();
    if (index < 0 || index >= count) co_return;

    bool changed = false;
    std::function<void()> apply;
    if (list == Mode) {
        const DNSMode mode = modeItems().at(index).mode;
        m_mode = mode;
        // Compared with the stored value, not the last tap, so tapping the row already stored
        // shows no notice.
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
    // All three lists are redrawn though only one choice moved; each mark reads its own local
    // choice.
    refreshMarks();
    // While disconnected, a change is applied at once with no notice.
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
    // rowPressed emits unconditionally, so a release signals even when no row was pressed.
    rowPressed(-1, -1);
}

// An index that is neither Primary nor Secondary changes nothing but still emits, so QML rereads
// both switches from the facade.
void DNSScreenState::overVpnToggled(int list, bool on) {
    if (list == Primary) App().changeIsPrimaryDNSOverVPN(on);
    if (list == Secondary) App().changeIsSecondaryDNSOverVPN(on);
    emit overVpnChanged();
}

void DNSScreenState::afterFirstFrame() {
    // Unlike the server rows set in the constructor, the mode rows are set here; retranslate later
    // refreshes their loc titles.
    m_modes.setRows(modeItems());
}

void DNSScreenState::refreshMarks() {
    m_modes.refresh();
    m_primaryServers.refresh();
    m_secondaryServers.refresh();
}

} // namespace ostrel
