#include "desktop/tray_icon.h"

#include "platform/logging.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QImage>

namespace ostrel {

namespace {

const QString watcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString watcherPath = QStringLiteral("/StatusNotifierWatcher");
const QString itemPath = QStringLiteral("/StatusNotifierItem");
const QString menuPath = QStringLiteral("/MenuBar");
constexpr int availabilityTimeoutMs = 2000;

// Unique per icon: several icons of one process (tests) each have a name of their own.
QString nextServiceName() {
    static int icons = 0;
    return QStringLiteral("org.kde.StatusNotifierItem-%1-%2")
        .arg(QCoreApplication::applicationPid())
        .arg(++icons);
}

} // namespace

bool TrayIcon::isAvailable(const QDBusConnection &bus) {
    if (!bus.isConnected() || !bus.interface()->isServiceRegistered(watcherService)) return false;
    QDBusMessage get = QDBusMessage::createMethodCall(watcherService, watcherPath,
                                                      QStringLiteral("org.freedesktop.DBus.Properties"),
                                                      QStringLiteral("Get"));
    get << watcherService << QStringLiteral("IsStatusNotifierHostRegistered");
    const QDBusMessage reply = bus.call(get, QDBus::Block, availabilityTimeoutMs);
    return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty() &&
           qvariant_cast<QDBusVariant>(reply.arguments().first()).variant().toBool();
}

TrayIcon::TrayIcon(const QDBusConnection &bus, QObject *parent)
    : QObject(parent), m_bus(bus), m_serviceName(nextServiceName()), m_item(menuPath),
      m_menu([this](TrayMenu::Entry entry) { onMenuChosen(entry); }),
      m_watcher(watcherService, bus, QDBusServiceWatcher::WatchForRegistration) {
    registerTrayDBusTypes();
    m_bus.registerObject(itemPath, &m_item,
                         QDBusConnection::ExportScriptableContents | QDBusConnection::ExportAllProperties);
    m_bus.registerObject(menuPath, &m_menu,
                         QDBusConnection::ExportScriptableContents | QDBusConnection::ExportAllProperties);
    m_bus.registerService(m_serviceName);
    connect(&m_item, &StatusNotifierItem::activated, this, &TrayIcon::showWindowChosen);
    // A restarted panel brings a new watcher, which knows no icons yet.
    connect(&m_watcher, &QDBusServiceWatcher::serviceRegistered, this, [this] {
        if (m_shownPicture) registerWithWatcher();
    });
}

TrayIcon::~TrayIcon() {
    m_bus.unregisterService(m_serviceName);
    m_bus.unregisterObject(menuPath);
    m_bus.unregisterObject(itemPath);
}

void TrayIcon::show(const TrayView &view) {
    const bool first = !m_shownPicture;
    if (m_shownPicture != view.picture) {
        m_item.setPicture(QImage(trayPictureUrl(view.picture)));
        m_shownPicture = view.picture;
    }
    m_item.setToolTip(view.tooltip);
    m_menu.show(view);
    if (first) registerWithWatcher();
}

void TrayIcon::registerWithWatcher() {
    QDBusMessage call = QDBusMessage::createMethodCall(watcherService, watcherPath, watcherService,
                                                       QStringLiteral("RegisterStatusNotifierItem"));
    call << m_serviceName;
    auto *pending = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(pending, &QDBusPendingCallWatcher::finished, this, [](QDBusPendingCallWatcher *finished) {
        if (finished->isError())
            qCWarning(lcDesktop).noquote()
                << "The tray did not take the icon:" << finished->error().message();
        finished->deleteLater();
    });
}

void TrayIcon::onMenuChosen(TrayMenu::Entry entry) {
    switch (entry) {
    case TrayMenu::Action:
        emit actionChosen(m_menu.view().action);
        break;
    case TrayMenu::Region:
        emit regionChosen();
        break;
    case TrayMenu::ShowWindow:
        emit showWindowChosen();
        break;
    case TrayMenu::Quit:
        emit quitChosen();
        break;
    case TrayMenu::Separator:
        break;
    }
}

} // namespace ostrel
