// The core journeys, end to end: the real client in its real window against the real sandbox, in real
// time. A new user signs up with the e-mail code the sandbox sent, lands on the main screen, picks a
// region, connects until the running time shows, and disconnects. A user who forgot the password resets
// it with the mailed code, changes it again and customises the referral code.
//
// The sandbox runs in-process on free ports, unless OSTREL_API_HOSTS and OSTREL_SERVICE_URL already point
// the client at a running one (scripts/run does so without a display). With OSTREL_TOUR_DIR set, a
// screenshot of each step is saved there and its path printed.

#include "app/app.h"
#include "app/navigator.h"
#include "core/sandbox.h"
#include "i18n/language_switcher.h"
#include "platform/credential_store.h"
#include "platform/timings.h"
#include "support/blocking_http_client.h"
#include "support/task_outcome.h"
#include "support/test_main.h"
#include "support/ui_harness.h"
#include "ui/qml_dialog_host.h"

#include <QDateTime>
#include <QDir>
#include <QSettings>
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

} // namespace

class CoreJourneyTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_folder;
    std::unique_ptr<sandbox::Sandbox> m_sandbox;
    QString m_apiBase; // http://host:port of the remote service
    std::unique_ptr<UiHarness> m_ui;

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
        resetAppForTesting();
    }

    void signUpPickARegionConnectAndDisconnect() {
        UiHarness &ui = *m_ui;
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

        QVERIFY(ui.click(QStringLiteral("connectButton")));
        QCOMPARE(waitFor([&] { return ui.text(QStringLiteral("connectButton")) == "CONNECT VPN"; },
                         "the disconnection"),
                 QString());
        QVERIFY(!ui.find(QStringLiteral("statsRow"))->isVisible());
        screenshot(QStringLiteral("06_disconnected"));
    }

    // A user who forgot the password gets back in with the code the sandbox mails, changes the password
    // on the account screen, customises the referral code, signs out and back in with the newest password.
    void forgotPasswordChangePasswordAndCustomizeTheReferralCode() {
        UiHarness &ui = *m_ui;
        const QString email = registerAccount(QStringLiteral("forgotten-1"));
        QVERIFY2(!email.isEmpty(), "The sandbox did not register the account");
        awaitTask(App().logout());
        navigator().replaceAll(QStringLiteral("/"));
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
        screenshot(QStringLiteral("07_forgot_password"));
        QVERIFY(ui.click(QStringLiteral("forgotPasswordConfirmButton")));
        QCOMPARE(waitForRoute(QStringLiteral("/main")), QString());
        QCOMPARE(navigator().routeNames(), QStringList{"/main"});

        // A free account reaches its details through the settings screen; the journey goes straight there.
        navigator().push(QStringLiteral("/account"));
        QCOMPARE(waitForRoute(QStringLiteral("/account")), QString());
        QCOMPARE(ui.text(QStringLiteral("accountEmailValue")), email);
        screenshot(QStringLiteral("08_account"));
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
        screenshot(QStringLiteral("09_customize_code"));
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
