// The five records the settings store keeps as JSON text (the account, the selected region, the start-up
// advertisement, the main screen's text and the update offer), read back from whatever text the
// preferences file holds for them. A record that reads is stored again, and must read back the same from
// the file a later start opens.

#include "app/app_settings.h"
#include "fuzz_support.h"
#include "scratch_files.h"

#include <QCoroTask>
#include <QFile>
#include <QSettings>

namespace {

using namespace ostrel;
namespace keys = settingKeys;

// What the getter answers, or none when it rejects the text as its documentation says.
template <typename Read> auto readOrNone(Read read) -> decltype(read()) {
    try {
        return read();
    } catch (const Json::parse_error &) {
    } catch (const JsonTypeError &) {
    }
    return std::nullopt;
}

struct Records {
    std::optional<Account> account;
    std::optional<VpnNode> selectedNode;
    std::optional<SplashScreenAd> splashScreenAd;
    std::optional<MainScreenText> mainScreenText;
    std::optional<AppUpdateData> appUpdateData;

    bool operator==(const Records &) const = default;
};

Records readRecords(const AppSettings &settings) {
    return Records{readOrNone([&] { return settings.getAccount(); }),
                   readOrNone([&] { return settings.getSelectedNode(); }),
                   readOrNone([&] { return settings.getSplashScreenAd(); }),
                   readOrNone([&] { return settings.getMainScreenText(); }),
                   readOrNone([&] { return settings.getAppUpdateData(); })};
}

void storeRecords(AppSettings &settings, const Records &records) {
    settings.saveAccount(records.account);
    settings.saveSelectedNode(records.selectedNode);
    QCoro::waitFor(settings.saveSplashScreenAd(records.splashScreenAd));
    QCoro::waitFor(settings.saveMainScreenText(records.mainScreenText));
    QCoro::waitFor(settings.saveAppUpdateData(records.appUpdateData));
}

// Each record as its stored form keeps it, so that stored and read back can be compared: a node's order
// is not stored, and a node of no known type is stored as a free one.
Records asStored(Records records) {
    if (records.selectedNode) {
        records.selectedNode->sortIndex = 0;
        records.selectedNode->type = records.selectedNode->type.value_or(VpnNodeType::FREE);
    }
    return records;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    ostrel::fuzz::startQuietApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QString text = QString::fromUtf8(fuzz::bytesOf(data, size));
    const QString written = fuzz::newScratchPath(".conf");
    const QString reopened = fuzz::newScratchPath(".conf");
    MemoryCredentialStore credentials;
    Records records;
    {
        QSettings preferences(written, QSettings::IniFormat);
        for (const SettingKey *key : {&keys::Account, &keys::SelectedNode, &keys::SplashScreenAd,
                                      &keys::MainScreenText, &keys::AppUpdateData})
            preferences.setValue(key->name, text);
        AppSettings settings(preferences, credentials);
        records = asStored(readRecords(settings));
        storeRecords(settings, records);
        preferences.sync();
    }
    QFile::copy(written, reopened); // a later start reads the file, not this run's cache of it
    {
        QSettings preferences(reopened, QSettings::IniFormat);
        const AppSettings settings(preferences, credentials);
        fuzz::expect(asStored(readRecords(settings)) == records, "stored records read back from the file");
    }
    QFile::remove(written);
    QFile::remove(reopened);
    return 0;
}
