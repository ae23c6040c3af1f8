#pragma once
// The diagnostic log's categories, one per subsystem. Never log a token, a password or a proxy token.

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcApp)      // ostrel.app: facade, start-up, settings store
Q_DECLARE_LOGGING_CATEGORY(lcApi)      // ostrel.api: remote API client and records
Q_DECLARE_LOGGING_CATEGORY(lcVpn)      // ostrel.vpn: background service and VPN extension
Q_DECLARE_LOGGING_CATEGORY(lcPush)     // ostrel.push: push notification bridge
Q_DECLARE_LOGGING_CATEGORY(lcUi)       // ostrel.ui: screens, dialogs, navigation
Q_DECLARE_LOGGING_CATEGORY(lcPlatform) // ostrel.platform: keychain, reporter, channels, URL opener
Q_DECLARE_LOGGING_CATEGORY(lcDesktop)  // ostrel.desktop: tray, instance socket, command line, autostart
