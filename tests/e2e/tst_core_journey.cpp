// The core journeys, end to end: the real client in its real window against the real sandbox, in real
// time. A new user signs up with the e-mail code the sandbox sent, lands on the main screen, picks a
// region, connects until the running time shows, and disconnects. A free user buys PRO from the upgrade
// button and pays on the sandbox's payment page, as the browser would, until the main screen shows the
// account as PRO. A user goes through the settings: another DNS resolver, another language (every text
// switches at once), new SOCKS ports that the sandbox's service checks, and logging out back to the start.
// A user who forgot the password resets it with the mailed code, changes it again and customises the
// referral code. Each journey starts from its own beginning (signed out, or signed in to a new account),
// so any of them runs alone or in any order.
//
// The sandbox runs in-process on free ports, with its stand-in for the background service, unless
// OSTREL_API_HOSTS and OSTREL_SERVICE_URL already point the client at a running sandbox and a real
// background service (scripts/run does so without a display): then the connected step also fetches a page
// through the SOCKS port and prints what came through the region. With OSTREL_TOUR_DIR set, a screenshot of
// each step is saved there and its path printed.

#include "app/app.h"
#include "app/navigator.h"
#include "core/sandbox.h"
#include "i18n/language_switcher.h"
#include "platform/credential_store.h"
#include "platform/timings.h"
#include "support/blocking_http_client.h"
#include "support/recording_url_opener.h"
#include "support/task_outcome.h"
#include "support/tcp_ports.h"
#include "support/test_main.h"
#include "support/ui_harness.h"
#include "ui/qml_dialog_host.h"

#include <QDateTime>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTcpServer>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>

using namespace ostrel;
using namespace ostrel::test;
using namespace std::chrono_literals;

namespace {

const QString kPassword = QStringLiteral("journey-secret-1");
constexpr int kStepTimeoutMs = 15000;

// Where the form of the page's button captioned `caption` posts to; empty when there is none.
QString formAction(const QByteArray &page, const QString &caption) {
    const QRegularExpression form("<form method=\"post\" action=\"([^\"]+)\"><button>" +
                                  QRegularExpression::escape(caption) + "</button>");
    return form.match(QString::fromUtf8(page)).captured(1);
}

} // namespace

class CoreJourneyTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_folder;
    std::unique_ptr<sandbox::Sandbox> m_sandbox;
    QString m_apiBase; // http://host:port of the remote service
    std::unique_ptr<UiHarness> m_ui;
    // Stands in for the browser: the test reads the page the client asked for and acts on it itself.
    RecordingUrlOpener m_browser;

    // Starts a sandbox of our own and points the client at it, unless one is already given.
    bool pointClientAtSandbox() {
        const bool given =
            qEnvironmentVariableIsSet("OSTREL_API_HOSTS") && qEnvironmentVariableIsSet("OSTREL_SERVICE_URL");
        if (!given) {
            sandbox::SandboxOptions options;
            options.apiPort = 0;
            options.servicePort = 0;
            options.dataDir = m_folder.filePath(QStringLiteral("sandbox"));
            options.advertisement = false;
            options.updateOffer = false;
            m_sandbox = std::make_unique<sandbox::Sandbox>(options);
            if (!m_sandbox->start()) {
                qWarning().noquote() << "The sandbox did not start:" << m_sandbox->errorText();
                return false;
            }
            const QByteArray host = "127.0.0.1:" + QByteArray::number(m_sandbox->apiPort());
            qputenv("OSTREL_API_HOSTS", QByteArrayList(5, host).join(','));
            qputenv("OSTREL_SERVICE_URL", "http://127.0.0.1:" + QByteArray::number(m_sandbox->servicePort()));
        }
        // The sandbox's pages live on the first host, which speaks plain HTTP.
        m_apiBase = "http://" + qEnvironmentVariable("OSTREL_API_HOSTS").section(',', 0, 0).trimmed();
        return true;
    }

    // The latest unused registration code the sandbox sent to `email`, as its codes list shows it.
    QString registrationCodeFor(const QString &email) const { return codeFor(email, "registration"); }

    // The latest unused code for `purpose` ("registration", "password reset") sent to `email`.
    QString codeFor(const QString &email, const std::string &purpose) const {
        const auto page = httpRequest("GET", QUrl(m_apiBase + "/sandbox/codes.json"));
        const auto list = nlohmann::json::parse(page.body.toStdString(), nullptr, false);
        if (!list.is_object() || !list.contains("codes")) return {};
        for (const auto &code : list["codes"])
            if (code.value("email", "") == email.toStdString() && code.value("purpose", "") == purpose &&
                !code.value("used", true))
                return QString::fromStdString(code.value("code", ""));
        return {};
    }

    // A new account of the sandbox, made over its API as another device would, with `password`.
    QString registerAccount(const QString &password) const {
        const QString email =
            QStringLiteral("account%1@example.org").arg(QDateTime::currentMSecsSinceEpoch());
        const auto post = [&](const QString &path, const nlohmann::json &body) {
            return httpRequest("POST", QUrl(m_apiBase + path), QByteArray::fromStdString(body.dump()),
                               {{"Content-Type", "application/json"}});
        };
        if (post("/account/sendregistrationcode", {{"email", email.toStdString()}}).status != 200) return {};
        const nlohmann::json registration = {{"platform", "linux"},
                                             {"deviceUid", "another-device"},
                                             {"email", email.toStdString()},
                                             {"password", password.toStdString()},
                                             {"code", registrationCodeFor(email).toStdString()}};
        return post("/register2", registration).status == 200 ? email : QString();
    }

    // Asks for a dialog with `text`, closes it with its first button.
    QString closeDialog(const QString &text) const {
        const QString failure =
            waitFor([] { return QmlDialogHost::instance().isOpen(); }, "the dialog " + text, text);
        if (!failure.isEmpty()) return failure;
        if (dialogText() != text) return "Another dialog: " + dialogText();
        if (!m_ui->click(QStringLiteral("dialogButton0")) || !m_ui->waitForNoDialog())
            return "The dialog " + text + " did not close";
        return {};
    }

    QString dialogText() const { return m_ui->text(QStringLiteral("dialogText")); }

    // Replaces the text of the field named `objectName` as a user would: select all, then type.
    bool retype(const QString &objectName, const QString &text) const {
        QQuickItem *input = m_ui->find(objectName);
        return input && QMetaObject::invokeMethod(input, "selectAll") && m_ui->type(objectName, text);
    }

    // Scrolls the page holding the item named `objectName` until the item is in sight, as a user would.
    bool scrollIntoView(const QString &objectName) const {
        QQuickItem *item = m_ui->find(objectName);
        for (QQuickItem *scroller = item ? item->parentItem() : nullptr; scroller;
             scroller = scroller->parentItem()) {
            if (!scroller->inherits("QQuickFlickable")) continue;
            const auto *content = scroller->property("contentItem").value<QQuickItem *>();
            const qreal bottom = item->mapToItem(content, QPointF(0, item->height())).y();
            scroller->setProperty("contentY", std::max<qreal>(0, bottom - scroller->height()));
            return true;
        }
        return false;
    }

    // Each journey starts from its own beginning, whichever ran before: signed out on the first screen...
    void startSignedOut() const {
        if (App().account) awaitTask(App().logout());
        navigator().replaceAll(QStringLiteral("/"));
    }

    // ...or signed in to a new free account on the main screen, with the default DNS.
    bool startSignedIn() const {
        const QString email = registerAccount(kPassword);
        if (email.isEmpty() || !awaitTask(App().login(email, kPassword))) return false;
        App().changePrimaryDNS(QStringLiteral("8.8.8.8"));
        navigator().replaceAll(QStringLiteral("/main"));
        return true;
    }

    // Against a real background service: a page of the sandbox, asked for by a name that only the sandbox's
    // regions know, through the SOCKS5 port, must be the page fetched directly.
    void fetchAPageThroughTheRegion(const QString &region) const {
        const quint16 socks5 = App().appSettings->getSOCKS5Port();
        const QUrl direct(m_apiBase + QStringLiteral("/sandbox/codes.json"));
        const QString named =
            QStringLiteral("http://sandbox.test:%1%2").arg(direct.port()).arg(direct.path());
        QProcess curl;
        curl.start(QStringLiteral("curl"),
                   {QStringLiteral("-s"), QStringLiteral("--max-time"), QStringLiteral("10"),
                    QStringLiteral("--socks5-hostname"), QStringLiteral("127.0.0.1:%1").arg(socks5), named});
        QVERIFY(m_ui->waitUntil([&] { return curl.state() == QProcess::NotRunning; }, kStepTimeoutMs));
        const QByteArray throughRegion = curl.readAllStandardOutput();
        QCOMPARE(curl.exitCode(), 0);
        QCOMPARE(throughRegion, httpRequest("GET", direct).body);
        std::printf(
            "Through the region %s: %lld bytes of %s from the SOCKS5 port 127.0.0.1:%u, the same bytes as "
            "fetched directly (only the sandbox's regions know the name sandbox.test)\n",
            qPrintable(region), static_cast<long long>(throughRegion.size()), qPrintable(named), socks5);
        std::fflush(stdout);
    }

    // The first port from `from` on that nobody listens on at 127.0.0.1.
    static quint16 freePortFrom(quint16 from) {
        for (quint16 port = from;; ++port) {
            QTcpServer probe;
            if (probe.listen(QHostAddress::LocalHost, port)) return port;
        }
    }

    // Waits until `condition` holds: empty when it does, otherwise what went wrong. A dialog other than
    // `expectedDialog` ends the wait at once with its text.
    QString waitFor(const std::function<bool()> &condition, const QString &what,
                    const QString &expectedDialog = {}) const {
        const auto dialogOpen = [] { return QmlDialogHost::instance().isOpen(); };
        const bool met = m_ui->waitUntil([&] { return dialogOpen() || condition(); }, kStepTimeoutMs);
        if (dialogOpen() && (!m_ui->waitForDialog() || dialogText() != expectedDialog))
            return "A dialog appeared while waiting for " + what + ": " + dialogText();
        return met ? QString() : "Timed out waiting for " + what;
    }

    QString waitForRoute(const QString &route) const {
        const QString failure =
            waitFor([&] { return navigator().currentRouteName() == route; }, "the route " + route);
        if (!failure.isEmpty()) return failure;
        return m_ui->waitForRoute(route) ? QString() : "The route " + route + " did not settle";
    }

    // With OSTREL_TOUR_DIR set, saves the window as <dir>/<name>.png and prints where.
    void screenshot(const QString &name) const {
        const QString folder = qEnvironmentVariable("OSTREL_TOUR_DIR");
        if (folder.isEmpty()) return;
        QDir().mkpath(folder);
        const QString path = QDir(folder).absoluteFilePath(name + ".png");
        QVERIFY2(m_ui->saveScreenshotTo(path), qPrintable("Cannot save " + path));
        std::printf("Screenshot: %s\n", qPrintable(path));
        std::fflush(stdout);
    }

