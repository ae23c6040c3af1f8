/*
 * Tests the crash reporter against a local fake collector: choosing the endpoint per platform and
 * its environment override, the store request's headers and JSON event, delivery that doesn't
 * block the caller, the limit on identical reports, hiding the home folder, keyless and empty
 * endpoints, and failed deliveries. A fake clock fixes timestamps and moves time for the repeat
 * limit. `init` and `cleanup` install and remove a message handler around each test, so every test
 * reads only its own diagnostic log. The last test drives the process-wide reporter through three
 * phases: holding events, delivering them, and stopped.
 */
#include "platform/sentry_crash_reporter.h"
#include "platform/timings.h"
#include "support/fake_clock.h"
#include "support/fake_http_server.h"
#include "support/test_main.h"

#include <QDir>

using namespace ostrel;
using namespace ostrel::test;

namespace shop {
// A named exception type in its own namespace, so tests can check that the reported type is the
// qualified name "shop::OrderRefused".
class OrderRefused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
} // namespace shop

namespace {

// A member of a JSON event as text, for readable comparisons.
QString text(const nlohmann::ordered_json &value) {
    // Strings are unwrapped so they compare without JSON quotes; numbers, objects and other values
    // compare as their compact dump.
    return value.is_string() ? QString::fromStdString(value.get<std::string>())
                             : QString::fromStdString(value.dump());
}

// Collects what the reporter writes to the diagnostic log; its deliveries write from a thread of their own.
QMutex logMutex;
QStringList logLines;
// Only the message text is kept; the type and context are ignored.
void collectLog(QtMsgType, const QMessageLogContext &, const QString &message) {
    const QMutexLocker lock(&logMutex);
    logLines.append(message);
}
QString logText() {
    const QMutexLocker lock(&logMutex);
    // Joined with newlines so tests can match the whole log exactly or search it with `contains`.
    return logLines.join('\n');
}

// The texts of the messages that reached `collector`, sorted: each event travels on its own.
QStringList deliveredMessages(const FakeHttpServer &collector) {
    QStringList messages;
    // Only message events are collected; exception events have no "message" member and are
    // skipped.
    for (const HttpRequest &request : collector.requests())
        if (const auto event = request.json(); event.contains("message"))
            messages << text(event["message"]["formatted"]);
    messages.sort();
    return messages;
}

} // namespace

class TestCrashReporter : public QObject {
    Q_OBJECT

private slots:
    void init() {
        // The log is cleared before the handler goes in, so nothing from an earlier test is
        // counted.
        const QMutexLocker lock(&logMutex);
        logLines.clear();
        qInstallMessageHandler(collectLog);
    }
    void cleanup() {
        qInstallMessageHandler(nullptr);
        // `cleanup` runs after each data row, so without this the second endpoint row would
        // already see the override at its first comparison.
        qunsetenv("OSTREL_CRASH_ENDPOINT");
    }

    void choosesTheEndpointByPlatform_data() {
        QTest::addColumn<Platform>("system");
        QTest::addColumn<QString>("endpoint");
        // iOS and Android each get their own endpoint; macOS, Windows and Linux share the desktop
        // one.
        QTest::newRow("iOS") << Platform::IOS << "https://k@ios.example/1";
        QTest::newRow("Android") << Platform::Android << "https://k@android.example/2";
        QTest::newRow("macOS") << Platform::MacOS << "https://k@desktop.example/3";
        QTest::newRow("Windows") << Platform::Windows << "https://k@desktop.example/3";
        QTest::newRow("Linux") << Platform::Linux << "https://k@desktop.example/3";
    }

    void choosesTheEndpointByPlatform() {
        QFETCH(Platform, system);
        QFETCH(QString, endpoint);
        const CrashEndpoints configured{"https://k@ios.example/1", "https://k@android.example/2",
                                        "https://k@desktop.example/3"};
        QCOMPARE(chooseCrashEndpoint(configured, system), endpoint);
        // The environment variable wins over the platform choice in every row.
        qputenv("OSTREL_CRASH_ENDPOINT", "http://k@127.0.0.1:9/4");
        QCOMPARE(chooseCrashEndpoint(configured, system), "http://k@127.0.0.1:9/4");
    }

