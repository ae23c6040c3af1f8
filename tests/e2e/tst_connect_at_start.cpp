// Connect at start, end to end: the real client in its real window against the sandbox (with its stand-in
// for the background service), in real time. A client that starts signed in, with a region chosen and the
// switch on, connects by itself once the main screen is up, as the Connect button would; the copy links
// beside the state put the proxy address on the clipboard and say so.

#include "app/app.h"
#include "app/navigator.h"
#include "core/sandbox.h"
#include "i18n/language_switcher.h"
#include "platform/credential_store.h"
#include "platform/timings.h"
#include "support/blocking_http_client.h"
#include "support/object_names.h"
#include "support/task_outcome.h"
#include "support/test_main.h"
#include "support/ui_harness.h"

#include <QClipboard>
#include <QDateTime>
#include <QSettings>
#include <QTemporaryDir>
#include <nlohmann/json.hpp>

using namespace ostrel;
using namespace ostrel::test;
using namespace std::chrono_literals;

class ConnectAtStartTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_folder;
    std::unique_ptr<sandbox::Sandbox> m_sandbox;
    std::unique_ptr<UiHarness> m_ui;

    // A new account of the sandbox, signed in through the facade as a first run would have left it.
    bool signInToANewAccount() {
        const QString api = QStringLiteral("http://127.0.0.1:%1").arg(m_sandbox->apiPort());
        const QString email = QStringLiteral("start%1@example.org").arg(QDateTime::currentMSecsSinceEpoch());
        if (!awaitTask(App().sendRegistrationCode(email))) return false;
        const auto codes = httpRequest("GET", QUrl(api + "/sandbox/codes.json"));
        const auto list = nlohmann::json::parse(codes.body.toStdString(), nullptr, false);
        if (!list.is_object()) return false;
        const QString code = QString::fromStdString(list["codes"][0].value("code", ""));
        return awaitTask(App().register2(email, QStringLiteral("start-secret-1"), code)) &&
               awaitTask(App().updateNodeList()).has_value();
    }

private slots:
    void initTestCase() {
        QVERIFY(m_folder.isValid());
        sandbox::SandboxOptions options;
        options.apiPort = 0;
        options.servicePort = 0;
        options.dataDir = m_folder.filePath(QStringLiteral("sandbox"));
        options.advertisement = false;
        options.updateOffer = false;
        m_sandbox = std::make_unique<sandbox::Sandbox>(options);
        QVERIFY2(m_sandbox->start(), qPrintable(m_sandbox->errorText()));
        const QByteArray host = "127.0.0.1:" + QByteArray::number(m_sandbox->apiPort());
        qputenv("OSTREL_API_HOSTS", QByteArrayList(5, host).join(','));
        qputenv("OSTREL_SERVICE_URL", "http://127.0.0.1:" + QByteArray::number(m_sandbox->servicePort()));
        timings().desktopMonitorPeriod = 250ms;
        timings().splashFirstPause = 200ms;
        LanguageSwitcher::instance().start(Locale("en", "US"));
        AppStores stores{std::make_unique<QSettings>(m_folder.filePath(QStringLiteral("Ostrel.conf")),
                                                     QSettings::IniFormat),
                         std::make_unique<MemoryCredentialStore>()};
        QVERIFY(awaitTask(App().initialize(std::move(stores))));
    }

    void cleanupTestCase() {
        m_ui.reset();
        endApp();
    }

    void aClientThatStartsSignedInConnectsOnceTheMainScreenIsUp() {
        QVERIFY(signInToANewAccount());
        App().selectNode(App().nodeList->first());
        awaitTask(App().appSettings->setConnectAtStartOn(true));
        QCOMPARE(App().vpnService->state(), VpnState::Disconnected);

        m_ui = std::make_unique<UiHarness>();
        QVERIFY(m_ui->start());
        QVERIFY(m_ui->waitForRoute(QStringLiteral("/main")));
        QVERIFY(QTest::qWaitFor(
            [&] { return m_ui->text(names::mainScreen::connectButton) == "DISCONNECT VPN"; }, 15000));
        QCOMPARE(App().vpnService->state(), VpnState::Connected);
        QCOMPARE(App().connectionCommands->lastCommand()->origin, CommandOrigin::Window);

        QVERIFY(m_ui->click(names::mainScreen::copyProxyAddressButton));
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("socks5h://127.0.0.1:%1").arg(App().appSettings->getSOCKS5Port()));
        QCOMPARE(m_ui->text(names::mainScreen::copyNotice), "Proxy address copied");
    }
};

OSTREL_TEST_MAIN(ConnectAtStartTest)
#include "tst_connect_at_start.moc"
