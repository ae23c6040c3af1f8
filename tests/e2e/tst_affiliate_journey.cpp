// The affiliate program end to end: the real client in its real window against the real sandbox. A PRO
// account whose invitees bought a year (the admin page's sample invitees) opens the hub, looks through
// the commissions, the agents and the (empty) payout history, asks for a payout of its whole balance,
// lands on the hub again with the balance gone, and finds the payout in the history as "Pending".

#include "app/app.h"
#include "app/navigator.h"
#include "core/sandbox.h"
#include "i18n/language_switcher.h"
#include "platform/credential_store.h"
#include "support/blocking_http_client.h"
#include "support/object_names.h"
#include "support/task_outcome.h"
#include "support/test_main.h"
#include "support/ui_harness.h"
#include "ui/qml_dialog_host.h"

#include <QSettings>
#include <QTemporaryDir>
#include <memory>
#include <nlohmann/json.hpp>

using namespace ostrel;
using namespace ostrel::test;

namespace {

// The sandbox's code list is searched by this address, and its part before the @ is the user name
// used to log in.
const QString kEmail = QStringLiteral("affiliate@example.org");
const QString kAffiliatePassword = QStringLiteral("affiliate-secret-1");

} // namespace

// One sandbox and one signed-in client serve the single journey: initTestCase makes the account
// PRO and signs in before the window starts, and cleanupTestCase tears the window down before the
// app.
class AffiliateJourneyTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_folder;
    std::unique_ptr<sandbox::Sandbox> m_sandbox;
    std::unique_ptr<UiHarness> m_ui;

    // Builds a plain HTTP URL on the loopback address at the port the sandbox reports; path is
    // appended unchanged, leading slash included.
    QUrl sandboxUrl(const QString &path) const {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_sandbox->apiPort()).arg(path));
    }

    // The token, when given, is sent as a Bearer header; the answer's status is not checked, and
    // only its parsed body is returned.
    Json post(const QString &path, const Json &body, const QString &token = {}) const {
        HttpHeaders headers{{"Content-Type", "application/json"}};
        if (!token.isEmpty()) headers.append({"Authorization", "Bearer " + token.toUtf8()});
        const HttpExchange answer =
            httpRequest("POST", sandboxUrl(path), QByteArray::fromStdString(body.dump()), headers);
        // Parsing with exceptions off turns a non-JSON answer into a discarded value instead of
        // throwing, so callers see missing keys.
        return Json::parse(answer.body.toStdString(), nullptr, false);
    }

    // Returns the first code listed for kEmail, whatever its purpose and whether or not it was
    // used; returns empty when there is none.
    QString registrationCode() const {
        const Json list = Json::parse(
            httpRequest("GET", sandboxUrl(QStringLiteral("/sandbox/codes.json"))).body.toStdString(), nullptr,
            false);
        for (const Json &code : list.value("codes", Json::array()))
            if (code.value("email", "") == kEmail.toStdString())
                return QString::fromStdString(code.value("code", ""));
        return {};
    }

    // Registers the account at the sandbox, makes it PRO and gives it sample invitees, as a user of the
    // admin page would.
    bool preparePayingAffiliate() {
        // The answer is ignored; any failure surfaces when register2 returns no auth.
        post(QStringLiteral("/account/sendregistrationcode"), {{"email", kEmail.toStdString()}});
        const Json created =
            post(QStringLiteral("/register2"), {{"platform", "unknown"},
                                                {"deviceUid", "device-1"},
                                                {"email", kEmail.toStdString()},
                                                {"password", kAffiliatePassword.toStdString()},
                                                {"code", registrationCode().toStdString()}});
        if (!created.contains("auth")) return false;
        const QString token = QString::fromStdString(created["auth"].value("accessToken", ""));
        // The account's uid, needed for the admin routes, comes from /account using the new access
        // token.
        const Json account = post(QStringLiteral("/account"), {{"platform", "unknown"}}, token)["account"];
        const QString uid = QString::fromStdString(account.value("uid", ""));
        // Each admin action must answer 303 See Other, make-pro first; any other status stops the
        // preparation.
        for (const char *action : {"make-pro", "seed-affiliate"})
            if (httpRequest("POST", sandboxUrl("/sandbox/admin/account/" + uid + "/" + action)).status != 303)
                return false;
        return true;
    }

    bool waitForText(const QString &objectName, const QString &text) const {
        return m_ui->waitUntil([&] { return m_ui->text(objectName) == text; }, kStepTimeoutMs);
    }

    // Clicks a hub card and waits for that page's route; the step fails if either part fails.
    bool openFromHub(const QString &card, const QString &route) const {
        return m_ui->click(card) && m_ui->waitForRoute(route, kStepTimeoutMs);
    }

    bool backToHub() const {
        // Uses the default timeout of waitForRoute, unlike the kStepTimeoutMs that openFromHub
        // passes.
        return m_ui->click(names::shell::backButton) && m_ui->waitForRoute(QStringLiteral("/affiliate"));
    }

