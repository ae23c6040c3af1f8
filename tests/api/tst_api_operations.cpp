// The remote service's operations: what each one sends and how it reads the answer, against fake hosts.

#include "api/api_server.h"
#include "support/fake_api_hosts.h"
#include "support/json_text.h"
#include "support/log_capture.h"
#include "support/recording_crash_reporter.h"
#include "support/task_outcome.h"
#include "support/test_main.h"

#include <QtTest>
#include <functional>

using namespace ostrel;
using namespace ostrel::test;
using namespace std::chrono_literals;

namespace {

// The access token passed to every operation that takes one; expectedHeaders builds the Bearer
// header from this same value, so changing it changes both sides of the comparison.
const QString token = QStringLiteral("tok-1");

// Reduces every operation's task to QCoro::Task<>, so operations with different result types fit
// one std::function signature in the table.
template <typename T> QCoro::Task<> ignoringResult(QCoro::Task<T> task) {
    co_await std::move(task);
}

// One row of the request table: how to call the operation and what the fake server must then
// receive. sendsToken adds the Authorization header in expectedHeaders, and the method POST adds
// the JSON content type.
struct Operation {
    const char *name;
    std::function<QCoro::Task<>()> call;
    QByteArray method;
    QString path;
    bool sendsToken;
    QByteArray body;        // exactly as sent; empty for none
    QByteArray data = "{}"; // the "data" of the success answer
};

// One answer that every operation in the table can read: success true, both tokens, an account
// with a uid, an empty node list, and the row's data appended as the last member before the
// closing brace.
QByteArray successAnswer(const QByteArray &data) {
    return js("{'success':true,'auth':{'accessToken':'a','refreshToken':'r'},'account':{'uid':'u'},'nodes':[]"
              ",'data':") +
           data + "}";
}

// Built once, on the first call, as a function-local static; each row is run on its own hosts. The
// expected bodies fix the member order and the platform "unknown" and locale "en_US" values the
// operations put into the JSON here.
const QList<Operation> &operations() {
    static const QList<Operation> table{
        {"login", [] { return ignoringResult(ApiServer::login("ann", "pw")); }, "POST", "/login", false,
         js("{'username':'ann','password':'pw'}")},
        {"register2",
         [] { return ignoringResult(ApiServer::register2("dev-1", "ann@example.com", "pw", "1234")); },
         "POST", "/register2", false,
         js("{'platform':'unknown','deviceUid':'dev-1','email':'ann@example.com','password':'pw','code':'"
            "1234'}")},
        {"sendRegistrationCode",
         [] { return ignoringResult(ApiServer::sendRegistrationCode("ann@example.com")); }, "POST",
         "/account/sendregistrationcode", false, js("{'email':'ann@example.com'}")},
        {"sendPasswordResetCode",
         [] { return ignoringResult(ApiServer::sendPasswordResetCode("ann@example.com")); }, "POST",
         "/auth/sendpasswordresetcode", false, js("{'email':'ann@example.com'}")},
        {"changePassword",
         [] { return ignoringResult(ApiServer::changePassword("ann@example.com", "1234", "new-pw")); },
         "POST", "/auth/changepassword", false,
         js("{'email':'ann@example.com','code':'1234','password':'new-pw'}")},
        {"changeMyPassword", [] { return ignoringResult(ApiServer::changeMyPassword(token, "new-pw")); },
         "POST", "/account/changemypassword", true, js("{'password':'new-pw'}")},
        {"getAccountData", [] { return ignoringResult(ApiServer::getAccountData(token)); }, "POST",
         "/account", true, js("{'platform':'unknown','locale':'en_US'}")},
        {"getProxyToken2", [] { return ignoringResult(ApiServer::getProxyToken2(token, "dev-1", "Ann PC")); },
         "POST", "/account/proxytoken2", true,
         js("{'deviceUid':'dev-1','deviceName':'Ann PC','platform':'unknown'}"), js("{'proxyToken':'p'}")},
        {"getProxyToken2 without a device name",
         [] { return ignoringResult(ApiServer::getProxyToken2(token, "dev-1", std::nullopt)); }, "POST",
         "/account/proxytoken2", true, js("{'deviceUid':'dev-1','deviceName':null,'platform':'unknown'}"),
         js("{'proxyToken':'p'}")},
        {"getNodeList", [] { return ignoringResult(ApiServer::getNodeList(token)); }, "GET", "/nodes/list",
         true, ""},
        {"addDeviceToken", [] { return ignoringResult(ApiServer::addDeviceToken(token, "push-1")); }, "POST",
         "/account/adddevicetoken", true, js("{'platform':'unknown','deviceToken':'push-1'}")},
        {"removeDeviceToken", [] { return ignoringResult(ApiServer::removeDeviceToken(token, "push-1")); },
         "POST", "/account/removedevicetoken", true, js("{'platform':'unknown','deviceToken':'push-1'}")},
        {"bindReferralCode", [] { return ignoringResult(ApiServer::bindReferralCode(token, "REF1")); },
         "POST", "/account/bindreferralcode", true, js("{'code':'REF1'}")},
        {"customizeReferralCode",
         [] { return ignoringResult(ApiServer::customizeReferralCode(token, "MINE")); }, "POST",
         "/account/customizereferralcode", true, js("{'code':'MINE'}")},
        {"getPaymentPlans", [] { return ignoringResult(ApiServer::getPaymentPlans(token)); }, "GET",
         "/payment/plans", true, "", "[]"},
        {"getPaymentMethods", [] { return ignoringResult(ApiServer::getPaymentMethods(token)); }, "GET",
         "/payment/methods", true, "", "[]"},
        {"purchase", [] { return ignoringResult(ApiServer::purchase(token, "plan-1", "method-2", true)); },
         "POST", "/upgrade", true,
         js("{'paymentPlan':'plan-1','paymentMethod':'method-2','useNativeApp':true}")},
        {"purchase without uids",
         [] { return ignoringResult(ApiServer::purchase(token, std::nullopt, std::nullopt, false)); }, "POST",
         "/upgrade", true, js("{'paymentPlan':null,'paymentMethod':null,'useNativeApp':false}")},
        {"getOrder", [] { return ignoringResult(ApiServer::getOrder(token, "order-9")); }, "POST",
         "/payment/order", true, js("{'uid':'order-9'}")},
        {"calculateAvailablePayoutBalance",
         [] { return ignoringResult(ApiServer::calculateAvailablePayoutBalance(token)); }, "POST",
         "/affiliates/balance", true, js("{'platform':'unknown','locale':'en_US'}")},
        {"requestPayout",
         [] { return ignoringResult(ApiServer::requestPayout(token, "Bank", "Ann", "DE00")); }, "POST",
         "/affiliates/requestpayout", true, js("{'bank':'Bank','payee':'Ann','account':'DE00'}")},
        {"getPayouts", [] { return ignoringResult(ApiServer::getPayouts(token)); }, "POST",
         "/affiliates/payouts", true, "{}", js("{'items':[]}")},
        {"getCommissions", [] { return ignoringResult(ApiServer::getCommissions(token)); }, "POST",
         "/affiliates/commissions", true, "{}"},
        {"getInvitees", [] { return ignoringResult(ApiServer::getInvitees(token)); }, "POST",
         "/affiliates/invitees", true, "{}"},
        {"getAnnouncementList", [] { return ignoringResult(ApiServer::getAnnouncementList()); }, "POST",
         "/content/announcements", false, "", "[]"},
    };
    return table;
}

// The operations that create something or spend a code: once a server had the request, it goes nowhere
// else.
const QStringList sentOnce{"register2", "changePassword",        "bindReferralCode", "customizeReferralCode",
                           "purchase",  "purchase without uids", "requestPayout"};

// The headers a request must carry once transport headers are removed: Authorization first when
// sent, then Content-Type for POST, then the five fixed headers. getOrder expects seven,
// getNodeList six.
HttpHeaders expectedHeaders(const Operation &operation) {
    HttpHeaders headers;
    if (operation.sendsToken) headers.emplaceBack("Authorization", "Bearer " + token.toUtf8());
    if (operation.method == "POST") headers.emplaceBack("Content-Type", "application/json; charset=utf-8");
    headers += HttpHeaders{{"Accept", "application/json"},
                           {"Platform", "unknown"},
                           {"AppMode", "production"},
                           {"AppVersion", "1.0.0"},
                           {"AppBuild", "125"}};
    return headers;
}

// Drops the headers the HTTP stack adds by itself, matching on the lower-cased name, so the
// comparison sees only what the operation sets; an entry with capitals in the list below would
// never match.
HttpHeaders withoutTransportHeaders(const HttpHeaders &headers) {
    static const QList<QByteArray> transport{"host",       "content-length",  "connection",
                                             "user-agent", "accept-encoding", "accept-language"};
    HttpHeaders kept;
    for (const auto &header : headers)
        if (!transport.contains(header.first.toLower())) kept.append(header);
    return kept;
}

// A fixture whose first tried base is the http entry of server 0, the only one that answers with `body`.
struct OneHost {
    explicit OneHost(const QByteArray &method, const QString &path, const QByteArray &body) {
        hosts.server(0).on(method, path, HttpResponse::json(body));
        hosts.startAt(1);
    }
    // accountData reads this reporter's exceptions to count the reports made while reading the
    // answer.
    FakeApiHosts hosts;
    RecordingCrashReporter reporter;
};

} // namespace

