/*
 * Turns a TrayInput into a TrayView in one pass. The picture is chosen first; the state text, menu
 * action and tooltip are then derived from the picture and the input. trayPictureUrl maps each
 * picture to its resource path.
 */
#include "desktop/tray_model.h"

#include "i18n/placeholders.h"
#include "screens/connect/main_screen.h"

namespace ostrel {

namespace {

TrayPicture pictureFor(const TrayInput &input) {
    // Connected wins over the starting and reconnecting flags.
    if (input.state == VpnState::Connected) return TrayPicture::Connected;
    // The flags are checked before the state. Example: state Disconnected with starting set gives
    // Connecting.
    if (input.starting || input.reconnecting) return TrayPicture::Connecting;
    switch (input.state) {
    case VpnState::Connecting:
    case VpnState::Reconnecting:
    case VpnState::Disconnecting:
        return TrayPicture::Connecting;
    default:
        return TrayPicture::Disconnected;
    }
}

QString stateTextFor(const TrayInput &input, TrayPicture picture) {
    // Checked first: Disconnecting has the Connecting picture but its own text.
    if (input.state == VpnState::Disconnecting) return qtTrId("DesktopTrayStateDisconnecting");
    // Example: state Disconnected with reconnecting set gives the Connecting picture and the
    // Reconnecting text.
    if (input.reconnecting && picture != TrayPicture::Connected)
        return qtTrId("DesktopTrayStateReconnecting");
    switch (picture) {
    case TrayPicture::Connected:
        return qtTrId("DesktopTrayStateConnected");
    case TrayPicture::Connecting:
        return qtTrId("DesktopTrayStateConnecting");
    case TrayPicture::Disconnected:
        break;
    }
    // Reached only by Disconnected, and it keeps every path returning.
    return qtTrId("DesktopTrayStateDisconnected");
}

} // namespace

QString trafficLine(const TrafficReading &reading) {
    const auto format = &TrafficMeter::formatBytes;
    // The placeholders are filled in this order: down speed, down total, up speed, up total.
    return fillPlaceholders(qtTrId("DesktopTrafficTemplate"),
                            {format(reading.downPerSecond), format(reading.total.down),
                             format(reading.upPerSecond), format(reading.total.up)});
}

TrayView trayView(const TrayInput &input) {
    TrayView view;
    view.picture = pictureFor(input);
    view.stateText = stateTextFor(input, view.picture);
    view.regionText = input.regionName
                          ? fillPlaceholders(qtTrId("DesktopTrayRegionTemplate"), {*input.regionName})
                          : qtTrId("DesktopTrayNoRegionText");

    // As the main screen's button: a tunnel that is up or coming up is taken down; one going down waits.
    const bool upOrComingUp =
        view.picture != TrayPicture::Disconnected && input.state != VpnState::Disconnecting;
    view.action = upOrComingUp ? TrayAction::Disconnect : TrayAction::Connect;
    view.actionText = qtTrId(upOrComingUp ? "DesktopTrayDisconnectItem" : "DesktopTrayConnectItem");
    // Taking the tunnel down needs no account; bringing it up does.
    view.actionEnabled = input.state != VpnState::Disconnecting && (upOrComingUp || input.signedIn);
    view.regionEnabled = input.signedIn;

    // The first line is the product name, not a catalogue text.
    QStringList lines{QStringLiteral("Ostrel"), view.stateText};
    if (!input.signedIn)
        lines << qtTrId("DesktopTrayNotSignedInText");
    else
        lines << view.regionText;
    if (view.picture == TrayPicture::Connected)
        lines << fillPlaceholders(qtTrId("DesktopTrayTimeTemplate"),
                                  {MainScreenState::formatDuration(input.connectedSeconds)});
    // Time and traffic lines appear only while Connected; the traffic line also needs a reading.
    if (view.picture == TrayPicture::Connected && input.traffic) lines << trafficLine(*input.traffic);
    view.tooltip = lines.join(u'\n');
    return view;
}

QString trayPictureUrl(TrayPicture picture) {
    switch (picture) {
    case TrayPicture::Connected:
        return QStringLiteral(":/assets/images/tray_connected.png");
    case TrayPicture::Connecting:
        return QStringLiteral(":/assets/images/tray_connecting.png");
    case TrayPicture::Disconnected:
        break;
    }
    // Reached only by Disconnected.
    return QStringLiteral(":/assets/images/tray_disconnected.png");
}

} // namespace ostrel
