#pragma once
// The DNS settings: how the tunnel resolves names (the mode) and which public resolvers serve as primary
// and secondary DNS, each with its "over VPN" switch. A choice is applied at once through the facade;
// while the tunnel is not disconnected, a changed value is applied only after a notice that the
// connection must be restarted.
//
//     DNSScreenState state;                        // DNSScreen.qml creates it
//     co_await state.choose(DNSScreenState::Primary, 1);   // Cloudflare as primary DNS

#include "common/base_state.h"
#include "service/dns_mode.h"
#include "ui/list_model.h"

#include <QCoroTask>
#include <QList>

namespace ostrel {

class DNSScreenState : public ostrel::BaseState {
    Q_OBJECT
    QML_ELEMENT
    // Roles "title", "description", "selected". Empty until the first frame is drawn.
    Q_PROPERTY(ostrel::ListModelBase *modes READ modes CONSTANT)
    // Roles "title" ("Google (8.8.8.8)"), "description" (empty), "selected".
    Q_PROPERTY(ostrel::ListModelBase *primaryServers READ primaryServers CONSTANT)
    Q_PROPERTY(ostrel::ListModelBase *secondaryServers READ secondaryServers CONSTANT)
    Q_PROPERTY(bool primaryOverVpn READ isPrimaryOverVpn NOTIFY overVpnChanged)
    Q_PROPERTY(bool secondaryOverVpn READ isSecondaryOverVpn NOTIFY overVpnChanged)
    // The row held down now: its list (a ListKind) and index, or -1 for both.
    Q_PROPERTY(int pressedList READ pressedList NOTIFY pressedChanged)
    Q_PROPERTY(int pressedIndex READ pressedIndex NOTIFY pressedChanged)

public:
    enum ListKind { Mode, Primary, Secondary };
    Q_ENUM(ListKind)

    struct DNSModeItem {
        const char *titleKey;
        const char *descriptionKey;
        DNSMode mode;
    };
    struct DNSServerItem {
        QString name;
        QString address;
    };
    // The fixed lists, in the order shown.
    static const QList<DNSModeItem> &modeItems();
    static const QList<DNSServerItem> &primaryServerItems();
    static const QList<DNSServerItem> &secondaryServerItems();

    explicit DNSScreenState(QObject *parent = nullptr);

    ListModelBase *modes() { return &m_modes; }
    ListModelBase *primaryServers() { return &m_primaryServers; }
    ListModelBase *secondaryServers() { return &m_secondaryServers; }
    bool isPrimaryOverVpn() const;
    bool isSecondaryOverVpn() const;
    int pressedList() const { return m_pressedList; }
    int pressedIndex() const { return m_pressedIndex; }
    DNSMode chosenMode() const { return m_mode; }
    QString chosenPrimary() const { return m_primary; }
    QString chosenSecondary() const { return m_secondary; }

    // Marks the row, shows the restart notice when the value changes while the tunnel is not
    // disconnected, then applies the value.
    QCoro::Task<> choose(ListKind list, int index);

    Q_INVOKABLE void rowTapped(int list, int index);
    Q_INVOKABLE void rowPressed(int list, int index);
    Q_INVOKABLE void rowReleased();
    Q_INVOKABLE void overVpnToggled(int list, bool on);

signals:
    void overVpnChanged();
    void pressedChanged();

protected:
    void afterFirstFrame() override;
    void retranslate() override { m_modes.refresh(); }

private:
    void refreshMarks();

    DNSMode m_mode;
    QString m_primary;
    QString m_secondary;
    int m_pressedList = -1;
    int m_pressedIndex = -1;
    ListModel<DNSModeItem> m_modes{{
        {"title", [](const DNSModeItem &item) { return loc(item.titleKey); }},
        {"description", [](const DNSModeItem &item) { return loc(item.descriptionKey); }},
        {"selected", [this](const DNSModeItem &item) { return item.mode == m_mode; }},
    }};
    ListModel<DNSServerItem> m_primaryServers{serverRoles(m_primary)};
    ListModel<DNSServerItem> m_secondaryServers{serverRoles(m_secondary)};

    // An address that is none of the list's (kept from elsewhere) marks no row.
    static std::vector<ListModel<DNSServerItem>::Role> serverRoles(const QString &chosen);
};

} // namespace ostrel
