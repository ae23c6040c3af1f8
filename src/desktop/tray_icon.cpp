/*
 * Publishes the tray icon on the session bus as a StatusNotifierItem with its menu, and announces
 * it to the panel's StatusNotifierWatcher. The constructor exports both objects and claims a
 * service name for this icon. The first show fills in the picture, tooltip and menu, and only then
 * registers with the watcher. A watcher that appears later, as after a panel restart, gets the
 * registration again once a picture has been shown. Menu choices and clicks come back out as
 * TrayIcon signals.
 */
#include "desktop/tray_icon.h"

#include "platform/logging.h"

#include <QCoreApplication>
#include <QCoroSignal>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QImage>

namespace ostrel {

namespace {

const QString watcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString watcherPath = QStringLiteral("/StatusNotifierWatcher");
const QString itemPath = QStringLiteral("/StatusNotifierItem");
const QString menuPath = QStringLiteral("/MenuBar");
// A watcher that has not answered by then counts as no tray.
constexpr int availabilityTimeoutMs = 2000;

// Unique per icon: several icons of one process (tests) each have a name of their own.
QString nextServiceName() {
    // Counts icons in this process. With pid 4321, the first icon is named
    // org.kde.StatusNotifierItem-4321-1.
    static int icons = 0;
    return QStringLiteral("org.kde.StatusNotifierItem-%1-%2")
        .arg(QCoreApplication::applicationPid())
        .arg(++icons);
}

} // namespace

QCoro::Task<bool> TrayIcon::isAvailable(QDBusConnection bus) {
    if (!bus.isConnected()) co_return false;
    // Without a watcher on the bus the call fails at once (no such service).
    QDBusMessage get = QDBusMessage::createMethodCall(watcherService, watcherPath,
                                                      QStringLiteral("org.freedesktop.DBus.Properties"),
                                                      QStringLiteral("Get"));
    // Properties.Get takes an interface name, here the same as the service name, and a property
    // name. The answer is a variant that must hold true.
    get << watcherService << QStringLiteral("IsStatusNotifierHostRegistered");
    const std::unique_ptr<QDBusPendingCallWatcher> call(
        new QDBusPendingCallWatcher(bus.asyncCall(get, availabilityTimeoutMs)));
    co_await qCoro(call.get(), &QDBusPendingCallWatcher::finished);
    const QDBusMessage reply = call->reply();
    // An error, a timeout, an empty reply or a false value all read as no tray host.
    co_return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty() &&
        qvariant_cast<QDBusVariant>(reply.arguments().first()).variant().toBool();
}

TrayIcon::TrayIcon(const QDBusConnection &bus, QObject *parent)
    : QObject(parent), m_bus(bus), m_serviceName(nextServiceName()), m_item(menuPath),
      m_menu([this](TrayMenu::Entry entry) { onMenuChosen(entry); }),
      m_watcher(watcherService, bus, QDBusServiceWatcher::WatchForRegistration) {
    registerTrayDBusTypes();
    constexpr auto exported =
        QDBusConnection::ExportScriptableContents | QDBusConnection::ExportAllProperties;
    // The && chain stops at the first failure, so later steps are skipped, and lastError tells
    // which step failed.
    m_registered = m_bus.registerObject(itemPath, &m_item, exported) &&
                   m_bus.registerObject(menuPath, &m_menu, exported) && m_bus.registerService(m_serviceName);
    if (!m_registered)
        qCWarning(lcDesktop).noquote()
            << "The tray icon could not be registered on the session bus:" << m_bus.lastError().message();
    // A click on the icon does what the menu's show-window entry does.
    connect(&m_item, &StatusNotifierItem::activated, this, &TrayIcon::showWindowChosen);
    // A restarted panel brings a new watcher, which knows no icons yet.
    connect(&m_watcher, &QDBusServiceWatcher::serviceRegistered, this, [this] {
        // Before the first picture there is nothing to re-register; the first show registers
        // itself.
        if (m_shownPicture) registerWithWatcher();
    });
}

TrayIcon::~TrayIcon() {
    if (!m_bus.isConnected()) return; // nothing was registered
    m_bus.unregisterService(m_serviceName);
    m_bus.unregisterObject(menuPath);
    m_bus.unregisterObject(itemPath);
}

void TrayIcon::show(const TrayView &view) {
    // With no picture shown yet, this is the first show, and it registers with the watcher at the
    // end.
    const bool first = !m_shownPicture;
    // The image is loaded and NewIcon emitted only when the picture changes. Tooltip and menu are
    // passed on each time; setToolTip skips unchanged text.
    if (m_shownPicture != view.picture) {
        m_item.setPicture(QImage(trayPictureUrl(view.picture)));
        m_shownPicture = view.picture;
    }
    m_item.setToolTip(view.tooltip);
    m_menu.show(view);
    // Registering last means the watcher's first read of the item finds its picture, tooltip and
    // menu filled.
    if (first) registerWithWatcher();
}

void TrayIcon::registerWithWatcher() {
    QDBusMessage call = QDBusMessage::createMethodCall(watcherService, watcherPath, watcherService,
                                                       QStringLiteral("RegisterStatusNotifierItem"));
    call << m_serviceName;
    // The pending watcher is parented to the icon, and deleteLater frees it once the reply has
    // been handled.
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
        // The action comes from the view last shown, because the entry itself carries no data.
        emit actionChosen(m_menu.view().action);
        break;
    case TrayMenu::Region:
        emit regionChosen();
        break;
    case TrayMenu::CopyAddress:
        emit copyChosen(ProxyText::Address);
        break;
    case TrayMenu::CopyShellLine:
        emit copyChosen(ProxyText::ShellLine);
        break;
    case TrayMenu::ShowWindow:
        emit showWindowChosen();
        break;
    case TrayMenu::Quit:
        emit quitChosen();
        break;
    // Nothing is emitted for Separator; listing it keeps the switch over every entry.
    case TrayMenu::Separator:
        break;
    }
}

} // namespace ostrel