    void postsAnExceptionInTheStoreFormatWithTheUserScope() {
        ScopedFakeClock fake;
        FakeHttpServer collector;
        collector.on("POST", "/prefix/api/42/store/", HttpResponse::json(R"({"id":"x"})"));
        SentryCrashReporter reporter(
            QStringLiteral("http://publickey@%1/prefix/42").arg(collector.hostAndPort()));
        // Set before the capture, so the event carries this user scope.
        reporter.setUser({"device-1", "user@example.com", "10.0.0.7"});

        reporter.captureException(shop::OrderRefused("order 7 refused"));
        QVERIFY(collector.waitForRequests(1));
        const HttpRequest request = collector.requests()[0];
        QCOMPARE(request.header("Content-Type"), "application/json");
        // The auth header holds the library version, the fake clock's seconds and the key; there
        // is no sentry_secret because the DSN has none.
        QCOMPARE(request.header("X-Sentry-Auth"),
                 "Sentry sentry_version=7, sentry_client=ostrel.qt/" OSTREL_VERSION
                 ", sentry_timestamp=1700000000, sentry_key=publickey");

        const auto event = request.json();
        // The event id differs per event, so only its length of 32 is checked.
        QCOMPARE(event["event_id"].get<std::string>().size(), 32u);
        // The fake clock fixes the timestamp, which is written in UTC with milliseconds.
        QCOMPARE(text(event["timestamp"]), "2023-11-14T22:13:20.000Z");
        QCOMPARE(text(event["level"]), "error");
        QCOMPARE(text(event["platform"]), "native");
        QCOMPARE(text(event["exception"]["values"][0]["type"]), "shop::OrderRefused");
        QCOMPARE(text(event["exception"]["values"][0]["value"]), "order 7 refused");
        QCOMPARE(text(event["user"]["id"]), "device-1");
        QCOMPARE(text(event["user"]["email"]), "user@example.com");
        QCOMPARE(text(event["user"]["ip_address"]), "10.0.0.7");
        QVERIFY(collector.unexpectedRequests().isEmpty());
        // The reporter also logs each capture as "Reported exception: <type> <text>".
        QVERIFY(logText().contains("Reported exception: shop::OrderRefused order 7 refused"));
    }

    // No fake clock here, so the elapsed time is real.
    void postsAMessageWithoutBlockingTheCaller() {
        FakeHttpServer collector;
        // The two-second delay means a capture that waited for the answer would fail the 1000 ms
        // check below.
        collector.on("POST", "/api/5/store/", HttpResponse::json("{}").after(std::chrono::seconds(2)));
        // With "key:secret" as user info, both the key and the secret go into the auth header.
        SentryCrashReporter reporter(QStringLiteral("http://key:secret@%1/5").arg(collector.hostAndPort()));
        QElapsedTimer timer;
        timer.start();
        reporter.captureMessage(QStringLiteral("Starting GUI (1.125)"));
        QVERIFY(timer.elapsed() < 1000); // returned before the slow collector answered
        QVERIFY(collector.waitForRequests(1));
        const HttpRequest request = collector.requests()[0];
        QCOMPARE(text(request.json()["message"]["formatted"]), "Starting GUI (1.125)");
        QCOMPARE(text(request.json()["level"]), "info");
        // No `setUser` call, so the event has no user member.
        QVERIFY(!request.json().contains("user"));
        QVERIFY(request.header("X-Sentry-Auth").endsWith("sentry_key=key, sentry_secret=secret"));
        // The secret is sent in the header but never written to the log.
        QVERIFY(!logText().contains("secret"));
    }

    // A failure that repeats every minute (a refresh while https is blocked) is sent ten times in ten
    // minutes, not once a minute for ever; other reports still go out.
    void identicalReportsAreLimitedPerWindow() {
        // Worked count: of the twelve OrderRefused captures, only ten go out; the runtime_error
        // and the message share the text but count separately, making 12 requests. After the
        // window passes, one more OrderRefused is sent, giving 13.
        ScopedFakeClock fake;
        FakeHttpServer collector;
        collector.on("POST", "/api/1/store/", HttpResponse::json("{}"));
        SentryCrashReporter reporter(QStringLiteral("http://key@%1/1").arg(collector.hostAndPort()));
        for (int minute = 0; minute < 12; ++minute) {
            reporter.captureException(shop::OrderRefused("host unreachable"));
            fake.advance(std::chrono::seconds(50));
        }
        // Identity covers the exception type and whether it is a message, not the text alone.
        reporter.captureException(std::runtime_error("host unreachable")); // another kind
        reporter.captureMessage(QStringLiteral("host unreachable"));
        QVERIFY(collector.waitForRequests(12));
        fake.advance(timings().crashReportRepeatWindow);
        reporter.captureException(shop::OrderRefused("host unreachable"));
        QVERIFY(collector.waitForRequests(13));
        // Deliveries are asynchronous, so the test waits a little before checking that nothing
        // past 13 arrived.
        QTest::qWait(100);
        QCOMPARE(collector.requests().size(), 13);
    }