private slots:
    void initTestCase() {
        QVERIFY(m_folder.isValid());
        // Before anything reads the client's configuration: it is read once per process.
        QVERIFY(pointClientAtSandbox());
        timings().desktopMonitorPeriod = 250ms;
        timings().splashFirstPause = 200ms;
        timings().orderWatchPeriod = 300ms;
        LanguageSwitcher::instance().start(Locale("en", "US"));
        AppStores stores{std::make_unique<QSettings>(m_folder.filePath(QStringLiteral("Ostrel.conf")),
                                                     QSettings::IniFormat),
                         std::make_unique<MemoryCredentialStore>()};
        QVERIFY(awaitTask(App().initialize(std::move(stores))));
        m_ui = std::make_unique<UiHarness>();
        QVERIFY(m_ui->start());
    }

    void cleanupTestCase() {
        m_ui.reset();
        endApp();
    }

    void signUpPickARegionConnectAndDisconnect() {
        UiHarness &ui = *m_ui;
        startSignedOut();
        QCOMPARE(waitForRoute(QStringLiteral("/signup")), QString());
        screenshot(QStringLiteral("01_signup"));

        // A running sandbox keeps its accounts and a user name is the address's local part: a new one.
        const QString email =
            QStringLiteral("journey%1@example.org").arg(QDateTime::currentMSecsSinceEpoch());
        QVERIFY(ui.type(QStringLiteral("signupEmailField"), email));
        QVERIFY(ui.click(QStringLiteral("signupSendCodeButton")));
        const QString sentText = QStringLiteral("Check your email for the verification code");
        QCOMPARE(waitFor([] { return QmlDialogHost::instance().isOpen(); }, "the code-sent dialog", sentText),
                 QString());
        QVERIFY(ui.click(QStringLiteral("dialogButton0")));
        QVERIFY(ui.waitForNoDialog());

        const QString code = registrationCodeFor(email);
        QVERIFY2(!code.isEmpty(), qPrintable("The sandbox lists no code for " + email));
        QVERIFY(ui.type(QStringLiteral("signupCodeField"), code));
        QVERIFY(ui.type(QStringLiteral("signupPasswordField"), kPassword));
        QVERIFY(ui.type(QStringLiteral("signupConfirmPasswordField"), kPassword));
        screenshot(QStringLiteral("02_code_sent"));

        QVERIFY(ui.click(QStringLiteral("signupButton")));
        QCOMPARE(waitForRoute(QStringLiteral("/main")), QString());
        QCOMPARE(ui.text(QStringLiteral("connectButton")), "CONNECT VPN");
        screenshot(QStringLiteral("03_main"));

        QVERIFY(ui.click(QStringLiteral("regionButton")));
        QCOMPARE(waitForRoute(QStringLiteral("/nodes")), QString());
        QCOMPARE(waitFor([&] { return ui.find(QStringLiteral("nodeRow1")) != nullptr; }, "the region list"),
                 QString());
        screenshot(QStringLiteral("04_regions"));
        const QString region = ui.text(QStringLiteral("nodeName1"));
        QVERIFY(ui.click(QStringLiteral("nodeRow1")));
        QCOMPARE(waitForRoute(QStringLiteral("/main")), QString());
        QCOMPARE(ui.text(QStringLiteral("regionName")), region);

        // A real service starts from its own kept ports: the tour gives it free ones, as the user would.
        if (!m_sandbox) QVERIFY(awaitTask(App().setSOCKSPorts(freePortFrom(31081), freePortFrom(31090))));
        QVERIFY(ui.click(QStringLiteral("connectButton")));
        QCOMPARE(waitFor([&] { return ui.text(QStringLiteral("connectButton")) == "DISCONNECT VPN"; },
                         "the connection"),
                 QString());
        QCOMPARE(
            waitFor([&] { return !ui.text(QStringLiteral("durationText")).isEmpty(); }, "the running time"),
            QString());
        const QString firstTime = ui.text(QStringLiteral("durationText"));
        QCOMPARE(waitFor([&] { return ui.text(QStringLiteral("durationText")) != firstTime; },
                         "the running time to move on"),
                 QString());
        screenshot(QStringLiteral("05_connected"));
        if (!m_sandbox) fetchAPageThroughTheRegion(region);

        QVERIFY(ui.click(QStringLiteral("connectButton")));
        QCOMPARE(waitFor([&] { return ui.text(QStringLiteral("connectButton")) == "CONNECT VPN"; },
                         "the disconnection"),
                 QString());
        QVERIFY(!ui.find(QStringLiteral("statsRow"))->isVisible());
        screenshot(QStringLiteral("06_disconnected"));
    }

    void buyProOnTheSandboxPaymentPage() {
        UiHarness &ui = *m_ui;
        QVERIFY2(startSignedIn(), "The sandbox did not register and sign in a new account");
        QCOMPARE(waitForRoute(QStringLiteral("/main")), QString());
        QVERIFY(ui.click(QStringLiteral("upgradeButton")));
        QCOMPARE(waitForRoute(QStringLiteral("/purchase")), QString());
        QCOMPARE(waitFor([&] { return ui.text(QStringLiteral("payButton")).startsWith("Pay now $"); },
                         "the plans and methods"),
                 QString());
        QVERIFY(ui.find(QStringLiteral("planCard2")) && ui.find(QStringLiteral("methodRow1")));
        QVERIFY(ui.click(QStringLiteral("planCard1")));
        QCOMPARE(ui.text(QStringLiteral("payButton")),
                 ui.text(QStringLiteral("planCard1Total")).prepend("Pay now "));
        screenshot(QStringLiteral("07_purchase"));

        QVERIFY(ui.click(QStringLiteral("payButton")));
        QCOMPARE(waitFor([&] { return !m_browser.opened.isEmpty(); }, "the payment page to be opened"),
                 QString());
        QVERIFY(ui.find(QStringLiteral("processingPaymentText"))->isVisible());
        screenshot(QStringLiteral("08_processing_payment"));
        const QUrl page = m_browser.opened.first();
        std::printf("Payment page: %s\n", qPrintable(page.toString()));
        std::fflush(stdout);

        // The browser shows the page and sends its "Pay" form.
        const auto shown = httpRequest("GET", page);
        QCOMPARE(shown.status, 200);
        const QString payAction = formAction(shown.body, QStringLiteral("Pay"));
        QVERIFY2(!payAction.isEmpty(), shown.body.constData());
        QCOMPARE(httpRequest("POST", page.resolved(QUrl(payAction))).status, 303);

        QCOMPARE(waitFor([] { return navigator().routeNames() == QStringList{"/main"}; }, "the main screen"),
                 QString());
        QCOMPARE(waitForRoute(QStringLiteral("/main")), QString());
        QCOMPARE(waitFor([&] { return ui.find(QStringLiteral("proBadge"))->isVisible(); }, "the PRO badge"),
                 QString());
        QCOMPARE(App().account->type, AccountType::PRO);
        screenshot(QStringLiteral("09_pro"));
    }

    void settingsDnsLanguageSocksPortsAndLogOut() {
        UiHarness &ui = *m_ui;
        QVERIFY2(startSignedIn(), "The sandbox did not register and sign in a new account");
        QCOMPARE(waitForRoute(QStringLiteral("/main")), QString());
        QVERIFY(ui.click(QStringLiteral("settingsButton")));
        QCOMPARE(waitForRoute(QStringLiteral("/settings")), QString());
        QCOMPARE(ui.text(QStringLiteral("settingsRowValueDNS")), "Mode 1, 8.8.8.8 / 8.8.4.4");
        screenshot(QStringLiteral("10_settings"));

        // Disconnected: another resolver applies at once, without a notice.
        QVERIFY(ui.click(QStringLiteral("settingsRowDNS")));
        QCOMPARE(waitForRoute(QStringLiteral("/dns")), QString());
        QVERIFY(ui.click(QStringLiteral("primaryDnsRow1")));
        QVERIFY(ui.waitUntil([&] { return ui.find(QStringLiteral("primaryDnsRow1Check"))->isVisible(); }));
        QVERIFY(!QmlDialogHost::instance().isOpen());
        QCOMPARE(App().primaryDNS, "1.1.1.1");
        screenshot(QStringLiteral("11_dns"));
        QVERIFY(ui.click(QStringLiteral("backButton")));
        QCOMPARE(waitForRoute(QStringLiteral("/settings")), QString());
        QCOMPARE(ui.text(QStringLiteral("settingsRowValueDNS")), "Mode 1, 1.1.1.1 / 8.8.4.4");

        // Russian: the texts change at once, on this page and on the one below.
        QVERIFY(ui.click(QStringLiteral("settingsRowLanguage")));
        QCOMPARE(waitForRoute(QStringLiteral("/language")), QString());
        QVERIFY(ui.click(QStringLiteral("languageRow5")));
        QCOMPARE(ui.text(QStringLiteral("appBarTitle")), QStringLiteral("Язык"));
        screenshot(QStringLiteral("12_language"));
        QVERIFY(ui.click(QStringLiteral("backButton")));
        QCOMPARE(waitForRoute(QStringLiteral("/settings")), QString());
        QCOMPARE(ui.text(QStringLiteral("appBarTitle")), QStringLiteral("Настройки"));
        QCOMPARE(ui.text(QStringLiteral("settingsRowValueLanguage")), "Russian");
        QVERIFY(ui.click(QStringLiteral("settingsRowLanguage")));
        QCOMPARE(waitForRoute(QStringLiteral("/language")), QString());
        QVERIFY(ui.click(QStringLiteral("languageRow4")));
        QCOMPARE(ui.text(QStringLiteral("appBarTitle")), "Language");
        QVERIFY(ui.click(QStringLiteral("backButton")));
        QCOMPARE(waitForRoute(QStringLiteral("/settings")), QString());

        // SOCKS ports: a port in use is refused by the service's check, free ones are taken and stored.
        QTcpServer busy;
        QVERIFY(busy.listen(QHostAddress::LocalHost, 0));
        const quint16 socks5 = portFreeToListenOn();
        const quint16 socks4 = portFreeToListenOn();
        QVERIFY(ui.click(QStringLiteral("settingsRowSocksPort")));
        QCOMPARE(waitForRoute(QStringLiteral("/settings/socksport")), QString());
        QVERIFY(retype(QStringLiteral("socks5FieldInput"), QString::number(busy.serverPort())));
        QVERIFY(retype(QStringLiteral("socks4FieldInput"), QString::number(socks4)));
        QVERIFY(ui.click(QStringLiteral("socksConfirmButton")));
        const QString refused = QStringLiteral("Port %1 is not available for SOCKS5. Please, choose another "
                                               "port in range 1080-65536.")
                                    .arg(busy.serverPort());
        QCOMPARE(waitFor([] { return QmlDialogHost::instance().isOpen(); }, "the refusal", refused),
                 QString());
        screenshot(QStringLiteral("13_socks_refused"));
        QVERIFY(ui.click(QStringLiteral("dialogButton0")));
        QVERIFY(ui.waitForNoDialog());
        QVERIFY(retype(QStringLiteral("socks5FieldInput"), QString::number(socks5)));
        QVERIFY(ui.click(QStringLiteral("socksConfirmButton")));
        QCOMPARE(waitForRoute(QStringLiteral("/settings")), QString());
        QCOMPARE(App().appSettings->getSOCKS5Port(), socks5);
        QCOMPARE(App().appSettings->getSOCKS4Port(), socks4);

        // Log out: the whole stack goes, and the start leads to signing in or up again.
        QVERIFY(scrollIntoView(QStringLiteral("settingsRowLogout")));
        QVERIFY(ui.click(QStringLiteral("settingsRowLogout")));
        QCOMPARE(waitFor([] { return navigator().currentRouteName() == "/signup"; }, "the signup screen"),
                 QString());
        QCOMPARE(navigator().routeNames(), QStringList{"/signup"});
        QVERIFY(!App().account);
        screenshot(QStringLiteral("14_logged_out"));
    }

    // A user who forgot the password gets back in with the code the sandbox mails, changes the password
    // on the account screen, customises the referral code, signs out and back in with the newest password.
    void forgotPasswordChangePasswordAndCustomizeTheReferralCode() {
        UiHarness &ui = *m_ui;
        const QString email = registerAccount(QStringLiteral("forgotten-1"));
        QVERIFY2(!email.isEmpty(), "The sandbox did not register the account");
        startSignedOut();
        QCOMPARE(waitForRoute(QStringLiteral("/signup")), QString());
        QVERIFY(ui.click(QStringLiteral("signupLoginLink")));
        QCOMPARE(waitForRoute(QStringLiteral("/login")), QString());
        QVERIFY(ui.click(QStringLiteral("loginForgotPasswordLink")));
        QCOMPARE(waitForRoute(QStringLiteral("/forgotPassword")), QString());

        QVERIFY(ui.type(QStringLiteral("forgotPasswordEmailField"), email));
        QVERIFY(ui.click(QStringLiteral("forgotPasswordSendCodeButton")));
        QCOMPARE(closeDialog(QStringLiteral("Check your email for the verification code")), QString());
        const QString code = codeFor(email, "password reset");
        QVERIFY2(!code.isEmpty(), qPrintable("The sandbox lists no reset code for " + email));
        QVERIFY(ui.type(QStringLiteral("forgotPasswordCodeField"), code));
        const QString resetPassword = QStringLiteral("remembered-2");
        QVERIFY(ui.type(QStringLiteral("forgotPasswordNewPasswordField"), resetPassword));
        QVERIFY(ui.type(QStringLiteral("forgotPasswordConfirmPasswordField"), resetPassword));
        screenshot(QStringLiteral("15_forgot_password"));
        QVERIFY(ui.click(QStringLiteral("forgotPasswordConfirmButton")));
        QCOMPARE(waitForRoute(QStringLiteral("/main")), QString());
        QCOMPARE(navigator().routeNames(), QStringList{"/main"});

        // A free account reaches its details through the settings screen; the journey goes straight there.
        navigator().push(QStringLiteral("/account"));
        QCOMPARE(waitForRoute(QStringLiteral("/account")), QString());
        QCOMPARE(ui.text(QStringLiteral("accountEmailValue")), email);
        screenshot(QStringLiteral("16_account"));
        QVERIFY(ui.click(QStringLiteral("accountChangePasswordRow")));
        QCOMPARE(waitForRoute(QStringLiteral("/changePassword")), QString());
        const QString newestPassword = QStringLiteral("newest-3");
        QVERIFY(ui.type(QStringLiteral("changePasswordNewPasswordField"), newestPassword));
        QVERIFY(ui.type(QStringLiteral("changePasswordConfirmPasswordField"), newestPassword));
        QVERIFY(ui.click(QStringLiteral("changePasswordConfirmButton")));
        QCOMPARE(closeDialog(QStringLiteral("Your password has been successfully changed")), QString());
        QCOMPARE(waitForRoute(QStringLiteral("/account")), QString());

        QVERIFY(ui.click(QStringLiteral("accountReferralRow")));
        QCOMPARE(waitForRoute(QStringLiteral("/account/customize_referral_code")), QString());
        const QString customCode = "c" + QString::number(QDateTime::currentMSecsSinceEpoch());
        // The field starts with the ordinary code: typed over, upper case is dropped.
        QQuickItem *codeInput = ui.find(QStringLiteral("customizeReferralCodeCodeFieldInput"));
        QCOMPARE(codeInput->property("text").toString(), App().account->referralCode.value_or(QString()));
        QVERIFY(QMetaObject::invokeMethod(codeInput, "selectAll"));
        QVERIFY(ui.type(QStringLiteral("customizeReferralCodeCodeField"), "My_" + customCode));
        QCOMPARE(ui.text(QStringLiteral("customizeReferralCodeCodeFieldInput")), "y_" + customCode);
        screenshot(QStringLiteral("17_customize_code"));
        QVERIFY(ui.click(QStringLiteral("customizeReferralCodeButton")));
        QCOMPARE(waitForRoute(QStringLiteral("/account")), QString());
        QCOMPARE(waitFor([&] { return ui.text(QStringLiteral("accountReferralValue")) == "y_" + customCode; },
                         "the custom code on the account screen"),
                 QString());
        QVERIFY(!ui.find(QStringLiteral("accountReferralCustomize"))->isVisible());

        awaitTask(App().logout());
        navigator().replaceAll(QStringLiteral("/login"));
        QCOMPARE(waitForRoute(QStringLiteral("/login")), QString());
        QVERIFY(ui.type(QStringLiteral("loginUsernameField"), email));
        QVERIFY(ui.type(QStringLiteral("loginPasswordField"), newestPassword));
        QVERIFY(ui.click(QStringLiteral("loginSignInButton")));
        QCOMPARE(waitForRoute(QStringLiteral("/main")), QString());
    }
};

OSTREL_TEST_MAIN(CoreJourneyTest)
#include "tst_core_journey.moc"
