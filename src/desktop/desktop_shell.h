#pragma once
// The client's place on a desktop, around its one window: the tray icon and its menu, closing to the
// tray (told once), the window's remembered place and size, notifications on changes of the connection,
// the instance socket's commands (raising the window, the command line), the desktop's proxy settings
// while connected (Linux), the live traffic while the window shows, and reconnecting early after a wake.
//
//     DesktopShell shell(*rootView.window(), instanceServer, {.startHidden = command.hidden});

#include "desktop/connection_notifier.h"
#include "desktop/instance_commands.h"
#include "desktop/proxy_address.h"
#include "desktop/system_proxy_keeper.h"
#include "desktop/tray_model.h"
#include "desktop/wake_watch.h"
#include "utils/subscription.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

class QQuickWindow;

namespace ostrel {

class InstanceServer;
class TrayIcon;

class DesktopShell : public QObject {
    Q_OBJECT

public:
    struct Options {
        bool startHidden = false; // stay in the tray, when there is one (launch at login)
        bool withTray = true;     // false: never look for a tray (tests)
    };

    // Places the window and shows it (unless it starts hidden in a tray); the tray comes after the
    // window's first frame. `window` and `server` (may be null) must outlive the shell.
    DesktopShell(QQuickWindow &window, InstanceServer *server, Options options);
    ~DesktopShell() override;

    void showWindow();
    bool hasTray() const { return m_tray != nullptr; }
    // What the tray shows now.
    TrayView currentTrayView() const;

    // The tray's Connect: the main screen's rules, with the window shown where they need it (signing in,
    // the purchase screen, the region list).
    QCoro::Task<> connectFromTray();
    // Shows the window with the region list over it; true when a region was chosen (and kept).
    QCoro::Task<bool> chooseRegion();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // What the tray's entries start; each runs one at a time.
    enum class TrayJob { ConnectOrChoose, Disconnect };

    void placeWindow();
    // The live traffic is read only while the window shows.
    void watchTrafficWhileShown();
    void copyFromTray(ProxyText kind);
    void rememberPlace();
    QCoro::Task<> finishStart();
    void startTray();
    void refreshTray();
    void onTrayAction(TrayAction action);
    QCoro::Task<> openRegionList();
    // Runs what `start` starts unless a job of that kind still runs: a burst of clicks opens one region
    // list, not one per click.
    void runTrayJob(TrayJob job, const std::function<QCoro::Task<>()> &start);
    QCoro::Task<> runToEnd(TrayJob job, QCoro::Task<> task);

    QQuickWindow &m_window;
    Options m_options;
    QList<TrayJob> m_runningJobs;
    std::unique_ptr<TrayIcon> m_tray;
    InstanceCommands m_commands;
    ConnectionNotifier m_notifier;
    std::unique_ptr<SystemProxyKeeper> m_systemProxy;
    std::unique_ptr<WakeWatch> m_wakeWatch;
    Subscription m_states;
};

} // namespace ostrel
