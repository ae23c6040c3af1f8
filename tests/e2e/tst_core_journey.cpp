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
#include "support/object_names.h"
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
        if (!m_ui->click(names::shell::dialogButton(0)) || !m_ui->waitForNoDialog())
            return "The dialog " + text + " did not close";
        return {};
    }

    QString dialogText() const { return m_ui->text(names::shell::dialogText); }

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
        QVERIFY(ui.type(names::signup::emailField, email));
        QVERIFY(ui.click(names::signup::sendCodeButton));
        const QString sentText = QStringLiteral("Check your email for the verification code");
        QCOMPARE(waitFor([] { return QmlDialogHost::instance().isOpen(); }, "the code-sent dialog", sentText),
                 QString());
        QVERIFY(ui.click(names::shell::dialogButton(0)));
        QVERIFY(ui.waitForNoDialog());

        const QString code = registrationCodeFor(email);
        QVERIFY2(!code.isEmpty(), qPrintable("The sandbox lists no code for " + email));
        QVERIFY(ui.type(names::signup::codeField, code));
        QVERIFY(ui.type(names::signup::passwordField, kPassword));
        QVERIFY(ui.type(names::signup::confirmPasswordField, kPassword));
        screenshot(QStringLiteral("02_code_sent"));

        QVERIFY(ui.click(names::signup::button));
        QCOMPARE(waitForRoute(QStringLiteral("/main")), QString());
        QCOMPARE(ui.text(names::mainScreen::connectButton), "CONNECT VPN");
        screenshot(QStringLiteral("03_main"));

        QVERIFY(ui.click(names::mainScreen::regionButton));
        QCOMPARE(waitForRoute(QStringLiteral("/nodes")), QString());
        QCOMPARE(waitFor([&] { return ui.find(names::nodes::row(1)) != nullptr; }, "the region list"),
                 QString());
        screenshot(QStringLiteral("04_regions"));
        const QString region = ui.text(names::nodes::name(1));
        QVERIFY(ui.click(names::nodes::row(1)));
        QCOMPARE(waitForRoute(QStringLiteral("/main")), QString());
        QCOMPARE(ui.text(names::mainScreen::regionName), region);

        // A real service starts from its own kept ports: the tour gives it free ones, as the user would.
        if (!m_sandbox) QVERIFY(awaitTask(App().setSOCKSPorts(freePortFrom(31081), freePortFrom(31090))));
        QVERIFY(ui.click(names::mainScreen::connectButton));
        QCOMPARE(waitFor([&] { return ui.text(names::mainScreen::connectButton) == "DISCONNECT VPN"; },
                         "the connection"),
                 QString());
        QCOMPARE(
            waitFor([&] { return !ui.text(names::mainScreen::durationText).isEmpty(); }, "the running time"),
            QString());
        const QString firstTime = ui.text(names::mainScreen::durationText);
        QCOMPARE(waitFor([&] { return ui.text(names::mainScreen::durationText) != firstTime; },
                         "the running time to move on"),
                 QString());
        screenshot(QStringLiteral("05_connected"));
        if (!m_sandbox) fetchAPageThroughTheRegion(region);

        QVERIFY(ui.click(names::mainScreen::connectButton));
        QCOMPARE(waitFor([&] { return ui.text(names::mainScreen::connectButton) == "CONNECT VPN"; },
                         "the disconnection"),
                 QString());
        QVERIFY(!ui.find(names::mainScreen::statsRow)->isVisible());
        screenshot(QStringLiteral("06_disconnected"));
    }

    void buyProOnTheSandboxPaymentPage() {
        UiHarness &ui = *m_ui;
        QVERIFY2(startSignedIn(), "The sandbox did not register and sign in a new account");
        QCOMPARE(waitForRoute(QStringLiteral("/main")), QString());
        QVERIFY(ui.click(names::mainScreen::upgradeButton));
        QCOMPARE(waitForRoute(QStringLiteral("/purchase")), QString());
        QCOMPARE(waitFor([&] { return ui.text(names::purchase::payButton).startsWith("Pay now $"); },
                         "the plans and methods"),
                 QString());
        QVERIFY(ui.find(names::purchase::planCard(2)) && ui.find(names::purchase::methodRow(1)));
        QVERIFY(ui.click(names::purchase::planCard(1)));
        QCOMPARE(ui.text(names::purchase::payButton),
                 ui.text(names::purchase::planCardTotal(1)).prepend("Pay now "));
        screenshot(QStringLiteral("07_purchase"));

        QVERIFY(ui.click(names::purchase::payButton));
        QCOMPARE(waitFor([&] { return !m_browser.opened.isEmpty(); }, "the payment page to be opened"),
                 QString());
        QVERIFY(ui.find(names::purchase::processingPaymentText)->isVisible());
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
        QCOMPARE(waitFor([&] { return ui.find(names::mainScreen::proBadge)->isVisible(); }, "the PRO badge"),
                 QString());
        QCOMPARE(App().account->type, AccountType::PRO);
        screenshot(QStringLiteral("09_pro"));
    }

    void settingsDnsLanguageSocksPortsAndLogOut() {
        UiHarness &ui = *m_ui;
        QVERIFY2(startSignedIn(), "The sandbox did not register and sign in a new account");
        QCOMPARE(waitForRoute(QStringLiteral("/main")), QString());
        QVERIFY(ui.click(names::mainScreen::settingsButton));
        QCOMPARE(waitForRoute(QStringLiteral("/settings")), QString());
        QCOMPARE(ui.text(names::settings::rowValue("DNS")), "Mode 1, 8.8.8.8 / 8.8.4.4");
        screenshot(QStringLiteral("10_settings"));

        // Disconnected: another resolver applies at once, without a notice.
        QVERIFY(ui.click(names::settings::row("DNS")));
        QCOMPARE(waitForRoute(QStringLiteral("/dns")), QString());
        QVERIFY(ui.click(names::dns::primaryRow(1)));
        QVERIFY(ui.waitUntil(
            [&] { return ui.find(names::kit::rowCheck(names::dns::primaryRow(1)))->isVisible(); }));
        QVERIFY(!QmlDialogHost::instance().isOpen());
        QCOMPARE(App().primaryDNS, "1.1.1.1");
        screenshot(QStringLiteral("11_dns"));
        QVERIFY(ui.click(names::shell::backButton));
        QCOMPARE(waitForRoute(QStringLiteral("/settings")), QString());
        QCOMPARE(ui.text(names::settings::rowValue("DNS")), "Mode 1, 1.1.1.1 / 8.8.4.4");

        // Russian: the texts change at once, on this page and on the one below.
        QVERIFY(ui.click(names::settings::row("Language")));
        QCOMPARE(waitForRoute(QStringLiteral("/language")), QString());
        QVERIFY(ui.click(names::language::row(5)));
        QCOMPARE(ui.text(names::shell::appBarTitle), QStringLiteral("Язык"));
        screenshot(QStringLiteral("12_language"));
        QVERIFY(ui.click(names::shell::backButton));
        QCOMPARE(waitForRoute(QStringLiteral("/settings")), QString());
        QCOMPARE(ui.text(names::shell::appBarTitle), QStringLiteral("Настройки"));
        QCOMPARE(ui.text(names::settings::rowValue("Language")), "Russian");
        QVERIFY(ui.click(names::settings::row("Language")));
        QCOMPARE(waitForRoute(QStringLiteral("/language")), QString());
        QVERIFY(ui.click(names::language::row(4)));
        QCOMPARE(ui.text(names::shell::appBarTitle), "Language");
        QVERIFY(ui.click(names::shell::backButton));
        QCOMPARE(waitForRoute(QStringLiteral("/settings")), QString());

        // SOCKS ports: a port in use is refused by the service's check, free ones are taken and stored.
        QTcpServer busy;
        QVERIFY(busy.listen(QHostAddress::LocalHost, 0));
        const quint16 socks5 = portFreeToListenOn();
        const quint16 socks4 = portFreeToListenOn();
        QVERIFY(ui.click(names::settings::row("SocksPort")));
        QCOMPARE(waitForRoute(QStringLiteral("/settings/socksport")), QString());
        QVERIFY(retype(names::kit::fieldInput(names::socksPorts::socks5Field),
                       QString::number(busy.serverPort())));
        QVERIFY(retype(names::kit::fieldInput(names::socksPorts::socks4Field), QString::number(socks4)));
        QVERIFY(ui.click(names::socksPorts::confirmButton));
        const QString refused = QStringLiteral("Port %1 is not available for SOCKS5. Please, choose another "
                                               "port in range 1080-65535.")
                                    .arg(busy.serverPort());
        QCOMPARE(waitFor([] { return QmlDialogHost::instance().isOpen(); }, "the refusal", refused),
                 QString());
        screenshot(QStringLiteral("13_socks_refused"));
        QVERIFY(ui.click(names::shell::dialogButton(0)));
        QVERIFY(ui.waitForNoDialog());
        QVERIFY(retype(names::kit::fieldInput(names::socksPorts::socks5Field), QString::number(socks5)));
        QVERIFY(ui.click(names::socksPorts::confirmButton));
        QCOMPARE(waitForRoute(QStringLiteral("/settings")), QString());
        QCOMPARE(App().appSettings->getSOCKS5Port(), socks5);
        QCOMPARE(App().appSettings->getSOCKS4Port(), socks4);

        // Log out: the whole stack goes, and the start leads to signing in or up again.
        QVERIFY(scrollIntoView(names::settings::row("Logout")));
        QVERIFY(ui.click(names::settings::row("Logout")));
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
        QVERIFY(ui.click(names::signup::loginLink));
        QCOMPARE(waitForRoute(QStringLiteral("/login")), QString());
        QVERIFY(ui.click(names::login::forgotPasswordLink));
        QCOMPARE(waitForRoute(QStringLiteral("/forgotPassword")), QString());

        QVERIFY(ui.type(names::forgotPassword::emailField, email));
        QVERIFY(ui.click(names::forgotPassword::sendCodeButton));
        QCOMPARE(closeDialog(QStringLiteral("Check your email for the verification code")), QString());
        const QString code = codeFor(email, "password reset");
        QVERIFY2(!code.isEmpty(), qPrintable("The sandbox lists no reset code for " + email));
        QVERIFY(ui.type(names::forgotPassword::codeField, code));
        const QString resetPassword = QStringLiteral("remembered-2");
        QVERIFY(ui.type(names::forgotPassword::newPasswordField, resetPassword));
        QVERIFY(ui.type(names::forgotPassword::confirmPasswordField, resetPassword));
        screenshot(QStringLiteral("15_forgot_password"));
        QVERIFY(ui.click(names::forgotPassword::confirmButton));
        QCOMPARE(waitForRoute(QStringLiteral("/main")), QString());
        QCOMPARE(navigator().routeNames(), QStringList{"/main"});

        // A free account reaches its details through the settings screen; the journey goes straight there.
        navigator().push(QStringLiteral("/account"));
        QCOMPARE(waitForRoute(QStringLiteral("/account")), QString());
        QCOMPARE(ui.text(names::account::emailValue), email);
        screenshot(QStringLiteral("16_account"));
        QVERIFY(ui.click(names::account::changePasswordRow));
        QCOMPARE(waitForRoute(QStringLiteral("/changePassword")), QString());
        const QString newestPassword = QStringLiteral("newest-3");
        QVERIFY(ui.type(names::changePassword::newPasswordField, newestPassword));
        QVERIFY(ui.type(names::changePassword::confirmPasswordField, newestPassword));
        QVERIFY(ui.click(names::changePassword::confirmButton));
        QCOMPARE(closeDialog(QStringLiteral("Your password has been successfully changed")), QString());
        QCOMPARE(waitForRoute(QStringLiteral("/account")), QString());

        // The code itself is selectable text: the offer at the row's end opens the form.
        QVERIFY(ui.click(names::account::referralCustomize));
        QCOMPARE(waitForRoute(QStringLiteral("/account/customize_referral_code")), QString());
        const QString customCode = "c" + QString::number(QDateTime::currentMSecsSinceEpoch());
        // The field starts with the ordinary code: typed over, upper case is dropped.
        QQuickItem *codeInput = ui.find(names::kit::fieldInput(names::customizeReferralCode::codeField));
        QCOMPARE(codeInput->property("text").toString(), App().account->referralCode.value_or(QString()));
        QVERIFY(QMetaObject::invokeMethod(codeInput, "selectAll"));
        QVERIFY(ui.type(names::customizeReferralCode::codeField, "My_" + customCode));
        QCOMPARE(ui.text(names::kit::fieldInput(names::customizeReferralCode::codeField)), "y_" + customCode);
        screenshot(QStringLiteral("17_customize_code"));
        QVERIFY(ui.click(names::customizeReferralCode::button));
        QCOMPARE(waitForRoute(QStringLiteral("/account")), QString());
        QCOMPARE(waitFor([&] { return ui.text(names::account::referralValue) == "y_" + customCode; },
                         "the custom code on the account screen"),
                 QString());
        QVERIFY(!ui.find(names::account::referralCustomize)->isVisible());

        awaitTask(App().logout());
        navigator().replaceAll(QStringLiteral("/login"));
        QCOMPARE(waitForRoute(QStringLiteral("/login")), QString());
        QVERIFY(ui.type(names::login::usernameField, email));
        QVERIFY(ui.type(names::login::passwordField, newestPassword));
        QVERIFY(ui.click(names::login::signInButton));
        QCOMPARE(waitForRoute(QStringLiteral("/main")), QString());
    }
};

OSTREL_TEST_MAIN(CoreJourneyTest)
#include "tst_core_journey.moc"
