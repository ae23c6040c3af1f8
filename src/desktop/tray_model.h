#pragma once
// What the tray shows for a moment of the connection: its picture, its tooltip and its menu. Pure: the
// tray icon draws it, tests read it.
//
//     const TrayView view = trayView({.state = VpnState::Connected, .signedIn = true,
//                                     .regionName = "Japan", .connectedSeconds = 75});
//     view.picture;        // TrayPicture::Connected
//     view.tooltip;        // "Ostrel\nConnected\nRegion: Japan\nTime: 00:01:15"
//     (with a traffic reading, one more line: "Down 1.20 MB/s (35.4 MB), up 20.0 kB/s (1.10 MB)")

#include "service/traffic_meter.h"
#include "service/vpn_state.h"

#include <QString>
#include <optional>

namespace ostrel {

enum class TrayPicture { Disconnected, Connecting, Connected };

// What the first menu entry does when chosen.
enum class TrayAction { Connect, Disconnect };

struct TrayInput {
    VpnState state = VpnState::Disconnected;
    bool starting = false; // a start is on its way (the desktop service reports only down and up)
    bool signedIn = false;
    std::optional<QString> regionName;     // the selected node's name
    qint64 connectedSeconds = 0;           // the running time while connected
    bool reconnecting = false;             // a dropped tunnel is being started again
    std::optional<TrafficReading> traffic; // the live traffic, while it is read
};

struct TrayView {
    TrayPicture picture = TrayPicture::Disconnected;
    QString stateText;
    QString tooltip;
    TrayAction action = TrayAction::Connect;
    QString actionText;
    bool actionEnabled = false;
    QString regionText;         // "Region: Japan", or "No region selected"
    bool regionEnabled = false; // choosing it opens the region list
};

TrayView trayView(const TrayInput &input);
// "Down 1.20 MB/s (35.4 MB), up 20.0 kB/s (1.10 MB)": the speeds and the totals of a traffic reading.
QString trafficLine(const TrafficReading &reading);
// Where a picture lives among the pictures of assets/images.
QString trayPictureUrl(TrayPicture picture);

} // namespace ostrel
