#pragma once
// The service's log categories. Never log a token, a password or a proxy token.

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcService) // ostrel.service: the loopback interface, its callers, the ports
Q_DECLARE_LOGGING_CATEGORY(lcEngine)  // ostrel.engine: the proxy engine's life and its own output
