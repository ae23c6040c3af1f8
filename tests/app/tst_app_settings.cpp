// The settings store over a real INI file and a credential store.

#include "app/app_settings.h"
#include "platform/keychain_credential_store.h"
#include "support/fake_keychain.h"
#include "support/recording_crash_reporter.h"
#include "support/task_outcome.h"
#include "support/test_main.h"

using namespace ostrel;
using namespace std::chrono_literals;
using test::awaitTask;

namespace {

// The share text holds a quote, '=', ';' and '#', all characters with a meaning in an INI file.
// The expiry has a nonzero millisecond part. Comparing the whole account after a reopen therefore
// checks both the escaping and the millisecond precision.
const Account account{
    .uid = "u1",
    .type = AccountType::PRO,
    .username = "user",
    .email = "user@example.com",
    .expirationDate = dateFromMilliseconds(1800000000123),
    .referralCode = "REF",
    .canBindReferrer = true,
    .shareAppText = "Join, \"now\" = ok; # not a comment",
    .canUpgradeToPro = true,
};
// Every field holds a value other than its default, so the whole-record comparison after a reopen
// would catch any field that is dropped.
const VpnNode node{.type = VpnNodeType::PRO,
                   .idname = "de1",
                   .name = "Germany",
                   .country = "DE",
                   .transport = VpnNodeTransport::WS,
                   .host = "de1.example.com",
                   .port = 8443,
                   .path = "/ws"};
const SplashScreenAd ad{.imageUrl = "https://example.com/ad.png",
                        .redirectUrl = "https://example.com",
                        .hideDelayInSec = 5,
                        .presentNotMoreOftenThenInSec = 3600};
// The text holds a non-ASCII letter and a comma, so reading it back checks the UTF-8 encoding and
// that the comma does not split the value.
const MainScreenText mainText{.text = "Übersicht, news", .url = "https://example.com/news"};
// Both the ignore flag and the remind date are set, so the round trip shows that neither falls
// back to its default.
const AppUpdateData update{.forBuildsLowerThen = 130,
                           .redirectUrl = "https://example.com/download",
                           .dialogText = "New version",
                           .ignoreThisUpdate = true,
                           .remindAfterDate = dateFromMilliseconds(1700000000000)};

} // namespace

