#pragma once
// The settings hub: connection preferences, the palette, the account, the local SOCKS ports, the referral program,
// support and the logs, the language, sharing, the legal pages and logging out. Every value it shows is read
// from the facade and the settings store at each rebuild; every change is written back at once.
//
// The rows come from one table (rowTable in the .cpp): a row is added by adding an entry there, with the
// rule that says when it shows, what it reads, and its tap or switch action.
//
//     SettingsScreenState state;               // SettingsScreen.qml creates it
//     state.rowViews();                        // what the list shows now, in order
//     state.rowTapped(SettingsRow::DNS);       // opens the DNS screen and rebuilds when it closes

#include "common/base_state.h"
#include "service/dns_mode.h"
#include "service/vpn_state.h"
#include "ui/list_model.h"
#include "utils/subscription.h"

#include <QCoroTask>
#include <QHash>
#include <QList>
#include <QSize>

namespace ostrel {

struct AccountUpdatedEvent;

class SettingsScreenState : public ostrel::BaseState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hasAccount READ hasAccount NOTIFY rebuilt)
    Q_PROPERTY(QString headerTitle READ headerTitle NOTIFY rebuilt)
    // One row per shown row, in order; roles as the members of SettingsRowView, with "row" (a
    // SettingsRow), "name" (its key, for object names), "iconWidth", "iconHeight", "movable" (a
    // switch that can be moved) and "busy".
    Q_PROPERTY(ostrel::ListModelBase *rows READ rows CONSTANT)
    Q_PROPERTY(QString versionText READ versionText NOTIFY rebuilt)
    Q_PROPERTY(bool developmentMode READ isDevelopmentMode NOTIFY rebuilt)
    // The row held down now (a SettingsRow), or -1.
    Q_PROPERTY(int pressedRow READ pressedRow NOTIFY pressedRowChanged)
    Q_PROPERTY(bool shareNoticeShown READ isShareNoticeShown NOTIFY shareNoticeShownChanged)

public:
    // Every row of the list; the switch rows are never tinted.
    enum class SettingsRow {
        ShowConnectionStats,
        GlobalRouting,
        DNS,
        LaunchAtLogin,
        ConnectAtStart,
        Reconnect,
        SystemProxy,
        Notifications,
        Theme,
        DisallowApps,
        AccountDetails,
        SocksPort,
        BindReferralCode,
        Affiliate,
        CustomerSupport,
        Logs,
        Language,
        ShareApp,
        TermsOfService,
        PrivacyPolicy,
        Logout,
    };
    Q_ENUM(SettingsRow)
    // What a row shows at its end.
    enum class Trailing { Switch, Arrow, ChatPicture, ShareIcon, Nothing };
    Q_ENUM(Trailing)

    // One shown row.
    struct SettingsRowView {
        SettingsRow row = SettingsRow::DNS;
        QString title;
        QString icon; // a picture URL, or empty
        QSize iconSize;
        Trailing trailing = Trailing::Nothing;
        QString value;        // the text before the arrow, or empty
        bool checked = false; // a switch's position
        bool enabled = true;  // a switch that can be moved
        bool busy = false;    // the row's action is under way (a spinner at its end)
        bool startsGroup = false;
    };

    explicit SettingsScreenState(QObject *parent = nullptr);
    ~SettingsScreenState() override;

    // "Mode 1, 8.8.8.8 / 8.8.4.4".
    static QString dnsSummary(DNSMode mode, const QString &primary, const QString &secondary);
    // The language row's value for a stored locale's codes; "Automatic" (localised) for none or another.
    static QString languageName(const QString &languageCode, const QString &countryCode);

    bool hasAccount() const;
    QString headerTitle() const;
    // What the list shows now, read afresh from the facade and the settings store.
    QList<SettingsRowView> rowViews() const;
    ListModelBase *rows() { return &m_rows; }
    QString versionText() const;
    bool isDevelopmentMode() const;
    int pressedRow() const { return m_pressedRow; }
    bool isShareNoticeShown() const { return m_shareNoticeShown; }
    int versionTapCount() const { return m_versionTapCount; }

    // A press on a tappable row tints it until it is released or cancelled.
    Q_INVOKABLE void rowPressed(int row);
    Q_INVOKABLE void rowReleased();
    // A completed tap runs the row's action once (QML passes a SettingsRow).
    Q_INVOKABLE void rowTapped(int row);
    Q_INVOKABLE void switchToggled(int row, bool on);
    Q_INVOKABLE void versionTapped();

    // The waiting actions behind rowTapped, for tests.
    QCoro::Task<> openDNS();
    QCoro::Task<> openDisallowedApps();
    QCoro::Task<> logOut();
    QCoro::Task<> shareApp();
    // The development-mode toggle: the fifth tap flips the mode and shows the success dialog.
    QCoro::Task<> countVersionTap();

signals:
    void rebuilt();
    void pressedRowChanged();
    void shareNoticeShownChanged();

protected:
    void afterFirstFrame() override;
    void routeUncovered() override;
    void retranslate() override { rebuild(); }

private:
    struct RowSpec;
    static const QList<RowSpec> &rowTable();
    static const RowSpec *specOf(int row);

    QCoro::Task<> pushAndRebuild(QString route);
    // Reads every row again; the list keeps its items while the same rows show.
    void rebuild();

    bool m_showConnectionStats = false;
    bool m_globalRouting = false;
    bool m_versionShown = false;
    int m_versionTapCount = 0;
    int m_pressedRow = -1;
    bool m_shareNoticeShown = false;
    bool m_loggingOut = false;
    // The connection's state at the last rebuild: the monitor repeats it every second.
    std::optional<VpnState> m_connectionState;
    Subscription m_accountUpdates;
    Subscription m_states;
    QHash<SettingsRow, SettingsRowView> m_views;
    ListModel<SettingsRow> m_rows;
};

} // namespace ostrel
