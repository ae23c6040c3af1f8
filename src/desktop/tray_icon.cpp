#include "desktop/tray_icon.h"

#include <QAction>
#include <QIcon>

namespace ostrel {

bool TrayIcon::isAvailable() {
    return QSystemTrayIcon::isSystemTrayAvailable();
}

TrayIcon::TrayIcon(QObject *parent) : QObject(parent) {
    m_action = m_menu.addAction(QString(), this, [this] { emit actionChosen(m_shownAction); });
    m_region = m_menu.addAction(QString(), this, &TrayIcon::regionChosen);
    m_menu.addSeparator();
    m_showWindow = m_menu.addAction(QString(), this, &TrayIcon::showWindowChosen);
    m_quit = m_menu.addAction(QString(), this, &TrayIcon::quitChosen);
    m_icon.setContextMenu(&m_menu);
    connect(&m_icon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick)
            emit showWindowChosen();
    });
}

TrayIcon::~TrayIcon() = default;

void TrayIcon::show(const TrayView &view) {
    if (m_shownPicture != view.picture) {
        m_icon.setIcon(QIcon(trayPictureUrl(view.picture)));
        m_shownPicture = view.picture;
    }
    m_icon.setToolTip(view.tooltip);
    m_shownAction = view.action;
    m_action->setText(view.actionText);
    m_action->setEnabled(view.actionEnabled);
    m_region->setText(view.regionText);
    m_region->setEnabled(view.regionEnabled);
    m_showWindow->setText(qtTrId("DesktopTrayShowWindowItem"));
    m_quit->setText(qtTrId("DesktopTrayQuitItem"));
    if (!m_icon.isVisible()) m_icon.show();
}

void TrayIcon::showMessage(const QString &text) {
    m_icon.showMessage(QStringLiteral("Ostrel"), text, QIcon(QStringLiteral(":/assets/ostrel.png")));
}

} // namespace ostrel
