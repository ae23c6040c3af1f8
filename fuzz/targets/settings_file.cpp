// The preferences file as the client finds it at start-up (an INI file, maybe from another version, maybe
// edited by hand): its migration, the tokens an earlier build left in it, every value read back, and the
// diagnostics export's copy of it.

#include "app/app_settings.h"
#include "app/settings_snapshot.h"
#include "fuzz_support.h"
#include "scratch_files.h"

#include <QCoroTask>
#include <QFile>
#include <QSettings>

namespace {

using namespace ostrel;

// Runs `read`; the exceptions a getter documents for a stored value it cannot read are its answer.
template <typename Read> void tolerateDocumentedErrors(Read read) {
    try {
        read();
    } catch (const Json::parse_error &) {
    } catch (const JsonTypeError &) {
    } catch (const UnknownDNSModeError &) {
    }
}

void readEveryValue(AppSettings &settings) {
#define OSTREL_FUZZ_READ_Plain(getter) tolerateDocumentedErrors([&] { settings.getter(); });
#define OSTREL_FUZZ_READ_Hand(getter)
#define OSTREL_FUZZ_READ(key, type, read, getter, write, setter) OSTREL_FUZZ_READ_##read(getter)
    OSTREL_SETTING_ACCESSORS(OSTREL_FUZZ_READ)
#undef OSTREL_FUZZ_READ
#undef OSTREL_FUZZ_READ_Hand
#undef OSTREL_FUZZ_READ_Plain
    tolerateDocumentedErrors([&] { settings.getSelectedNode(); });
    tolerateDocumentedErrors([&] { settings.getDNSMode(); });
    settings.isShowVpnStats();
    settings.getUILocale();
    settings.getThemeChoice();
    settings.getSplashScreenAdLastShowDate();
    if (const auto geometry = settings.getWindowGeometry())
        fuzz::expect(!geometry->isEmpty(), "a window geometry read back is a real rectangle");
}

void expectJsonObject(const QByteArray &text) {
    const Json snapshot = Json::parse(text.toStdString(), nullptr, false);
    fuzz::expect(snapshot.is_object(), "the diagnostics copy of the settings is a JSON object");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    ostrel::fuzz::startQuietApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QString path = fuzz::scratchFileHolding(fuzz::bytesOf(data, size), ".conf");
    {
        QSettings preferences(path, QSettings::IniFormat);
        MemoryCredentialStore credentials;
        AppSettings settings(preferences, credentials);
        expectJsonObject(settingsWithoutSecrets(preferences));
        readEveryValue(settings);
        const int version = settings.getVersion();
        QCoro::waitFor(settings.getAuthData());
        QCoro::waitFor(settings.migrate());
        if (version < AppSettings::currentVersion) {
            fuzz::expect(preferences.allKeys() == QStringList{QStringLiteral("Version")},
                         "an older store holds only its version after the migration");
            fuzz::expect(credentials.isEmpty(), "an older store keeps no token after the migration");
        }
        fuzz::expect(settings.getVersion() >= AppSettings::currentVersion, "a migrated store is current");
        readEveryValue(settings);
    }
    QFile::remove(path);
    return 0;
}
