// The remote API client's transport: base list and failover, statuses, the envelope, time-outs, charsets,
// headers and the diagnostic lines, against fake service hosts.

#include "api/api_client_context.h"
#include "api/api_server.h"
#include "api/reply_size_limit.h"
#include "platform/timings.h"
#include "support/fake_api_hosts.h"
#include "support/fake_clock.h"
#include "support/fake_http_server.h"
#include "support/json_text.h"
#include "support/log_capture.h"
#include "support/recording_crash_reporter.h"
#include "support/task_outcome.h"
#include "support/test_main.h"

#include <QtTest>

using namespace ostrel;
using namespace ostrel::test;
using namespace std::chrono_literals;

Q_DECLARE_METATYPE(std::optional<QString>)

namespace {

const QString failureLinePrefix = QStringLiteral("Error calling api method 2 ");

HttpResponse envelope(const QByteArray &json, int status = 200) {
    return HttpResponse::json(json, status);
}

QStringList apiLines(const LogCapture &log) {
    return log.messages("ostrel.api");
}

// An answer carrying the proxy token given as raw bytes.
QByteArray proxyTokenBody(const QByteArray &token) {
    return js("{'success':true,'data':{'proxyToken':'") + token + js("'}}");
}

// A call that completes with a proxy token text, to see what a POST made of an answer.
auto proxyToken() {
    return waitForTask(ApiServer::getProxyToken2(QStringLiteral("access"), QStringLiteral("device"),
                                                 QStringLiteral("name")));
}

} // namespace

class TestApiTransport : public QObject {
    Q_OBJECT

private slots:
    void init() { ApiServer::_resetForTesting(); }
    void cleanup() {
        timings() = Timings{};
        apiClientContext() = ApiClientContext{};
        qunsetenv("OSTREL_PLATFORM");
    }

    void baseListHasEveryHostAsHttpsThenHttp() {
        ApiServer::_resetForTesting(QStringList{"a.test", "b.test", "c.test:8443", "d.test", "e.test"});
        const QStringList expected{
            "https://a.test",     "http://a.test",  "https://b.test", "http://b.test",  "https://c.test:8443",
            "http://c.test:8443", "https://d.test", "http://d.test",  "https://e.test", "http://e.test"};
        QCOMPARE(ApiServer::_apiBaseURLs(), expected);
        QCOMPARE(ApiServer::_resolveApiBaseURL(), QStringLiteral("https://a.test"));
        for (int step = 1; step <= 10; ++step) {
            ApiServer::_tryNextApiBaseURL();
            QCOMPARE(ApiServer::_currentApiBaseURLIndex(), step % 10);
        }
    }

    void configuredHostsAreTheDefault() {
        QCOMPARE(ApiServer::_apiBaseURLs().size(), 10);
        QVERIFY(ApiServer::_apiBaseURLs().at(0).startsWith("https://"));
        QCOMPARE(ApiServer::_apiBaseURLs().at(1), "http://" + ApiServer::_apiBaseURLs().at(0).mid(8));
    }

    void platformToken_data() {
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("token");
        QTest::newRow("iOS") << "ios"
                             << "ios";
        QTest::newRow("Android") << "android"
                                 << "android";
        QTest::newRow("Windows") << "windows"
                                 << "windows";
        QTest::newRow("macOS") << "macos"
                               << "mac";
        QTest::newRow("Linux") << "linux"
                               << "unknown";
    }
    void platformToken() {
        QFETCH(QString, system);
        QFETCH(QString, token);
        qputenv("OSTREL_PLATFORM", system.toUtf8());
        QCOMPARE(ApiServer::buildPlatformToken(), token);
    }

    void localeCode_data() {
        QTest::addColumn<std::optional<QString>>("effective");
        QTest::addColumn<QString>("code");
        QTest::newRow("none set") << std::optional<QString>() << "en_US";
        QTest::newRow("empty") << std::optional<QString>(QString()) << "en-US";
        QTest::newRow("set") << std::optional<QString>("zh_CN") << "zh_CN";
    }
    void localeCode() {
        QFETCH(std::optional<QString>, effective);
        QFETCH(QString, code);
        apiClientContext().effectiveLocaleCode = effective;
        QCOMPARE(ApiServer::buildLocaleCode(), code);
    }