// Each test slot gets a new settings file and empty in-memory credentials from init(). The helpers
// then swap the file under a new AppSettings while the credentials stay the same.
class AppSettingsTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder;
    // Counts every file this object creates, so no two files in the temporary folder share a name.
    int files = 0;
    // AppSettings is given a reference to this object, so it must stay alive as long as `settings`
    // does.
    std::unique_ptr<QSettings> preferences;
    // The same store is handed to each new AppSettings, so tokens written before a reopen are
    // still there afterwards.
    MemoryCredentialStore credentials;
    std::unique_ptr<AppSettings> settings;

    QString path() const { return preferences->fileName(); }

    void open(const QString &file) {
        // The old AppSettings is destroyed first because it refers to the QSettings that the next
        // line replaces.
        settings.reset();
        preferences = std::make_unique<QSettings>(file, QSettings::IniFormat);
        settings = std::make_unique<AppSettings>(*preferences, credentials);
    }
    // A file written by hand (or by an earlier build).
    void openWithText(const QByteArray &iniText) {
        // Each hand-written file gets a fresh number, so a file read earlier in the process is
        // never read again under the same name.
        const QString file = folder.filePath(QString("hand%1.conf").arg(++files));
        QFile out(file);
        // A failed QVERIFY here only returns from this helper. The failure is still recorded
        // against the running test.
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(iniText);
        out.close();
        open(file);
    }
    // Writes the file and reads it back as a new run would. The copy gets a new name because QSettings keeps
    // typed values of files it has seen in this process.
    void reopen() {
        // Flushes pending writes to disk first; otherwise the copy could miss values that were set
        // but not yet written.
        preferences->sync();
        const QString copy = folder.filePath(QString("copy%1.conf").arg(++files));
        QVERIFY(QFile::copy(path(), copy));
        open(copy);
    }
    // Returns the raw file text after a flush, or an empty string if the file cannot be opened.
    // Tests use it to search the file for tokens.
    QString fileText() {
        preferences->sync();
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

private slots:
    // Runs before every test slot, so each one starts with no stored values and no credentials.
    void init() {
        credentials = MemoryCredentialStore();
        open(folder.filePath(QString("settings%1.conf").arg(++files)));
    }
    // Removes the platform override that vpnStatsAreNeverShownOnIOS sets, so it cannot leak into
    // later tests.
    void cleanup() { qunsetenv("OSTREL_PLATFORM"); }

    // The expected path is built from XDG_CONFIG_HOME as this process sees it, so the check
    // follows whatever folder the test environment points to.
    void openPreferencesUsesTheUserConfigFolder() {
        const auto app = AppSettings::openPreferences();
        QCOMPARE(app->format(), QSettings::IniFormat);
        QCOMPARE(app->fileName(), qEnvironmentVariable("XDG_CONFIG_HOME") + "/Ostrel/Ostrel.conf");
    }

    // Before migrate() the version reads 0. After migrate() the file holds only Version=46, and
    // every getter returns its default without any default being written.
    void freshInstallationReadsDefaults() {
        QCOMPARE(settings->getVersion(), 0);
        awaitTask(settings->migrate());
        reopen();
        QCOMPARE(preferences->allKeys(), QStringList{"Version"});
        QCOMPARE(settings->getVersion(), 46);
        QCOMPARE(settings->getUniqueIdentifier(), std::nullopt);
        QCOMPARE(awaitTask(settings->getAuthData()), AuthData{});
        QCOMPARE(settings->getAccount(), std::nullopt);
        QCOMPARE(settings->getSelectedNode(), std::nullopt);
        QCOMPARE(settings->getDNSMode(), DNSMode::TCP_Fallback);
        QCOMPARE(settings->getPrimaryDNS(), u"8.8.8.8");
        QCOMPARE(settings->getSecondaryDNS(), u"8.8.4.4");
        QVERIFY(settings->getIsPrimaryDNSOverVPN());
        QVERIFY(settings->getIsSecondaryDNSOverVPN());
        QCOMPARE(settings->getSOCKS4Port(), 1081);
        QCOMPARE(settings->getSOCKS5Port(), 1080);
        QVERIFY(!settings->isGlobalRoutingMode());
        QVERIFY(!settings->isShowVpnStats());
        QCOMPARE(settings->getAllowAppList(), QStringList());
        QCOMPARE(settings->getDisallowAppList(), QStringList());
        QCOMPARE(settings->getUILocale(), std::nullopt);
        QCOMPARE(settings->getSplashScreenAd(), std::nullopt);
        QCOMPARE(settings->getSplashScreenAdLastShowDate(), std::nullopt);
        QCOMPARE(settings->getMainScreenText(), std::nullopt);
        QCOMPARE(settings->getAppUpdateData(), std::nullopt);
        QCOMPARE(settings->getLastPushToken(), std::nullopt);
        QCOMPARE(settings->getFavouriteNodes(), QStringList());
        QVERIFY(!settings->isNodeListSortedByLatency());
    }

    // Versions below 46, or a version that is not a number, are expected to clear both the
    // preferences and the credentials. Version 46 or higher keeps both.
    void migration_data() {
        QTest::addColumn<QByteArray>("version");
        QTest::addColumn<bool>("cleared");
        QTest::newRow("older schema") << QByteArray("45") << true;
        QTest::newRow("unreadable version") << QByteArray("forty-six") << true;
        QTest::newRow("current") << QByteArray("46") << false;
        QTest::newRow("newer") << QByteArray("47") << false;
    }
    void migration() {
        QFETCH(QByteArray, version);
        QFETCH(bool, cleared);
        // A stored identifier and a non-default port show afterwards whether the file was cleared.
        openWithText("[General]\nVersion=" + version + "\nUniqueIdentifier=device-1\nSOCKS5Port=2080\n");
        // A token in the credential store makes it visible whether migration clears the
        // credentials too.
        awaitTask(credentials.write(accessTokenEntry, "access-1"));
        awaitTask(settings->migrate());
        // Reads the result from disk, so the check sees what migrate() actually wrote.
        reopen();
        if (cleared) {
            QCOMPARE(preferences->allKeys(), QStringList{"Version"});
            QCOMPARE(settings->getVersion(), 46);
            QVERIFY(credentials.isEmpty());
        } else {
            QCOMPARE(settings->getUniqueIdentifier(), u"device-1");
            QCOMPARE(settings->getSOCKS5Port(), 2080);
            QCOMPARE(credentials.value(accessTokenEntry), u"access-1");
        }
    }

    // Every value is set away from its default, then read back through a new QSettings on a copy
    // of the file. Setters that return no task are flushed by the sync in reopen().
    void everyValueSurvivesTheFile() {
        settings->saveUniqueIdentifier("device-1");
        settings->saveAccount(account);
        settings->saveSelectedNode(node);
        settings->saveDNSMode(DNSMode::TCP_Override);
        settings->setPrimaryDNS("1.1.1.1");
        awaitTask(settings->setSecondaryDNS("9.9.9.9"));
        awaitTask(settings->setIsPrimaryDNSOverVPN(false));
        awaitTask(settings->setIsSecondaryDNSOverVPN(false));
        settings->setSOCKS4Port(5081);
        settings->setSOCKS5Port(5080);
        awaitTask(settings->setGlobalRoutingMode(true));
        awaitTask(settings->setShowVpnStats(true));
        // The second entry holds a comma, so the list must come back as two entries, not three.
        awaitTask(settings->setDisallowAppList({"com.example.one", "com.example,two"}));
        // A locale with both a language and a country is stored as two keys (see uiLocale).
        settings->saveUILocale(QLocale("de_AT"));
        awaitTask(settings->saveSplashScreenAd(ad));
        awaitTask(settings->setSplashScreenAdLastShowDate(dateFromMilliseconds(1700000000123)));
        awaitTask(settings->saveMainScreenText(mainText));
        awaitTask(settings->saveAppUpdateData(update));
        // Order and every entry are expected back exactly as given.
        awaitTask(settings->setFavouriteNodes({"de1", "gone-1"}));
        awaitTask(settings->setNodeListSortedByLatency(true));

        reopen();
        QCOMPARE(settings->getUniqueIdentifier(), u"device-1");
        QCOMPARE(settings->getAccount(), account);
        QCOMPARE(settings->getSelectedNode(), node);
        QCOMPARE(settings->getDNSMode(), DNSMode::TCP_Override);
        QCOMPARE(settings->getPrimaryDNS(), u"1.1.1.1");
        QCOMPARE(settings->getSecondaryDNS(), u"9.9.9.9");
        QVERIFY(!settings->getIsPrimaryDNSOverVPN());
        QVERIFY(!settings->getIsSecondaryDNSOverVPN());
        QCOMPARE(settings->getSOCKS4Port(), 5081);
        QCOMPARE(settings->getSOCKS5Port(), 5080);
        QVERIFY(settings->isGlobalRoutingMode());
        QVERIFY(settings->isShowVpnStats());
        QCOMPARE(settings->getDisallowAppList(), (QStringList{"com.example.one", "com.example,two"}));
        QCOMPARE(settings->getUILocale(), QLocale("de_AT"));
        QCOMPARE(settings->getSplashScreenAd(), ad);
        QCOMPARE(settings->getSplashScreenAdLastShowDate(), dateFromMilliseconds(1700000000123));
        QCOMPARE(settings->getMainScreenText(), mainText);
        QCOMPARE(settings->getAppUpdateData(), update);
        QCOMPARE(settings->getFavouriteNodes(), (QStringList{"de1", "gone-1"}));
        QVERIFY(settings->isNodeListSortedByLatency());
    }

    // The record is stored as one JSON string with its own key names, no spaces, and an explicit
    // null for an absent URL.
    void recordsAreStoredAsCompactJson() {
        settings->saveMainScreenText(MainScreenText{.text = "Hi", .url = std::nullopt});
        reopen();
        QCOMPARE(preferences->value("MainScreenText").toString(), u"{\"Text\":\"Hi\",\"URL\":null}");
    }

    // Covers an empty list, one entry, one entry containing a comma, and two entries. An INI file
    // could confuse each of these with another.
    void appLists_data() {
        QTest::addColumn<QStringList>("list");
        QTest::newRow("empty") << QStringList();
        QTest::newRow("one") << QStringList{"com.example.one"};
        QTest::newRow("one with a comma") << QStringList{"a,b"};
        QTest::newRow("two") << QStringList{"a", "b"};
    }
    void appLists() {
        QFETCH(QStringList, list);
        awaitTask(settings->setDisallowAppList(list));
        reopen();
        QCOMPARE(settings->getDisallowAppList(), list);
    }

    // Saving nullopt removes the key entirely rather than storing an empty or null value, so the
    // file ends with no keys at all.
    void savingNoneRemovesRecords() {
        settings->saveAccount(account);
        settings->saveSelectedNode(node);
        awaitTask(settings->saveSplashScreenAd(ad));
        settings->saveAccount(std::nullopt);
        settings->saveSelectedNode(std::nullopt);
        awaitTask(settings->saveSplashScreenAd(std::nullopt));
        QCOMPARE(preferences->allKeys(), QStringList());
    }

    void storedValuesOfTheWrongKindReadAsDefaults() {
        openWithText("[General]\nSOCKS5Port=abc\nSOCKS4Port=true\nIsGlobalRoutingMode=maybe\n"
                     "IsPrimaryDNSOverVPN=1\nPrimaryDNS=1.1.1.1, 8.8.8.8\nSplashScreenAdLastShowDate=soon\n");
        QCOMPARE(settings->getSOCKS5Port(), 1080);
        QCOMPARE(settings->getSOCKS4Port(), 1081);
        QVERIFY(!settings->isGlobalRoutingMode());
        QVERIFY(settings->getIsPrimaryDNSOverVPN());
        QCOMPARE(settings->getPrimaryDNS(), u"8.8.8.8");
        QCOMPARE(settings->getSplashScreenAdLastShowDate(), std::nullopt);
    }

    // Each key signals its own change, once per real change: the same value again, or removing what is
    // absent, is no change; clearing signals the keys that held something.
    void writesSignalTheirOwnKey() {
        QSignalSpy socks5(settings.get(), &AppSettings::socks5PortChanged);
        QSignalSpy socks4(settings.get(), &AppSettings::socks4PortChanged);
        QSignalSpy stats(settings.get(), &AppSettings::isShowVpnStatsChanged);
        QSignalSpy account(settings.get(), &AppSettings::accountChanged);
        QSignalSpy tokens(settings.get(), &AppSettings::accessTokenChanged);
        // Setting 1090, then 1090 again, then 1080 gives two signals. The repeat changes nothing,
        // while 1080 changes the stored value even though it equals the default.
        settings->setSOCKS5Port(1090);
        settings->setSOCKS5Port(1090);
        settings->setSOCKS5Port(1080); // back to the default: a change of the stored value
        awaitTask(settings->setShowVpnStats(true));
        // No account was stored, so removing it changes nothing and signals nothing.
        settings->saveAccount(std::nullopt);
        QCOMPARE(socks5.count(), 2);
        QCOMPARE(stats.count(), 1);
        QCOMPARE(account.count(), 0);
        QCOMPARE(socks4.count(), 0);
        // One saveAuthData call writes two tokens but is expected to signal only once.
        awaitTask(settings->saveAuthData(AuthData{.accessToken = "a", .refreshToken = "r"}));
        QCOMPARE(tokens.count(), 1);
        // Clearing signals only keys that held something. The stats flag held true, so its count
        // rises to 2; SOCKS4 was never stored, so it stays at 0.
        awaitTask(settings->clear());
        QCOMPARE(stats.count(), 2);
        QCOMPARE(socks5.count(), 2); // it held the default already
        QCOMPARE(socks4.count(), 0);
    }

    // Three outcomes are checked. Malformed JSON for Account throws out of the getter. Well-formed
    // JSON of the wrong shape for the ad reads as nullopt and is reported once. A blank node and a
    // date of 0 read as nullopt.
    void unreadableRecords() {
        test::RecordingCrashReporter reporter;
        openWithText("[General]\nAccount={broken\nSplashScreenAd=\"{\\\"hideDelayInSec\\\":\\\"5\\\"}\"\n"
                     "SelectedNode=\"   \"\nSplashScreenAdLastShowDate=0\n");
        QVERIFY_THROWS_EXCEPTION(nlohmann::json::parse_error, settings->getAccount());
        QCOMPARE(settings->getSplashScreenAd(), std::nullopt); // the record reports its own type error
        QCOMPARE(reporter.exceptions.size(), 1);
        QCOMPARE(settings->getSelectedNode(), std::nullopt);
        QCOMPARE(settings->getSplashScreenAdLastShowDate(), std::nullopt);
    }

    // The stored form is the "DNSMode." prefix followed by the exact case of the name. An empty
    // value reads as the fallback mode; any other form throws.
    void dnsMode_data() {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("expected"); // empty: an error
        QTest::newRow("override") << QByteArray("DNSMode.TCP_Override") << "DNSMode.TCP_Override";
        QTest::newRow("fallback") << QByteArray("DNSMode.TCP_Fallback") << "DNSMode.TCP_Fallback";
        QTest::newRow("empty") << QByteArray("") << "DNSMode.TCP_Fallback";
        QTest::newRow("without prefix") << QByteArray("TCP_Override") << "";
        QTest::newRow("other case") << QByteArray("DNSMode.tcp_override") << "";
    }
    void dnsMode() {
        QFETCH(QByteArray, stored);
        QFETCH(QString, expected);
        openWithText("[General]\nDNSMode=" + stored + "\n");
        if (expected.isEmpty())
            QVERIFY_THROWS_EXCEPTION(UnknownDNSModeError, settings->getDNSMode());
        else
            QCOMPARE(toText(settings->getDNSMode()), expected);
    }

    // The stored true stays in the file; only the platform read at call time decides, so switching
    // the variable flips the result without writing anything.
    void vpnStatsAreNeverShownOnIOS() {
        awaitTask(settings->setShowVpnStats(true));
        qputenv("OSTREL_PLATFORM", "ios");
        QVERIFY(!settings->isShowVpnStats());
        qputenv("OSTREL_PLATFORM", "macos");
        QVERIFY(settings->isShowVpnStats());
    }

    // pt_BR is split into a language key and a country key. The C locale, which has no language,
    // removes both keys. A file with a language but no country reads as no locale at all.
    void uiLocale() {
        settings->saveUILocale(QLocale("pt_BR"));
        QCOMPARE(preferences->value("LanguageCode").toString(), u"pt");
        QCOMPARE(preferences->value("CountryCode").toString(), u"BR");
        settings->saveUILocale(QLocale::c()); // no language: follow the system again
        QVERIFY(!preferences->contains("LanguageCode"));
        QVERIFY(!preferences->contains("CountryCode"));
        QCOMPARE(settings->getUILocale(), std::nullopt);

        openWithText("[General]\nLanguageCode=zh\nCountryCode=TW\n");
        QCOMPARE(settings->getUILocale(), QLocale(QLocale::Chinese, QLocale::Taiwan));
        openWithText("[General]\nLanguageCode=en\n");
        QCOMPARE(settings->getUILocale(), std::nullopt);
    }

    // The keychain refuses every write. The tokens are still returned for this run, never reach
    // the file, and the refusal is reported exactly once.
    void tokensStayOutOfThePreferences() {
        test::RecordingCrashReporter reporter;
        auto refusing = std::make_unique<test::FakeKeychain>();
        refusing->refuse = true;
        KeychainCredentialStore keychain(std::move(refusing));
        AppSettings store(*preferences, keychain);

        awaitTask(
            store.saveAuthData(AuthData{.accessToken = "secret-access", .refreshToken = "secret-refresh"}));
        QCOMPARE(awaitTask(store.getAuthData()),
                 (AuthData{.accessToken = "secret-access", .refreshToken = "secret-refresh"}));
        store.saveUniqueIdentifier("device-1");
        const QString text = fileText();
        QVERIFY(text.contains("device-1"));
        QVERIFY(!text.contains("secret"));
        QCOMPARE(reporter.exceptions.size(), 1);
    }

    // Tokens of an earlier build leave the preferences only once a keychain holds them; a keychain that
    // refuses leaves the file as it was, so the sign-in survives this run.
    void tokensOfAnEarlierBuildMoveToTheKeychain_data() {
        QTest::addColumn<bool>("refuse");
        QTest::newRow("keychain works") << false;
        QTest::newRow("keychain refuses") << true;
    }
    // With a working keychain the old tokens move into it and leave the file. With a refusing one
    // they stay in the file and one error is reported. Either way the tokens read back and the
    // push token stays in the preferences.
    void tokensOfAnEarlierBuildMoveToTheKeychain() {
        QFETCH(bool, refuse);
        test::RecordingCrashReporter reporter;
        auto fake = std::make_unique<test::FakeKeychain>();
        test::FakeKeychain &keychain = *fake;
        keychain.refuse = refuse;
        KeychainCredentialStore store(std::move(fake));
        openWithText(
            "[General]\nVersion=46\nAccessToken=old-access\nRefreshToken=old-refresh\nPushToken=push-1\n");
        AppSettings earlier(*preferences, store);
        awaitTask(earlier.migrate());
        QCOMPARE(awaitTask(earlier.getAuthData()),
                 (AuthData{.accessToken = "old-access", .refreshToken = "old-refresh"}));
        QCOMPARE(keychain.entries.value(accessTokenEntry).has_value(), !refuse);
        QCOMPARE(keychain.entries.value(refreshTokenEntry).has_value(), !refuse);
        QCOMPARE(fileText().contains("old-access"), refuse);
        QCOMPARE(earlier.getLastPushToken(), u"push-1");
        QCOMPARE(reporter.exceptions.size(), refuse ? 1 : 0);
    }

    // A file that cannot be written fails the writes that wait for it; the value is kept for this run.
    void anUnwritableFileFailsTheWaitingWrites() {
        // A plain file is created where the settings file's folder should be, so the folder cannot
        // be made and any write of the settings must fail.
        QFile blocker(folder.filePath("not-a-folder"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        open(folder.filePath("not-a-folder/Ostrel.conf"));
        // waitForTask returns the outcome instead of failing the test, so the expected error type
        // can be checked.
        const auto outcome = test::waitForTask(settings->setGlobalRoutingMode(true));
        QVERIFY(outcome.failedWith<PreferencesWriteError>());
        // The value reads back as set even though it never reached the disk.
        QVERIFY(settings->isGlobalRoutingMode());
    }

    // Signing out removes the refresh token as well as the access token, and no token key was ever
    // written to the file.
    void signingOutRemovesBothTokens() {
        awaitTask(settings->saveAuthData(AuthData{.accessToken = "a", .refreshToken = "r"}));
        QCOMPARE(credentials.value(refreshTokenEntry), u"r");
        awaitTask(settings->saveAuthData(std::nullopt));
        QVERIFY(credentials.isEmpty());
        QCOMPARE(awaitTask(settings->getAuthData()), AuthData{});
        QVERIFY(!fileText().contains("Token"));
    }

    // The facade does not wait for a sign-in's writes, and the system keychain finishes its jobs in any
    // order: a sign-out right after a sign-in must still win.
    void tokenWritesApplyInCallOrder() {
        auto slowKeychain = std::make_unique<test::FakeKeychain>();
        test::FakeKeychain &keychain = *slowKeychain;
        // Only the first two keychain jobs are delayed, so without ordering the later removals
        // would finish first and the delayed writes would bring the tokens back.
        keychain.delays = {50ms, 50ms}; // the sign-in's two writes; the removals take effect at once
        KeychainCredentialStore store(std::move(slowKeychain));
        AppSettings tokens(*preferences, store);
        auto signIn = tokens.saveAuthData(AuthData{.accessToken = "a", .refreshToken = "r"});
        // The sign-out is issued before the sign-in has finished; waiting in between would hide
        // the ordering being tested.
        auto signOut = tokens.saveAuthData(std::nullopt);
        awaitTask(std::move(signIn));
        awaitTask(std::move(signOut));
        // No keychain job may still be running, and the entries are empty, so the sign-out's
        // removals ran after the sign-in's writes.
        QCOMPARE(keychain.pending, 0);
        QVERIFY(keychain.entries.isEmpty());
    }
};

OSTREL_TEST_MAIN(AppSettingsTest)
#include "tst_app_settings.moc"