    void homeFolderIsLeftOutOfReports() {
        FakeHttpServer collector;
        collector.on("POST", "/api/1/store/", HttpResponse::json("{}"));
        SentryCrashReporter reporter(QStringLiteral("http://key@%1/1").arg(collector.hostAndPort()));
        const QString home = QDir::homePath();
        reporter.captureException(std::runtime_error(
            QStringLiteral("cannot read %1/.config/Ostrel.conf, nor %1").arg(home).toStdString()));
        // "<home>-old" is a different folder, so its text stays unchanged.
        reporter.captureMessage(QStringLiteral("%1-old/x is another folder").arg(home));
        QVERIFY(collector.waitForRequests(2));
        QCOMPARE(text(collector.requests()[0].json()["exception"]["values"][0]["value"]),
                 "cannot read ~/.config/Ostrel.conf, nor ~");
        QCOMPARE(text(collector.requests()[1].json()["message"]["formatted"]),
                 home + "-old/x is another folder");
    }

    void anEndpointWithoutKeyIsTheStoreAddressItself() {
        FakeHttpServer collector;
        collector.on("POST", "/collect", HttpResponse::json("{}"));
        // A URL without user info is used verbatim as the store address: no "/api/.../store/"
        // rewrite and no auth header.
        SentryCrashReporter reporter(collector.url("/collect").toString());
        reporter.captureMessage(QStringLiteral("Failed to login GUI"));
        QVERIFY(collector.waitForRequests(1));
        QVERIFY(!collector.requests()[0].hasHeader("X-Sentry-Auth"));
        QVERIFY(collector.unexpectedRequests().isEmpty());
    }

    void aCollectorFailureIsLoggedOnly() {
        FakeHttpServer collector;
        // The connection is closed without an answer, so the delivery fails.
        collector.on("POST", "/api/1/store/", HttpResponse::dropped());
        SentryCrashReporter reporter(QStringLiteral("http://key@%1/1").arg(collector.hostAndPort()));
        reporter.captureMessage(QStringLiteral("hello"));
        // The failure is logged from the delivery thread, so the check retries until the line
        // appears.
        QTRY_VERIFY(logText().contains("Crash report not delivered"));
        // The logged failure must not show the DSN's credentials.
        QVERIFY(!logText().contains("key@"));
    }

    void withoutEndpointEventsOnlyReachTheLog() {
        SentryCrashReporter reporter(QString{});
        // An empty endpoint gives no store URL; captures are only logged.
        QVERIFY(reporter.storeUrl().isEmpty());
        reporter.captureMessage(QStringLiteral("kept local"));
        // An exact comparison: this one line is the whole log.
        QCOMPARE(logText(), "Reported message: kept local");
    }

    // The process's reporter captures from the start, but the first frame is drawn before anything is sent.
    void theProcessReporterHoldsItsEventsUntilDeliveryStarts() {
        FakeHttpServer collector;
        collector.on("POST", "/api/8/store/", HttpResponse::json("{}"));
        startCrashReporter(QStringLiteral("http://key@%1/8").arg(collector.hostAndPort()));
        // `crashReporter()` returns the process-wide instance that `startCrashReporter` installed;
        // the cast confirms it is the Sentry one.
        auto *installed = dynamic_cast<SentryCrashReporter *>(&crashReporter());
        QVERIFY(installed);
        QCOMPARE(installed->storeUrl(), collector.url("/api/8/store/"));

        // The exception is captured before `setUser` and the message after, so only the message
        // carries a user.
        crashReporter().captureException(shop::OrderRefused("keychain missing"));
        crashReporter().setUser({"device-1", "", ""});
        crashReporter().captureMessage(QStringLiteral("Starting GUI (1.125)"));
        QVERIFY(logText().contains("Reported exception: shop::OrderRefused keychain missing"));
        // Both events are captured and logged, but nothing is sent within 300 ms while delivery
        // hasn't started.
        QVERIFY(!collector.waitForRequests(1, std::chrono::milliseconds(300)));

        startCrashReportDelivery();
        // The two held events are sent once delivery starts.
        QVERIFY(collector.waitForRequests(2));
        for (const HttpRequest &request : collector.requests()) {
            const auto event = request.json();
            // Each event keeps the user it was captured with.
            QCOMPARE(event.contains("exception"), !event.contains("user"));
        }
        crashReporter().captureMessage(QStringLiteral("Failed to login GUI"));
        QVERIFY(collector.waitForRequests(3));
        // The sort makes the comparison independent of arrival order.
        QCOMPARE(deliveredMessages(collector), QStringList({"Failed to login GUI", "Starting GUI (1.125)"}));

        stopCrashReportDelivery();
        // After the stop, captures still reach the log but not the collector.
        crashReporter().captureMessage(QStringLiteral("while quitting"));
        QVERIFY(logText().contains("Reported message: while quitting"));
        QVERIFY(!collector.waitForRequests(4, std::chrono::milliseconds(300)));
        // Clears the process-wide reporter so it doesn't outlast this test.
        setCrashReporter(nullptr);
    }
};

OSTREL_TEST_MAIN(TestCrashReporter)
#include "tst_crash_reporter.moc"