// Each test builds its fake hosts and recorders inside its own scope, so requests and reports
// never carry from one test function or loop row into another.
class TestApiOperations : public QObject {
    Q_OBJECT

private slots:
    // QtTest runs init before every test function, so ApiServer is reset each time and every test
    // starts from the same state.
    void init() { ApiServer::_resetForTesting(); }

    // Runs every row of the table against a host that accepts it at once, and checks the method,
    // path, headers and body of the single request sent.
    void eachOperationSendsItsRequest() {
        // Guards the table itself: a row added or removed without updating this count fails here
        // first.
        QCOMPARE(operations().size(), 25); // the 23 operations, two of them also with none
        for (const Operation &operation : operations()) {
            // A fresh set of hosts and a fresh reporter per row, so one operation's requests and
            // reports are never counted for another.
            FakeApiHosts hosts;
            hosts.server(0).on(operation.method, operation.path,
                               HttpResponse::json(successAnswer(operation.data)));
            hosts.startAt(1);
            RecordingCrashReporter reporter;

            // The outcome's finished and error flags are checked separately: the call must end,
            // and end without an exception.
            const auto outcome = waitForTask(operation.call());
            QVERIFY2(outcome.finished && !outcome.error, operation.name);
            const auto requests = hosts.server(0).requests();
            // Exactly one request on server 0: the success answer is accepted at once, so no other
            // base is tried and nothing is sent twice.
            QVERIFY2(requests.size() == 1, operation.name);
            const HttpRequest &request = requests.first();
            QVERIFY2(request.method == operation.method, operation.name);
            QVERIFY2(request.path == operation.path, operation.name);
            QVERIFY2(withoutTransportHeaders(request.headers) == expectedHeaders(operation), operation.name);
            // The body is compared byte for byte; on a mismatch the message names the row and
            // shows what was actually sent.
            QVERIFY2(request.body == operation.body, qPrintable(operation.name + (": " + request.body)));
            QVERIFY2(reporter.exceptions.isEmpty(), operation.name); // the answer was read on the first try
        }
    }

