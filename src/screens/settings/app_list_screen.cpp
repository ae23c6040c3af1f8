/*
 * Feeds the application picker from the connection service's list stream, asks for a fresh list
 * once the first frame is drawn, and keeps the chosen package names that the "selected" role reads
 * and confirm returns. Loading ends with the first non-empty list that arrives while the screen is
 * shown.
 */
#include "screens/settings/app_list_screen.h"

#include "app/app.h"
#include "platform/channel_errors.h"
#include "platform/logging.h"
#include "service/vpn_service.h"
#include "utils/detached_task.h"

namespace ostrel {

namespace {

// Only Android lists its applications; elsewhere the screen keeps waiting and is left by cancel.
QCoro::Task<> queryInstalledApps() {
    try {
        co_await VpnService::queryInstalledApps();
    } catch (const NotImplementedException &error) {
        qCDebug(lcUi).noquote() << "No application list here:" << error.what();
    }
}

} // namespace

QString AppListScreenState::iconUrl(const QByteArray &icon) {
    if (icon.isEmpty()) return {};
    // The PNG bytes are inlined as a base64 data URL, so QML needs no file; an empty icon gives an
    // empty URL and no picture.
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(icon.toBase64());
}

AppListScreenState::AppListScreenState(QObject *parent) : BaseState(parent) {
    m_appLists = App().vpnService->appListStream().listen(
        this, [this](const QList<AppInfo> &apps) { onAppList(apps); });
}

void AppListScreenState::rowTapped(int index) {
    if (!m_rows.contains(index)) return;
    const QString package = m_rows.at(index).packageName;
    // removeAll returns how many were removed: zero means the name was not chosen, so it is
    // appended, and a name is never held twice.
    if (!m_chosen.removeAll(package)) m_chosen << package;
    m_rows.refresh();
}

void AppListScreenState::confirm() {
    if (m_loading || !isShown()) return;
    closeRoute(QVariant(m_chosen));
}

void AppListScreenState::afterFirstFrame() {
    const QVariant arguments = this->arguments();
    if (arguments.canConvert<AppListArguments>()) {
        m_chosen = arguments.value<AppListArguments>().selectedPackages;
        // Rows may already be on screen, so refresh makes their "selected" marks follow the names
        // taken from the route argument.
        m_rows.refresh();
    }
    runDetached(queryInstalledApps(), lcUi());
}

void AppListScreenState::onAppList(const QList<AppInfo> &apps) {
    // An empty list is no answer: keep waiting.
    if (apps.isEmpty() || !isShown()) return;
    m_rows.setRows(apps);
    m_loading = false;
    emit loadingChanged();
}

} // namespace ostrel
