#include "platform/logging.h"

Q_LOGGING_CATEGORY(lcApp, "ostrel.app")
Q_LOGGING_CATEGORY(lcApi, "ostrel.api")
Q_LOGGING_CATEGORY(lcVpn, "ostrel.vpn")
Q_LOGGING_CATEGORY(lcPush, "ostrel.push")
Q_LOGGING_CATEGORY(lcUi, "ostrel.ui")
Q_LOGGING_CATEGORY(lcPlatform, "ostrel.platform")
Q_LOGGING_CATEGORY(lcDesktop, "ostrel.desktop")
