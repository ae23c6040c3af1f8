// The desktop's proxy settings while connected, against private stores only: GNOME's settings in
// GSettings' keyfile backend under the test's own configuration folder (run in a session bus of its own),
// and a temporary kioslaverc. They point at the SOCKS5 port, KDE's programs are told, and everything
// comes back exactly as it was, also from the journal of a client that was killed while pointing. Then
// the switch at work over the facade: up, port change, down, switch off, sign-out and a journal at start.

#include "app/app.h"
#include "desktop/gnome_proxy_settings.h"
#include "desktop/kde_proxy_settings.h"
#include "desktop/system_proxy.h"
#include "desktop/system_proxy_keeper.h"
#include "support/app_fixture.h"
#include "support/json_text.h"
#include "support/task_outcome.h"
#include "support/test_files.h"
#include "support/test_main.h"

#include <QDBusConnection>
#include <QFile>
#include <QProcess>

using namespace ostrel;
using namespace ostrel::test;
using namespace std::chrono_literals;
using Json = nlohmann::ordered_json;

namespace {

QString gsettings(const QStringList &arguments) {
    QProcess process;
    process.start(QStringLiteral("gsettings"), arguments);
    process.waitForFinished();
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

QString gnomeValue(const QString &schema, const QString &key) {
    return gsettings({QStringLiteral("get"), schema, key});
}

void setGnomeValue(const QString &schema, const QString &key, const QString &value) {
    gsettings({QStringLiteral("set"), schema, key, value});
}

QByteArray fileText(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const QString proxy = QStringLiteral("org.gnome.system.proxy");
const QString socks = QStringLiteral("org.gnome.system.proxy.socks");
const QString http = QStringLiteral("org.gnome.system.proxy.http");

// A user's own settings: a PAC file in GNOME, a manual HTTP proxy in KDE, and lines of other groups.
const QByteArray userKioslaverc =
    "[$Version]\nupdate_info=kioslave.upd:kde4.2\n\n"
    "[Proxy Settings]\nAuthMode=0\nProxyType=1\nhttpProxy=http://proxy.corp 3128\n"
    "NoProxyFor=.corp\n\n[Cache Settings]\nMaxCacheSize=5120\n";

// Records what the keeper writes, as a desktop would keep it.
class RecordingDesktop final : public DesktopProxySettings {
public:
    explicit RecordingDesktop(QStringList *writes) : m_writes(writes) {}
    QString name() const override { return QStringLiteral("recorded"); }
    bool isPresent() const override { return true; }
    std::optional<Json> read() const override { return Json{{"port", "none"}}; }
    Json pointedAt(quint16 port) const override { return Json{{"port", std::to_string(port)}}; }
    bool write(const Json &values) override {
        *m_writes << QString::fromStdString(values["port"].get<std::string>());
        return true;
    }

private:
    QStringList *m_writes;
};

} // namespace

class SystemProxyTest : public QObject {
    Q_OBJECT

    QString m_kioslaverc;
    QString m_journal;

    SystemProxy proxyForBoth() const {
        SystemProxy::Settings settings;
        settings.push_back(std::make_unique<GnomeProxySettings>());
        settings.push_back(std::make_unique<KdeProxySettings>(m_kioslaverc));
        return SystemProxy(std::move(settings), m_journal);
    }

    void setUsersOwnSettings() {
        setGnomeValue(proxy, "mode", "'auto'");
        setGnomeValue(proxy, "autoconfig-url", "'http://wpad.corp/wpad.dat'");
        setGnomeValue(http, "host", "'proxy.corp'");
        setGnomeValue(http, "port", "3128");
        writeFile(m_kioslaverc, userKioslaverc);
    }

private slots:
    void initTestCase() {
        // Never the real desktop's settings: the keyfile below the test's own configuration folder, and a
        // session bus of the test's own (dbus-run-session).
        qputenv("GSETTINGS_BACKEND", "keyfile");
        QVERIFY(qEnvironmentVariable("XDG_CONFIG_HOME").startsWith(QDir::tempPath()));
        QVERIFY2(qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"), "run under dbus-run-session");
        QVERIFY2(GnomeProxySettings().isPresent(), "gsettings and gsettings-desktop-schemas are needed");
        m_kioslaverc = qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/kioslaverc");
        m_journal = qEnvironmentVariable("XDG_STATE_HOME") + QStringLiteral("/ostrel/system_proxy.json");
        qputenv("XDG_CURRENT_DESKTOP", "KDE");
    }

    void init() {
        QFile::remove(m_journal);
        gsettings({QStringLiteral("reset-recursively"), proxy});
    }

    void bothDesktopsPointAtThePortAndComeBackExactly() {
        setUsersOwnSettings();
        m_announcements = 0;
        QDBusConnection::sessionBus().connect(
            {}, QStringLiteral("/KIO/Scheduler"), QStringLiteral("org.kde.KIO.Scheduler"),
            QStringLiteral("reparseSlaveConfiguration"), this, SLOT(countAnnouncement()));

        SystemProxy systemProxy = proxyForBoth();
        QVERIFY(systemProxy.hasDesktop());
        QVERIFY(systemProxy.point(1090));
        QVERIFY(systemProxy.hasJournal());
        QCOMPARE(gnomeValue(proxy, "mode"), "'manual'");
        QCOMPARE(gnomeValue(socks, "host"), "'127.0.0.1'");
        QCOMPARE(gnomeValue(socks, "port"), "1090");
        QCOMPARE(gnomeValue(http, "host"), "''"); // no proxy of another kind takes traffic past the tunnel
        QVERIFY(gnomeValue(proxy, "ignore-hosts").contains("'192.168.0.0/16'"));
        const QByteArray pointed = fileText(m_kioslaverc);
        QVERIFY(pointed.contains("\nsocksProxy=socks://127.0.0.1 1090\n"));
        QVERIFY(pointed.contains("\nProxyType=1\n"));
        QVERIFY(pointed.contains("\nhttpProxy=\n"));
        // The keys that were not there go at the end of their group, before the blank line closing it.
        QVERIFY(
            pointed.endsWith("\nsocksProxy=socks://127.0.0.1 1090\n\n[Cache Settings]\nMaxCacheSize=5120\n"));
        QTRY_COMPARE(m_announcements, 1);

        // A new port while up: the journal keeps what the user had.
        QVERIFY(systemProxy.point(1095));
        QCOMPARE(gnomeValue(socks, "port"), "1095");

        QVERIFY(systemProxy.restore());
        QVERIFY(!systemProxy.hasJournal());
        QCOMPARE(gnomeValue(proxy, "mode"), "'auto'");
        QCOMPARE(gnomeValue(proxy, "autoconfig-url"), "'http://wpad.corp/wpad.dat'");
        QCOMPARE(gnomeValue(http, "host"), "'proxy.corp'");
        QCOMPARE(gnomeValue(socks, "host"), "''");
        QCOMPARE(gnomeValue(socks, "port"), "0");
        QCOMPARE(fileText(m_kioslaverc), userKioslaverc);
        QTRY_COMPARE(m_announcements, 3);
    }

    // The client died while pointing: the next client, whatever it does first, puts back the user's settings.
    void aKilledClientsJournalBringsBackTheUsersSettings() {
        setUsersOwnSettings();
        {
            SystemProxy killed = proxyForBoth();
            QVERIFY(killed.point(1080));
        } // no restore: killed
        SystemProxy next = proxyForBoth();
        QVERIFY(next.hasJournal());
        QVERIFY(next.point(1080)); // the tunnel was up again first: the user's values stay journaled
        QVERIFY(next.restore());
        QCOMPARE(gnomeValue(proxy, "mode"), "'auto'");
        QCOMPARE(gnomeValue(http, "host"), "'proxy.corp'");
        QCOMPARE(fileText(m_kioslaverc), userKioslaverc);
    }

    void withoutEitherDesktopNothingIsTouched() {
        SystemProxy::Settings none;
        SystemProxy systemProxy(std::move(none), m_journal);
        QVERIFY(!systemProxy.hasDesktop());
        QVERIFY(!systemProxy.point(1080));
        QVERIFY(!systemProxy.hasJournal());
    }

    void kioslavercKeepsEveryOtherLine_data() {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("no file") << QByteArray() << QByteArray("[Proxy Settings]\nProxyType=1\n");
        QTest::newRow("no such group") << QByteArray("[General]\na=1\n")
                                       << QByteArray("[General]\na=1\n\n[Proxy Settings]\nProxyType=1\n");
        QTest::newRow("in place, flags and comments kept")
            << QByteArray("[Proxy Settings]\n# mine\nProxyType[$e]=0\nsocksProxy=x\n[Other]\nProxyType=5\n")
            << QByteArray("[Proxy Settings]\n# mine\nProxyType=1\n[Other]\nProxyType=5\n");
    }
    void kioslavercKeepsEveryOtherLine() {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        const QMap<QString, std::optional<QString>> values{{QStringLiteral("ProxyType"), QStringLiteral("1")},
                                                           {QStringLiteral("socksProxy"), std::nullopt}};
        QCOMPARE(KdeProxySettings::withValues(before, QStringLiteral("Proxy Settings"), values), after);
    }

    void theSwitchFollowsTheTunnelThePortAndTheAccount() {
        AppFixture app;
        app.signIn(AppFixture::account());
        App().appSettings->saveAccount(App().account); // as a sign-in keeps it
        QStringList writes;
        SystemProxy::Settings settings;
        settings.push_back(std::make_unique<RecordingDesktop>(&writes));
        SystemProxyKeeper keeper(std::make_unique<SystemProxy>(std::move(settings), m_journal));
        const auto serviceReportsUp = [&app](bool up) {
            app.service.answer("/proxy_stats", up ? QByteArray("1700000000000") : QByteArray("false"));
            QVERIFY(app.advanceUntil(
                [up] {
                    return App().vpnService->state() == (up ? VpnState::Connected : VpnState::Disconnected);
                },
                5s));
        };

        serviceReportsUp(true);
        QCOMPARE(writes, QStringList()); // the switch is off by default
        awaitTask(App().appSettings->setSystemProxyOn(true));
        QCOMPARE(writes, QStringList{"1080"});
        QVERIFY(QFile::exists(m_journal));
        app.advance(3s); // reports of a tunnel still up change nothing
        App().appSettings->setSOCKS5Port(1090);
        serviceReportsUp(false);
        serviceReportsUp(true);
        awaitTask(App().appSettings->setSystemProxyOn(false));
        QCOMPARE(writes, (QStringList{"1080", "1090", "none", "1090", "none"}));
        QVERIFY(!QFile::exists(m_journal));

        awaitTask(App().appSettings->setSystemProxyOn(true));
        awaitTask(App().logout());
        QCOMPARE(writes.mid(5), (QStringList{"1090", "none"}));
    }

    void aJournalAtStartIsPutBackWhileNoTunnelIsUp() {
        AppFixture app;
        app.signIn(AppFixture::account());
        QStringList writes;
        const auto keeperWithJournal = [&] {
            QDir().mkpath(QFileInfo(m_journal).absolutePath());
            writeFile(m_journal, js("{'recorded': {'port': 'users'}}"));
            SystemProxy::Settings settings;
            settings.push_back(std::make_unique<RecordingDesktop>(&writes));
            return std::make_unique<SystemProxyKeeper>(
                std::make_unique<SystemProxy>(std::move(settings), m_journal));
        };
        auto keeper = keeperWithJournal();
        QCOMPARE(writes, QStringList{"users"});
        QVERIFY(!QFile::exists(m_journal));
    }

public slots:
    void countAnnouncement() { ++m_announcements; }

private:
    int m_announcements = 0; // KDE's programs told to read their proxy settings again
};

OSTREL_TEST_MAIN(SystemProxyTest)
#include "tst_system_proxy.moc"
