#pragma once
// The system tray's icon and menu, drawn from a TrayView (tray_model.h). The menu: Connect or Disconnect,
// the selected region (choosing it opens the region list), Show window, Quit. A click on the icon shows
// the window.
//
//     TrayIcon tray;
//     connect(&tray, &TrayIcon::quitChosen, qApp, &QCoreApplication::quit);
//     tray.show(trayView(input));

#include "desktop/tray_model.h"

#include <QMenu>
#include <QObject>
#include <QSystemTrayIcon>

class QAction;

namespace ostrel {

class TrayIcon : public QObject {
    Q_OBJECT

public:
    // Whether the desktop has a tray to show an icon in (a StatusNotifierItem host or an XEmbed tray).
    static bool isAvailable();

    explicit TrayIcon(QObject *parent = nullptr);
    ~TrayIcon() override;

    // Shows the icon, the first time, and keeps it in step with `view`.
    void show(const TrayView &view);
    void showMessage(const QString &text);

signals:
    void actionChosen(ostrel::TrayAction action);
    void regionChosen();
    void showWindowChosen();
    void quitChosen();

private:
    QMenu m_menu;
    QSystemTrayIcon m_icon;
    QAction *m_action = nullptr;
    QAction *m_region = nullptr;
    QAction *m_showWindow = nullptr;
    QAction *m_quit = nullptr;
    TrayAction m_shownAction = TrayAction::Connect;
    std::optional<TrayPicture> m_shownPicture;
};

} // namespace ostrel
