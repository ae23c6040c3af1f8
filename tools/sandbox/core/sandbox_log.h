#pragma once
// The sandbox's own log category. It names paths, statuses and e-mail addresses, never a password,
// an access token or a proxy token.

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcSandbox) // ostrel.sandbox