    // Every attempt fails: ten attempts, one per entry from the current one on with wrap-around, each
    // reported and logged, and the call completes with its default; the index ends where it started.
    void everyBaseRefusing() {
        FakeApiHosts hosts(/*refusing=*/true);
        hosts.startAt(7);
        RecordingCrashReporter reporter;
        LogCapture log;

        const auto sent =
            waitForTask(ApiServer::sendRegistrationCode(QStringLiteral("ann@example.com")), 10s);
        QVERIFY(sent.finished);
        QCOMPARE(sent.value, std::optional<bool>(false));

        const QStringList lines = apiLines(log);
        QCOMPARE(lines.size(), 10);
        for (int attempt = 0; attempt < 10; ++attempt) {
            const QString line = lines[attempt];
            QVERIFY2(line.startsWith(failureLinePrefix + "/account/sendregistrationcode: "),
                     qPrintable(line));
            const QString url = hosts.baseUrl((7 + attempt) % 10) + "/account/sendregistrationcode";
            QVERIFY2(line.contains(url), qPrintable(line + " should name " + url));
        }
        QCOMPARE(reporter.exceptions.size(), 10);
        QCOMPARE(ApiServer::_currentApiBaseURLIndex(), 7);
    }

    // A GET has no default: it completes with none; its failure lines are the bare exception texts.
    void everyBaseRefusingGet() {
        FakeApiHosts hosts(/*refusing=*/true);
        RecordingCrashReporter reporter;
        LogCapture log;

        const auto nodes = waitForTask(ApiServer::getNodeList(QStringLiteral("access")), 10s);
        QVERIFY(nodes.finished);
        QCOMPARE(nodes.value->has_value(), false);
        QCOMPARE(reporter.exceptions.size(), 10);
        QCOMPARE(apiLines(log), reporter.exceptions);
        QCOMPARE(ApiServer::_currentApiBaseURLIndex(), 0);
    }

    // A status outside the accepted ones moves on silently; the base that answered stays in use.
    void failedBaseIsLeftForTheOneThatAnswers() {
        FakeApiHosts hosts;
        hosts.server(0).on("POST", "/account/proxytoken2",
                           envelope(js("{'success':false,'code':'Busy','message':'try later'}"), 500));
        hosts.server(1).on("POST", "/account/proxytoken2",
                           envelope(js("{'success':true,'data':{'proxyToken':'p-1'}}")));
        hosts.startAt(1);
        RecordingCrashReporter reporter;
        LogCapture log;

        QCOMPARE(*proxyToken().value, std::optional<QString>("p-1"));
        // Entry 1 (500) left silently; entry 2 is https on a plain port: a failed attempt; entry 3 answered.
        QCOMPARE(ApiServer::_currentApiBaseURLIndex(), 3);
        QCOMPARE(hosts.server(0).requests().size(), 1);
        QCOMPARE(reporter.exceptions.size(), 1);
        QCOMPARE(apiLines(log).size(), 1);
        QVERIFY(apiLines(log).first().contains(hosts.baseUrl(2)));

        QCOMPARE(*proxyToken().value, std::optional<QString>("p-1"));
        QCOMPARE(hosts.server(0).requests().size(), 1);
        QCOMPARE(hosts.server(1).requests().size(), 2);
        QCOMPARE(ApiServer::_currentApiBaseURLIndex(), 3);
    }

