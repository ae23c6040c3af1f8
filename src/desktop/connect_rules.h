#pragma once
// The main screen's connect rules for the callers without a screen: the tray and the command line.
//
//     switch (connectObstacle()) { case ConnectObstacle::NoRegion: ... }
//     const auto node = findRegion(*App().nodeList, "hong kong");

#include "api/models/vpn_node.h"

#include <QList>
#include <QString>
#include <optional>

namespace ostrel {

// What stands in the way of a start, in the order the main screen checks it.
enum class ConnectObstacle {
    None,
    NotSignedIn,
    Expired,  // the free trial or the PRO period has ended: the purchase screen is the way on
    NoRegion, // no node selected
};

ConnectObstacle connectObstacle();

// How long the tunnel has been up, from the connection service's last statistics; 0 while it is down.
qint64 runningSeconds();

// The node whose id name or name is `text`, ignoring case and surrounding spaces; an id name wins over a
// name.
std::optional<VpnNode> findRegion(const QList<VpnNode> &nodes, const QString &text);

} // namespace ostrel