    // A server that fails with a 5xx may have acted: only the operations that may act twice go on.
    void onlyRepeatableOperationsGoOnAfterA5xx() {
        // Server 0 answers 503 and server 1 would succeed; whether server 1 sees the request shows
        // if the operation went on after the 5xx.
        for (const Operation &operation : operations()) {
            FakeApiHosts hosts;
            hosts.server(0).on(operation.method, operation.path, HttpResponse::json("{}", 503));
            hosts.server(1).on(operation.method, operation.path,
                               HttpResponse::json(successAnswer(operation.data)));
            hosts.startAt(1);
            RecordingCrashReporter reporter;
            LogCapture log;

            // Only completion is required: a row in sentOnce may end with the failure the 503
            // produced.
            QVERIFY2(waitForTask(operation.call()).finished, operation.name);
            // Rows named in sentOnce, matched by their exact name, must stop after the 503, so
            // server 1 sees no request; every other row must reach it exactly once. "purchase"
            // expects 0, "getOrder" 1.
            const int expected = sentOnce.contains(operation.name) ? 0 : 1;
            QVERIFY2(hosts.server(1).requests().size() == expected, operation.name);
        }
    }

    // An answer with success true but no auth object gives an empty result rather than an error,
    // and no other base is tried.
    void loginWithoutAuthIsNone() {
        OneHost host("POST", "/login", js("{'success':true,'splashScreenAd':{'imageUrl':'x'}}"));
        const auto login = waitForTask(ApiServer::login("ann", "pw"));
        // value is the finished task's result around the operation's own optional; the inner one
        // is empty here.
        QCOMPARE(login.value->has_value(), false);
        QCOMPARE(host.hosts.requestCount(), 1);
    }

