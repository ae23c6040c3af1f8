#pragma once
// The system tray's icon and menu, drawn from a TrayView (tray_model.h), through the desktop's tray host on
// the session bus (a StatusNotifierItem with its menu). The menu: Connect or Disconnect, the selected region
// (choosing it opens the region list), Show window, Quit. A click on the icon shows the window.
//
//     TrayIcon tray;
//     connect(&tray, &TrayIcon::quitChosen, qApp, [] { QCoreApplication::exit(0); });
//     tray.show(trayView(input));

#include "desktop/proxy_address.h"
#include "desktop/status_notifier_item.h"
#include "desktop/tray_menu.h"
#include "desktop/tray_model.h"

#include <QCoroTask>
#include <QDBusConnection>
#include <QDBusServiceWatcher>
#include <QObject>
#include <optional>

namespace ostrel {

class TrayIcon : public QObject {
    Q_OBJECT

public:
    // Whether the desktop shows tray icons: a StatusNotifierWatcher with a host is on the bus. Asked
    // without blocking: a watcher that hangs must not freeze the window.
    static QCoro::Task<bool> isAvailable(QDBusConnection bus = QDBusConnection::sessionBus());

    explicit TrayIcon(const QDBusConnection &bus = QDBusConnection::sessionBus(), QObject *parent = nullptr);
    ~TrayIcon() override;

    // Whether the icon's objects and bus name could be registered; without them no tray can show it.
    bool isRegistered() const { return m_registered; }

    // Shows the icon, the first time, and keeps it in step with `view`.
    void show(const TrayView &view);
    // The bus name the icon is registered under with the watcher.
    QString serviceName() const { return m_serviceName; }

signals:
    void actionChosen(ostrel::TrayAction action);
    void regionChosen();
    void copyChosen(ostrel::ProxyText kind);
    void showWindowChosen();
    void quitChosen();

private:
    void registerWithWatcher();
    void onMenuChosen(TrayMenu::Entry entry);

    QDBusConnection m_bus;
    QString m_serviceName;
    bool m_registered = false;
    StatusNotifierItem m_item;
    TrayMenu m_menu;
    QDBusServiceWatcher m_watcher;
    // Empty until the first show(), which registers the icon.
    std::optional<TrayPicture> m_shownPicture;
};

} // namespace ostrel