    // "success": false under an accepted status is the service's explicit failure; under any other status
    // the same body only moves on to the next base.
    void explicitFailure_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("isApiError");
        for (int status : {200, 401, 403, 422})
            QTest::addRow("%d", status) << status << true;
        for (int status : {400, 404, 500, 503})
            QTest::addRow("%d", status) << status << false;
    }
    void explicitFailure() {
        QFETCH(int, status);
        QFETCH(bool, isApiError);
        FakeApiHosts hosts;
        hosts.onAll("POST", "/account/sendregistrationcode",
                    envelope(js("{'success':false,'code':'EmailAlreadyTaken','message':'Taken'}"), status));
        hosts.startAt(1);
        RecordingCrashReporter reporter;
        LogCapture log;

        const auto sent =
            waitForTask(ApiServer::sendRegistrationCode(QStringLiteral("ann@example.com")), 10s);
        QVERIFY(sent.finished);
        if (isApiError) {
            const auto *error = sent.errorAs<ApiError>();
            QVERIFY(error);
            QCOMPARE(error->code, std::optional<QString>("EmailAlreadyTaken"));
            QCOMPARE(error->message, std::optional<QString>("Taken"));
            QCOMPARE(hosts.requestCount(), 1);
            QCOMPARE(ApiServer::_currentApiBaseURLIndex(), 1);
            QCOMPARE(apiLines(log),
                     QStringList{"Error calling api method 1 /account/sendregistrationcode: Taken"});
            QVERIFY(reporter.exceptions.isEmpty());
        } else {
            QCOMPARE(sent.value, std::optional<bool>(false));
            QCOMPARE(hosts.requestCount(), 5);     // every http entry
            QCOMPARE(hosts.connectionCount(), 10); // and every https one
            QCOMPARE(reporter.exceptions.size(), 5);
            for (const QString &line : apiLines(log))
                QVERIFY2(line.contains("https://"), qPrintable(line)); // only the TLS attempts are logged
        }
    }

    // A "code" or "message" that is not text cannot make an ApiError: a failed attempt.
    void explicitFailureWithoutTextMembers() {
        FakeApiHosts hosts;
        hosts.server(0).on("POST", "/account/sendregistrationcode",
                           envelope(js("{'success':false,'code':17,'message':'Taken'}"), 422));
        hosts.server(1).on("POST", "/account/sendregistrationcode", envelope(js("{'success':true}")));
        hosts.startAt(1);
        RecordingCrashReporter reporter;
        LogCapture log;

        const auto sent = waitForTask(ApiServer::sendRegistrationCode(QStringLiteral("ann@example.com")));
        QCOMPARE(sent.value, std::optional<bool>(true));
        QCOMPARE(reporter.exceptions.size(), 2); // the member, then the TLS attempt of entry 2
        QVERIFY2(
            apiLines(log).first().startsWith(failureLinePrefix + "/account/sendregistrationcode: response: "),
            qPrintable(apiLines(log).first()));
    }

    // A GET knows only 200: a 401 (an expired token) is tried on every entry and completes with none.
    void getAnswered401TriesEveryBase() {
        FakeApiHosts hosts;
        hosts.onAll("GET", "/nodes/list", envelope(js("{'success':false,'code':'Unauthorized'}"), 401));
        RecordingCrashReporter reporter;

        const auto nodes = waitForTask(ApiServer::getNodeList(QStringLiteral("expired")), 10s);
        QVERIFY(nodes.finished);
        QCOMPARE(nodes.value->has_value(), false);
        QCOMPARE(hosts.requestCount(), 5);
        QCOMPARE(hosts.connectionCount(), 10);
        QCOMPARE(ApiServer::_currentApiBaseURLIndex(), 0);
    }

    // A GET answered 200 without "success": true completes with none at once; a "success" that is not a
    // boolean is a failed attempt.
    void getEnvelope_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("requests");
        QTest::addColumn<int>("reports");
        QTest::newRow("success false")
            << QByteArray(js("{'success':false,'nodes':[{'idname':'a'}]}")) << 1 << 0;
        QTest::newRow("success absent") << QByteArray(js("{'nodes':[{'idname':'a'}]}")) << 1 << 0;
        QTest::newRow("success text") << QByteArray(js("{'success':'yes','nodes':[]}")) << 5 << 10;
        QTest::newRow("not JSON") << QByteArray("<html></html>") << 5 << 10;
    }
    void getEnvelope() {
        QFETCH(QByteArray, body);
        QFETCH(int, requests);
        QFETCH(int, reports);
        FakeApiHosts hosts;
        hosts.onAll("GET", "/nodes/list", envelope(body));
        hosts.startAt(1);
        RecordingCrashReporter reporter;

        const auto nodes = waitForTask(ApiServer::getNodeList(QStringLiteral("access")), 10s);
        QVERIFY(nodes.finished);
        QCOMPARE(nodes.value->has_value(), false);
        QCOMPARE(hosts.requestCount(), requests);
        QCOMPARE(reporter.exceptions.size(), reports);
    }

    // An answer without a JSON content type goes to the mapper as text, which every operation fails on.
    void htmlAnswerToPostIsAFailedAttempt() {
        FakeApiHosts hosts;
        hosts.server(0).on("POST", "/login",
                           HttpResponse::text("<html>maintenance</html>", 200, "text/html"));
        hosts.server(1).on("POST", "/login",
                           envelope(js("{'success':true,'auth':{'accessToken':'a','refreshToken':'r'}}")));
        hosts.startAt(1);
        RecordingCrashReporter reporter;
        LogCapture log;

        const auto login = waitForTask(ApiServer::login(QStringLiteral("ann"), QStringLiteral("pa55word")));
        QVERIFY(login.value->has_value());
        QCOMPARE(
            apiLines(log).first(),
            QStringLiteral("Error calling api method 2 /login: response: expected a JSON object, got text"));
        QCOMPARE(reporter.exceptions.first(), QStringLiteral("response: expected a JSON object, got text"));
        QCOMPARE(ApiServer::_currentApiBaseURLIndex(), 3);
    }

    // A POST whose complete answer takes longer than the time-out counts as unanswered: the next base is
    // tried with nothing logged or reported for it, and the late answer is ignored.
    void slowPostMovesOnSilently() {
        timings().apiPostTimeout = 300ms;
        FakeApiHosts hosts;
        hosts.server(0).on("POST", "/account/proxytoken2",
                           envelope(js("{'success':true,'data':{'proxyToken':'late'}}")).after(1500ms));
        hosts.server(1).on("POST", "/account/proxytoken2",
                           envelope(js("{'success':true,'data':{'proxyToken':'on-time'}}")));
        hosts.startAt(1);
        RecordingCrashReporter reporter;
        LogCapture log;

        QCOMPARE(*proxyToken().value, std::optional<QString>("on-time"));
        QCOMPARE(hosts.server(0).requests().size(), 1);
        QCOMPARE(reporter.exceptions.size(), 1); // only the TLS attempt of entry 2
        QCOMPARE(apiLines(log).size(), 1);
        QVERIFY(apiLines(log).first().contains(hosts.baseUrl(2)));
        // The late answer goes out to a client that stopped listening.
        QVERIFY(QTest::qWaitFor([&] { return hosts.server(0).unansweredCount() == 0; }, 5000));
        runPendingEvents();
        QCOMPARE(ApiServer::_currentApiBaseURLIndex(), 3);
        QCOMPARE(reporter.exceptions.size(), 1);
    }

    // A request that creates something ends with its failure once a server had it, however that server
    // failed to answer: a second send would create a second payout.
    void creatingRequestIsNotSentAgainOnceReceived_data() {
        QTest::addColumn<HttpResponse>("firstAnswer");
        QTest::newRow("5xx") << envelope(js("{'success':true}"), 502);
        QTest::newRow("time-out") << envelope(js("{'success':true}")).after(1500ms);
        QTest::newRow("connection dropped") << HttpResponse::dropped();
        QTest::newRow("unreadable answer") << HttpResponse::text("<html>busy</html>", 200, "text/html");
    }
    void creatingRequestIsNotSentAgainOnceReceived() {
        QFETCH(HttpResponse, firstAnswer);
        timings().apiPostTimeout = 300ms;
        FakeApiHosts hosts;
        hosts.server(0).on("POST", "/affiliates/requestpayout", firstAnswer);
        hosts.server(1).on("POST", "/affiliates/requestpayout", envelope(js("{'success':true}")));
        hosts.startAt(1);
        RecordingCrashReporter reporter;
        LogCapture log;

        const auto payout =
            waitForTask(ApiServer::requestPayout(QStringLiteral("access"), "Bank", "Ann", "DE00"));
        QCOMPARE(payout.value, std::optional<bool>(false));
        QCOMPARE(hosts.requestCount(), 1);
        QCOMPARE(hosts.connectionCount(), 1);
        QCOMPARE(ApiServer::_currentApiBaseURLIndex(), 2); // later calls start at the next base
        QVERIFY2(apiLines(log).last().endsWith("it is not sent again"), qPrintable(apiLines(log).join('\n')));
    }

    // While no server has the request (connection refused, TLS turned away), it goes to the next base.
    void creatingRequestMovesOnWhileNoServerHasIt() {
        FakeHttpServer server;
        server.on("POST", "/affiliates/requestpayout", envelope(js("{'success':true}")));
        const QString live = server.hostAndPort();
        ApiServer::_resetForTesting(QStringList{refusingHostAndPort(), live, live, live, live});
        ApiServer::_tryNextApiBaseURL(); // the plain entry of the refusing host
        RecordingCrashReporter reporter;

        const auto payout =
            waitForTask(ApiServer::requestPayout(QStringLiteral("access"), "Bank", "Ann", "DE00"));
        QCOMPARE(payout.value, std::optional<bool>(true));
        QCOMPARE(server.requests().size(), 1);
        QCOMPARE(ApiServer::_currentApiBaseURLIndex(), 3);
        QCOMPARE(reporter.exceptions.size(), 2); // refused, then the TLS handshake turned away
    }

    // A GET waits as long as the answer takes.
    void slowGetIsWaitedFor() {
        timings().apiPostTimeout = 100ms;
        FakeApiHosts hosts;
        hosts.server(0).on("GET", "/nodes/list", envelope(js("{'success':true,'nodes':[]}")).after(400ms));
        hosts.startAt(1);
        const auto nodes = waitForTask(ApiServer::getNodeList(QStringLiteral("access")));
        QVERIFY(nodes.value->has_value());
        QCOMPARE(ApiServer::_currentApiBaseURLIndex(), 1);
    }

    // A GET whose complete answer takes longer than its time-out counts as that base failing.
    void stalledGetMovesOn() {
        timings().apiGetTimeout = 300ms;
        FakeApiHosts hosts;
        hosts.server(0).on("GET", "/nodes/list", envelope(js("{'success':true,'nodes':[]}")).after(5s));
        hosts.server(1).on("GET", "/nodes/list", envelope(js("{'success':true,'nodes':[{'idname':'b'}]}")));
        hosts.startAt(1);
        const auto nodes = waitForTask(ApiServer::getNodeList(QStringLiteral("access")));
        QCOMPARE((*nodes.value)->size(), 1);
        QCOMPARE(ApiServer::_currentApiBaseURLIndex(), 3);
    }

    // An answer larger than the cap fails that base; the next one is tried.
    void oversizedAnswerFailsTheBase() {
        FakeApiHosts hosts;
        const QByteArray huge = js("{'success':true,'data':{'proxyToken':'") +
                                QByteArray(ReplySizeLimit::remoteApi + 1, 'x') + js("'}}");
        hosts.server(0).on("POST", "/account/proxytoken2", envelope(huge));
        hosts.server(1).on("POST", "/account/proxytoken2", envelope(proxyTokenBody("small")));
        hosts.startAt(1);
        RecordingCrashReporter reporter;
        QCOMPARE(*proxyToken().value, std::optional<QString>("small"));
        QVERIFY(reporter.exceptions.first().startsWith("the answer is larger than"));
    }

    // A password or a token goes only to https bases, unless the host is this computer: a host named by
    // its address 0.0.0.0 reaches the fake on this machine, yet is no loopback address.
    void secretsSkipPlainHttpOnOtherHosts_data() {
        QTest::addColumn<bool>("secret");
        QTest::addColumn<int>("requests");
        QTest::newRow("announcements (no secret)") << false << 1;
        QTest::newRow("e-mail code (an address)") << true << 0;
        QTest::newRow("login (password)") << true << 0;
    }
    void secretsSkipPlainHttpOnOtherHosts() {
        QFETCH(bool, secret);
        QFETCH(int, requests);
        const QString operation = QTest::currentDataTag();
        FakeHttpServer server;
        const QString host = "0.0.0.0:" + QString::number(server.port());
        ApiServer::_resetForTesting(QStringList{host, host, host, host, host});
        server.on("POST", "/login", envelope(js("{'success':true}")));
        server.on("POST", "/account/sendregistrationcode", envelope(js("{'success':true}")));
        server.on("POST", "/content/announcements", envelope(js("{'success':true,'data':[]}")));
        RecordingCrashReporter reporter;
        if (operation.startsWith("login"))
            waitForTask(ApiServer::login(QStringLiteral("ann"), QStringLiteral("pa55word")));
        else if (operation.startsWith("e-mail"))
            waitForTask(ApiServer::sendRegistrationCode(QStringLiteral("ann@example.org")));
        else
            waitForTask(ApiServer::getAnnouncementList());
        QCOMPARE(server.requests().size(), requests);
        QCOMPARE(secret, requests == 0);
        for (const QString &failure : reporter.exceptions)
            QVERIFY2(!failure.contains("http://"), qPrintable(failure));
    }

    // A JSON answer is decoded with the character set its Content-Type names, ISO-8859-1 when it names none.
    void charset_data() {
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("token");
        const QByteArray utf8 = proxyTokenBody("caf\xc3\xa9");
        const QByteArray latin1 = proxyTokenBody("caf\xe9");
        QTest::newRow("utf-8 named") << QByteArray("application/json; charset=utf-8") << utf8 << "café";
        QTest::newRow("utf-8 quoted") << QByteArray("application/json; charset=\"UTF-8\"") << utf8 << "café";
        QTest::newRow("latin-1 named")
            << QByteArray("application/json; charset=ISO-8859-1") << latin1 << "café";
        QTest::newRow("none named") << QByteArray("application/json") << utf8
                                    << QString::fromLatin1("caf\xc3\xa9");
    }
    void charset() {
        QFETCH(QByteArray, contentType);
        QFETCH(QByteArray, body);
        QFETCH(QString, token);
        FakeApiHosts hosts;
        hosts.server(0).on("POST", "/account/proxytoken2", HttpResponse::text(body, 200, contentType));
        hosts.startAt(1);
        QCOMPARE(*proxyToken().value, std::optional<QString>(token));
    }

    // A body that is not valid in its named character set is a failed attempt, not a garbled token.
    void undecodableBodyIsAFailedAttempt() {
        FakeApiHosts hosts;
        hosts.onAll("POST", "/account/proxytoken2",
                    HttpResponse::text(proxyTokenBody("caf\xe9"), 200, "application/json; charset=utf-8"));
        hosts.startAt(1);
        RecordingCrashReporter reporter;
        QCOMPARE(proxyToken().value->has_value(), false);
        QCOMPARE(reporter.exceptions.size(), 10);
    }

    // Our headers in their order with their values; a POST always names its content type, also without a
    // body; each request goes over a connection of its own.
    void requestHeaders() {
        FakeApiHosts hosts;
        hosts.server(0).on("GET", "/payment/plans", envelope(js("{'success':true,'data':[]}")));
        hosts.server(0).on("POST", "/content/announcements", envelope(js("{'success':true,'data':[]}")));
        hosts.startAt(1);
        apiClientContext() =
            ApiClientContext{.appMode = "development", .version = "2.1.0", .buildNumber = "321"};

        QVERIFY(waitForTask(ApiServer::getPaymentPlans(QString())).value->has_value());
        QVERIFY(waitForTask(ApiServer::getAnnouncementList()).value->has_value());

        const auto requests = hosts.server(0).requests();
        QCOMPARE(requests.size(), 2);
        const HttpHeaders common{{"Accept", "application/json"},
                                 {"Platform", "unknown"},
                                 {"AppMode", "development"},
                                 {"AppVersion", "2.1.0"},
                                 {"AppBuild", "321"}};
        const HttpHeaders tokenOnly{{"Authorization", "Bearer"}}; // the blank after it is the line's end
        QVERIFY(requests[0].head.contains("\r\nAuthorization: Bearer \r\n"));
        const HttpHeaders contentTypeOnly{{"Content-Type", "application/json; charset=utf-8"}};
        QCOMPARE(ours(requests[0].headers), tokenOnly + common);
        QCOMPARE(ours(requests[1].headers), contentTypeOnly + common);
        QVERIFY(requests[1].body.isEmpty());
        for (const HttpRequest &request : requests)
            for (const auto &header : request.headers)
                QVERIFY2(isOurs(header.first) || transportHeaders.contains(header.first.toLower()),
                         header.first.constData());
        QCOMPARE(hosts.server(0).connectionCount(), 2);
    }

private:
    static bool isOurs(const QByteArray &name) {
        static const QList<QByteArray> names{"Authorization", "Content-Type", "Accept",  "Platform",
                                             "AppMode",       "AppVersion",   "AppBuild"};
        return names.contains(name);
    }
    static HttpHeaders ours(const HttpHeaders &headers) {
        HttpHeaders kept;
        for (const auto &header : headers)
            if (isOurs(header.first)) kept.append(header);
        return kept;
    }
    // What the HTTP stack adds by itself; none of it carries anything of the client's.
    inline static const QList<QByteArray> transportHeaders{
        "host", "content-length", "connection", "user-agent", "accept-encoding", "accept-language"};
};

OSTREL_TEST_MAIN(TestApiTransport)
#include "tst_api_transport.moc"