private slots:
    void initTestCase() {
        QVERIFY(m_folder.isValid());
        sandbox::SandboxOptions options;
        // Port 0 lets the sandbox take free ports; apiPort() and servicePort() report the ones it
        // took.
        options.apiPort = 0;
        options.servicePort = 0;
        options.dataDir = m_folder.filePath(QStringLiteral("sandbox"));
        options.advertisement = false;
        options.updateOffer = false;
        m_sandbox = std::make_unique<sandbox::Sandbox>(options);
        QVERIFY2(m_sandbox->start(), qPrintable(m_sandbox->errorText()));
        // Before anything reads the client's configuration: it is read once per process.
        const QByteArray host = "127.0.0.1:" + QByteArray::number(m_sandbox->apiPort());
        // Five copies of the same sandbox host, separated by commas, fill the host list.
        qputenv("OSTREL_API_HOSTS", QByteArrayList(5, host).join(','));
        qputenv("OSTREL_SERVICE_URL", "http://127.0.0.1:" + QByteArray::number(m_sandbox->servicePort()));
        // The account is prepared before the client signs in, so the login already sees a PRO
        // account with invitees.
        QVERIFY(preparePayingAffiliate());

        LanguageSwitcher::instance().start(Locale("en", "US"));
        AppStores stores{std::make_unique<QSettings>(m_folder.filePath(QStringLiteral("Ostrel.conf")),
                                                     QSettings::IniFormat),
                         std::make_unique<MemoryCredentialStore>()};
        QVERIFY(awaitTask(App().initialize(std::move(stores))));
        // Signs in with the address's local part, affiliate, as the user name.
        QVERIFY(awaitTask(App().login(kEmail.section('@', 0, 0), kAffiliatePassword)));
        QCOMPARE(App().account->type, AccountType::PRO);
        m_ui = std::make_unique<UiHarness>();
        QVERIFY(m_ui->start());
    }

    void cleanupTestCase() {
        // The window harness goes before endApp, so it is gone before the app it shows ends.
        m_ui.reset();
        endApp();
    }

    void followTheCommissionsAndAskForAPayout() {
        UiHarness &ui = *m_ui;
        // The hub is pushed onto a stack holding only /main, so each page opened from the hub
        // returns to it through the back button.
        navigator().replaceAll(QStringLiteral("/main"));
        QVERIFY(ui.waitForRoute(QStringLiteral("/main"), kStepTimeoutMs));
        navigator().push(QStringLiteral("/affiliate"));
        QVERIFY(ui.waitForRoute(QStringLiteral("/affiliate")));
        // Two invitees and one of theirs bought a year: 20 %, 20 % and 10 % of $89.99.
        QVERIFY(waitForText(names::affiliate::balanceText, QStringLiteral("$45.00")));
        QVERIFY(ui.find(names::affiliate::programText)->isVisible());

        QVERIFY(openFromHub(names::affiliate::commissionHistoryCard,
                            QStringLiteral("/affiliate/commission_history")));
        // Three commissions make up that balance, and the commission status the harness reads is
        // Pending.
        QVERIFY(waitForText(names::history::headerTotal, QStringLiteral("Total commissions count: 3")));
        QCOMPARE(ui.text(names::history::commissionStatus), QStringLiteral("Pending"));
        QVERIFY(backToHub());

        QVERIFY(openFromHub(names::affiliate::agentDetailsCard, QStringLiteral("/affiliate/agent_details")));
        QVERIFY(waitForText(names::history::headerTotal, QStringLiteral("Total agents count: 3")));
        QVERIFY(backToHub());

        QVERIFY(
            openFromHub(names::affiliate::payoutHistoryCard, QStringLiteral("/affiliate/payout_history")));
        QVERIFY(waitForText(names::history::emptyText, QStringLiteral("You have no payouts yet")));
        QVERIFY(backToHub());

        QVERIFY(openFromHub(names::affiliate::balanceCard, QStringLiteral("/affiliate/balance")));
        // The balance page shows the amount without the dollar sign that the hub uses.
        QVERIFY(waitForText(names::affiliate::balanceAmount, QStringLiteral("45.00")));
        QVERIFY(ui.click(names::affiliate::payOutButton));
        QVERIFY(ui.waitForRoute(QStringLiteral("/affiliate/payout")));
        QVERIFY(waitForText(names::affiliate::payoutAmount, QStringLiteral("$45.00")));
        QVERIFY(ui.type(names::affiliate::payoutBankField, QStringLiteral("First Bank")));
        QVERIFY(ui.type(names::affiliate::payoutPayeeField, QStringLiteral("Ann Lee")));
        QVERIFY(ui.type(names::affiliate::payoutAccountField, QStringLiteral("DE01 2345")));
        // Bank, payee and account are all filled in before confirming; the success dialog is
        // expected next.
        QVERIFY(ui.click(names::affiliate::payoutConfirmButton));
        QVERIFY(ui.waitForDialog(kStepTimeoutMs));
        QCOMPARE(ui.text(names::shell::dialogText), QStringLiteral("Payout is successfully created."));
        QVERIFY(ui.click(names::shell::dialogButton(0)));
        QVERIFY(ui.waitForNoDialog());

        // After the payout, the client returns to the hub by itself, where the balance drops to
        // $0.00.
        QVERIFY(ui.waitForRoute(QStringLiteral("/affiliate"), kStepTimeoutMs));
        QVERIFY(waitForText(names::affiliate::balanceText, QStringLiteral("$0.00")));
        QVERIFY(
            openFromHub(names::affiliate::payoutHistoryCard, QStringLiteral("/affiliate/payout_history")));
        QVERIFY(waitForText(names::history::payoutStatus, QStringLiteral("Pending")));
        // The history writes the same sum with one decimal, $45.0, unlike the hub's $45.00.
        QCOMPARE(ui.text(names::history::payoutAmount), QStringLiteral("$45.0"));
        // No dialog may be left open at the end of the journey.
        QVERIFY(!QmlDialogHost::instance().isOpen());
    }
};

OSTREL_TEST_MAIN(AffiliateJourneyTest)
#include "tst_affiliate_journey.moc"
