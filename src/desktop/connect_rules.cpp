/*
 * Works out the tray's and command line's view of connecting from the app facade's current state:
 * what blocks a start, how long the tunnel has been up, and which node some typed text names.
 * Nothing is cached, so each call reads the facade again.
 */
#include "desktop/connect_rules.h"

#include "app/app.h"
#include "platform/clock.h"
#include "utils/saturating.h"

#include <algorithm>

namespace ostrel {

ConnectObstacle connectObstacle() {
    const AppImpl &app = App();
    if (!app.account) return ConnectObstacle::NotSignedIn;
    if (app.isExpiredFreeTrial() || app.isExpiredProAccount()) return ConnectObstacle::Expired;
    if (!app.selectedNode) return ConnectObstacle::NoRegion;
    return ConnectObstacle::None;
}

qint64 runningSeconds() {
    const std::optional<qint64> started = App().vpnService->stats().connectionStartDate;
    if (!started) return 0;
    // A start date a little ahead of this computer's clock counts as just started.
    return std::max<qint64>(0, saturatingSub(clock().now().toMSecsSinceEpoch(), *started) / 1000);
}

std::optional<VpnNode> findRegion(const QList<VpnNode> &nodes, const QString &text) {
    const QString wanted = text.trimmed();
    if (wanted.isEmpty()) return std::nullopt;
    // The whole list is searched once per field, so a later node whose idname matches beats an
    // earlier node that matches only by name.
    for (QString VpnNode::*field : {&VpnNode::idname, &VpnNode::name})
        for (const VpnNode &node : nodes)
            if (QString::compare(node.*field, wanted, Qt::CaseInsensitive) == 0) return node;
    return std::nullopt;
}

} // namespace ostrel
