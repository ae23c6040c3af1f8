#pragma once
// The stored settings as the diagnostics export shows them: a JSON object of every key of the preferences
// but the secrets of the key table (setting_keys.h), records as JSON, each member passed through the log's
// redaction rule (e-mail addresses shortened, token members removed).
//
//     const QByteArray json = settingsWithoutSecrets(App().appSettings->preferences());

#include <QByteArray>

class QSettings;

namespace ostrel {

QByteArray settingsWithoutSecrets(const QSettings &preferences);

} // namespace ostrel