    void loginReadsTokensAndAdvertisement() {
        OneHost host("POST", "/login",
                     js("{'success':true,'auth':{'accessToken':'a-1','refreshToken':'r-1'},'splashScreenAd':{"
                        "'imageUrl':'https://ads.example/1.png','hideDelayInSec':5}}"));
        const auto login = waitForTask(ApiServer::login("ann", "pw"));
        // Both levels are dereferenced: the outer value must hold the result and the inner
        // optional the login data.
        const LoginMethodData &data = **login.value;
        QCOMPARE(data.auth, (AuthData{"a-1", "r-1"}));
        QVERIFY(data.splashScreenAd);
        QCOMPARE(data.splashScreenAd->hideDelayInSec, std::optional<qint64>(5));
    }

    // register2 gives data only when both tokens are present and not blank: an empty,
    // whitespace-only or missing token gives none.
    void register2NeedsBothTokens_data() {
        QTest::addColumn<QByteArray>("auth");
        QTest::addColumn<bool>("created");
        QTest::newRow("both") << QByteArray(js("{'accessToken':'a','refreshToken':'r'}")) << true;
        QTest::newRow("empty refresh") << QByteArray(js("{'accessToken':'a','refreshToken':''}")) << false;
        QTest::newRow("blank access") << QByteArray(js("{'accessToken':'  ','refreshToken':'r'}")) << false;
        QTest::newRow("no refresh") << QByteArray(js("{'accessToken':'a'}")) << false;
    }
    void register2NeedsBothTokens() {
        QFETCH(QByteArray, auth);
        QFETCH(bool, created);
        OneHost host("POST", "/register2", js("{'success':true,'auth':") + auth + "}");
        const auto result = waitForTask(ApiServer::register2("dev", "ann@example.com", "pw", "1234"));
        QCOMPARE(result.value->has_value(), created);
        // One request in every row: unusable tokens are not a failed attempt, so the call does not
        // move on to another base.
        QCOMPARE(host.hosts.requestCount(), 1);
    }

    // Each row gives whether account data comes back and how many exceptions reach the reporter; a
    // blank uid or an absent success flag gives none without a report.
    void accountData_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("hasAccount");
        QTest::addColumn<int>("reports");
        QTest::newRow("account with screen data")
            << QByteArray(js("{'success':true,'account':{'uid':'u-1','type':'PRO'},'mainScreenText':{'Text':'"
                             "Hi','URL':'https://x'},'appUpdateData':{'ForBuildsLowerThen':130}}"))
            << true << 0;
        QTest::newRow("blank uid") << QByteArray(js("{'success':true,'account':{'uid':'  '}}")) << false << 0;
        QTest::newRow("success absent") << QByteArray(js("{'account':{'uid':'u-1'}}")) << false << 0;
        // The advertisement's own type error is caught by the record: reported once, the account still read.
        QTest::newRow("bad advertisement")
            << QByteArray(
                   js("{'success':true,'account':{'uid':'u-1'},'splashScreenAd':{'hideDelayInSec':'5'}}"))
            << true << 1;
    }
    void accountData() {
        QFETCH(QByteArray, answer);
        QFETCH(bool, hasAccount);
        QFETCH(int, reports);
        OneHost host("POST", "/account", answer);
        const auto data = waitForTask(ApiServer::getAccountData(token));
        QCOMPARE(data.value->has_value(), hasAccount);
        QCOMPARE(host.hosts.requestCount(), 1);
        // The reporter must hold exactly the row's count, 1 only where hideDelayInSec is a string.
        QCOMPARE(host.reporter.exceptions.size(), reports);
        // The uid is checked only when data came back, since the inner optional is empty
        // otherwise.
        if (hasAccount) QCOMPARE((*data.value)->account.uid, QStringLiteral("u-1"));
    }

    // Without an "account" object the answer cannot be read: a failed attempt, and the next base is tried.
    void accountDataWithoutAccountIsAFailedAttempt() {
        // Server 0 answers without an account and server 1 with one; the call still ends with
        // data, taken from the second base.
        OneHost host("POST", "/account", js("{'success':true}"));
        host.hosts.server(1).on("POST", "/account",
                                HttpResponse::json(js("{'success':true,'account':{'uid':'u'}}")));
        LogCapture log;
        const auto data = waitForTask(ApiServer::getAccountData(token));
        QVERIFY(data.value->has_value());
        // The first ostrel.api message must name the failed first attempt with this exact text, so
        // a change to the log format fails here.
        QCOMPARE(
            log.messages("ostrel.api").first(),
            QStringLiteral("Error calling api method 2 /account: Account: expected a JSON object, got null"));
    }

    // A node without idname is dropped and the rest keep their order: three nodes in, de-1 and
    // jp-1 out, with jp-1 keeping its port 8443.
    void nodeListDropsNodesWithoutIdname() {
        OneHost host("GET", "/nodes/list",
                     js("{'success':true,'nodes':[{'idname':'de-1','name':'Frankfurt'},{'name':'nameless'},{'"
                        "idname':'jp-1','port':8443}]}"));
        const auto nodes = waitForTask(ApiServer::getNodeList(token));
        const QList<VpnNode> &list = **nodes.value;
        QCOMPARE(list.size(), 2);
        QCOMPARE(list[0].idname, QStringLiteral("de-1"));
        QCOMPARE(list[1].idname, QStringLiteral("jp-1"));
        QCOMPARE(list[1].port, 8443);
    }

    // An answer without a nodes array gives none, not an empty list.
    void nodeListWithoutNodesIsNone() {
        OneHost host("GET", "/nodes/list", js("{'success':true}"));
        QCOMPARE(waitForTask(ApiServer::getNodeList(token)).value->has_value(), false);
    }

    // totalCount is taken from the answer when given (40 with one item), otherwise it is the
    // number of items (2), and 0 when the items are absent as well.
    void historyTotalCount_data() {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<qint64>("totalCount");
        QTest::addColumn<int>("items");
        const QByteArray commission = js("{'level':1,'ratio':0.1,'amount':5,'created_date':1700000000000}");
        QTest::newRow("count given") << QByteArray(js("{'totalCount':40,'items':[") + commission + "]}")
                                     << 40LL << 1;
        QTest::newRow("count absent")
            << QByteArray(js("{'items':[") + commission + "," + commission + "]}") << 2LL << 2;
        QTest::newRow("items absent") << QByteArray("{}") << 0LL << 0;
    }
    void historyTotalCount() {
        QFETCH(QByteArray, data);
        QFETCH(qint64, totalCount);
        QFETCH(int, items);
        // Each row's data becomes the data member of a successful answer.
        OneHost host("POST", "/affiliates/commissions", js("{'success':true,'data':") + data + "}");
        const auto list = waitForTask(ApiServer::getCommissions(token));
        QCOMPARE((*list.value)->totalCount, totalCount);
        QCOMPARE((*list.value)->items.size(), items);
    }

    // Every base answers without "data": each attempt fails, and the call ends with none after ten.
    void inviteesWithoutDataIsNoneAfterEveryBase() {
        FakeApiHosts hosts;
        // onAll puts the same answer on every fake host, so no base can succeed.
        hosts.onAll("POST", "/affiliates/invitees", HttpResponse::json(js("{'success':true}")));
        RecordingCrashReporter reporter;
        LogCapture log;
        // A ten-second limit, for a call that works through every base before it gives up.
        const auto invitees = waitForTask(ApiServer::getInvitees(token), 10s);
        QVERIFY(invitees.finished);
        QCOMPARE(invitees.value->has_value(), false);
        // The test expects five requests, ten reports and five log lines: two reports and one log
        // line for each request.
        QCOMPARE(hosts.requestCount(), 5);
        QCOMPARE(reporter.exceptions.size(), 10);
        QCOMPARE(log.messages("ostrel.api")
                     .filter("Error calling api method 2 /affiliates/invitees: response: member \"data\"")
                     .size(),
                 5);
    }

    // A data object without items gives none rather than an empty list.
    void payoutsWithoutItemsIsNone() {
        OneHost host("POST", "/affiliates/payouts", js("{'success':true,'data':{}}"));
        QCOMPARE(waitForTask(ApiServer::getPayouts(token)).value->has_value(), false);
    }

    // The entry whose date has trailing text is dropped, while a plain date and one with a time
    // and zone are kept, in their order.
    void announcementsDropUndatedOnes() {
        OneHost host("POST", "/content/announcements",
                     js("{'success':true,'data':[{'date':'2024-03-01','text':'one'},{'date':'2024-03-01x','"
                        "text':'stray'},{'date':'2024-03-02T10:00:00Z','text':'two'}]}"));
        const auto announcements = waitForTask(ApiServer::getAnnouncementList());
        const QList<Announcement> &list = **announcements.value;
        QCOMPARE(list.size(), 2);
        QCOMPARE(list[0].text, std::optional<QString>("one"));
        QCOMPARE(list[1].text, std::optional<QString>("two"));
    }

    // A data object without a balance reads as a balance of zero, and its screenData Text is still
    // read.
    void balanceDefaultsToZero() {
        OneHost host("POST", "/affiliates/balance",
                     js("{'success':true,'data':{'screenData':{'Text':'Invite'}}}"));
        const auto balance = waitForTask(ApiServer::calculateAvailablePayoutBalance(token));
        QCOMPARE((*balance.value)->balance, Number(qint64(0)));
        QCOMPARE((*balance.value)->screenData->text, std::optional<QString>("Invite"));
    }

    // The yes/no operations answer true only for the boolean true.
    void successFlag_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("done");
        QTest::newRow("true") << QByteArray(js("{'success':true}")) << true;
        QTest::newRow("absent") << QByteArray(js("{}")) << false;
        QTest::newRow("text") << QByteArray(js("{'success':'true'}")) << false;
    }
    void successFlag() {
        QFETCH(QByteArray, answer);
        QFETCH(bool, done);
        OneHost host("POST", "/account/bindreferralcode", answer);
        // The value is dereferenced straight to a bool, so no row may end in an error: an absent
        // flag or the string "true" gives false.
        QCOMPARE(*waitForTask(ApiServer::bindReferralCode(token, "REF")).value, done);
    }

    // With every host refusing connections the two device-token calls end differently:
    // removeDeviceToken gives false, and addDeviceToken an empty optional.
    void unreachableDeviceTokenCalls() {
        FakeApiHosts hosts(/*refusing=*/true);
        RecordingCrashReporter reporter;
        QCOMPARE(*waitForTask(ApiServer::removeDeviceToken(token, "push"), 10s).value, false);
        QCOMPARE(*waitForTask(ApiServer::addDeviceToken(token, "push"), 10s).value, std::optional<bool>());
    }

    void referralCodeRefused() {
        OneHost host("POST", "/account/bindreferralcode", "");
        // A 422 with success false ends the call with an ApiError that carries the answer's code
        // and no message.
        host.hosts.server(0).on(
            "POST", "/account/bindreferralcode",
            HttpResponse::json(js("{'success':false,'code':'InvalidReferralCode'}"), 422));
        const auto bound = waitForTask(ApiServer::bindReferralCode(token, "NOPE"));
        QCOMPARE(bound.errorAs<ApiError>()->code, std::optional<QString>("InvalidReferralCode"));
        QCOMPARE(bound.errorAs<ApiError>()->message, std::optional<QString>());
    }

    // Passwords, access tokens and proxy tokens reach neither the log nor the crash reporter, whatever fails.
    void noSecretInLogOrReports() {
        // Two failures that carry the secrets: login gets HTML where JSON was expected, and the
        // proxy token answer holds a control character.
        FakeApiHosts hosts;
        hosts.onAll("POST", "/login", HttpResponse::text("<html>pw-SECRET</html>", 200, "text/html"));
        hosts.onAll("POST", "/account/proxytoken2",
                    HttpResponse::json("{\"success\":true,\"data\":{\"proxyToken\":\"ptk-SECRET\x01\"}}"));
        RecordingCrashReporter reporter;
        LogCapture log;

        // The results are ignored; only what is written to the log and the reporter matters here.
        waitForTask(ApiServer::login("ann", "pw-SECRET"), 10s);
        waitForTask(ApiServer::getProxyToken2("tok-SECRET", "dev", "name"), 10s);
        const QStringList written = log.messages() + reporter.exceptions + reporter.messages;
        // At least 20 written strings, so the check cannot pass just because nothing was logged or
        // reported.
        QVERIFY(written.size() >= 20);
        // The password, the access token and the proxy token all contain SECRET, so any string
        // holding it in the log, the reported exceptions or the reporter's messages fails the
        // test.
        QCOMPARE(written.filter("SECRET"), QStringList());
    }
};

OSTREL_TEST_MAIN(TestApiOperations)
#include "tst_api_operations.moc"
