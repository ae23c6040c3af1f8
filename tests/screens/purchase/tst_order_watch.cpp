// The watch on a payment's order, alone: one query a period against a fake remote service on a moved
// clock, until the order completes or fails, the watch is stopped, or 101 queries were made in its life.

#include "screens/purchase/order_watch.h"
#include "support/app_fixture.h"
#include "support/json_text.h"
#include "support/log_capture.h"
#include "support/test_main.h"

#include <QSignalSpy>
#include <memory>

using namespace ostrel;
using namespace ostrel::test;
using namespace std::chrono_literals;

namespace {

// These tests drive OrderWatch alone. Watched bundles a signed-in fixture, whose API answers
// "/payment/order" with "Pending", with the watch and spies on its completed and failed signals.
// period() advances the fixture's clock by 10 s and waits until the watch is no longer querying,
// so each call is one period plus its answered query. answerInTurn replaces the handler with a
// scripted sequence of replies, and queriedOrders reads the "uid" of every recorded request.
QByteArray orderReply(const QByteArray &status) {
    return js("{'success': true, 'data': {'uid': 'o-1', 'status': '") + status + js("'}}");
}

// The service answers the order queries in turn with `replies`, the last one from then on.
void answerInTurn(AppFixture &app, QList<QByteArray> replies) {
    // The server keeps copies of its handlers: the count is shared between them.
    const auto answered = std::make_shared<int>(0);
    // With two replies, the first call uses index 0, the second index 1, and every later call
    // stays at min(2, 1) = 1.
    app.api.on("POST", "/payment/order", [replies, answered](const HttpRequest &) {
        return HttpResponse::json(replies.at(std::min<int>((*answered)++, int(replies.size()) - 1)));
    });
}

struct Watched {
    Watched() {
        app.signIn(AppFixture::account());
        // By default each reply is "Pending", so any query a test does not script leaves the order
        // open.
        app.api.on("POST", "/payment/order", HttpResponse::json(orderReply("Pending")));
    }

    // One period of the watch, and its query answered.
    bool period() {
        app.clock().advance(10s);
        return QTest::qWaitFor([&] { return !watch.isQuerying(); }, 3000);
    }

    QStringList queriedOrders() const {
        QStringList orders;
        for (const HttpRequest &request : app.api.requestsTo("/payment/order"))
            orders << bodyText(request, "uid");
        return orders;
    }

    AppFixture app;
    OrderWatch watch;
    // Members are built in the order they are declared, so the watch already exists when these
    // spies connect to it.
    QSignalSpy completed{&watch, &OrderWatch::completed};
    QSignalSpy failed{&watch, &OrderWatch::failed};
};

} // namespace

class OrderWatchTest : public QObject {
    Q_OBJECT

private slots:
    void asksEachPeriodUntilTheOrderIsDecided_data() {
        QTest::addColumn<QList<QByteArray>>("replies");
        QTest::addColumn<int>("queries");
        QTest::addColumn<bool>("completes");
        // "Refunded" is not a status the watch decides on, so it keeps asking until "Completed"
        // arrives on the third query.
        QTest::newRow("completed after pending and an unknown status")
            << QList<QByteArray>{orderReply("Pending"), orderReply("Refunded"), orderReply("Completed")} << 3
            << true;
        QTest::newRow("failed") << QList<QByteArray>{orderReply("Pending"), orderReply("Failed")} << 2
                                << false;
        // A refused query decides nothing, so the next period asks again.
        QTest::newRow("completed after a refused query")
            << QList<QByteArray>{failureReply("Busy", "Try again"), orderReply("Completed")} << 2 << true;
    }

    void asksEachPeriodUntilTheOrderIsDecided() {
        QFETCH(QList<QByteArray>, replies);
        QFETCH(int, queries);
        QFETCH(bool, completes);
        Watched watched;
        answerInTurn(watched.app, replies);
        watched.watch.start(QStringLiteral("o-1"));
        // Two extra periods show that no query follows once the order is decided.
        for (int period = 0; period < queries + 2; ++period)
            QVERIFY(watched.period());
        QCOMPARE(watched.queriedOrders(), QStringList(queries, QStringLiteral("o-1")));
        QCOMPARE(watched.completed.size(), completes ? 1 : 0);
        QCOMPARE(watched.failed.size(), completes ? 0 : 1);
        QVERIFY(!watched.watch.isWatching());
    }

    void aQueryThatFailsIsReportedAndAskedAgain() {
        Watched watched;
        LogCapture log;
        answerInTurn(watched.app, {failureReply("Busy", "Try again"), orderReply("Pending")});
        watched.watch.start(QStringLiteral("o-1"));
        QVERIFY(watched.period());
        QVERIFY(!watched.app.reporter.exceptions.filter("Busy").isEmpty());
        // The failure goes both to the reporter and to the "ostrel.ui" log.
        QVERIFY(!log.messages("ostrel.ui").filter("The order could not be checked: ").isEmpty());
        QVERIFY(watched.period());
        QCOMPARE(watched.watch.queryCount(), 2);
        QVERIFY(watched.watch.isWatching());
    }

    void aQueryOnItsWayIsNotOverlapped() {
        Watched watched;
        // Each reply takes 300 ms of real time, so the next period comes while the first query is
        // still on its way.
        watched.app.api.on("POST", "/payment/order", HttpResponse::json(orderReply("Pending")).after(300ms));
        watched.watch.start(QStringLiteral("o-1"));
        watched.app.clock().advance(10s);
        QVERIFY(watched.watch.isQuerying());
        watched.app.clock().advance(10s);
        QVERIFY(QTest::qWaitFor([&] { return !watched.watch.isQuerying(); }, 3000));
        // The period that came during the query added no second request.
        QCOMPARE(watched.queriedOrders().size(), 1);
        QCOMPARE(watched.watch.queryCount(), 1);
    }

    // 101 queries in the life of the watch, across the orders it watched; the next period ends it.
    void atMost101QueriesAcrossItsOrders() {
        Watched watched;
        watched.watch.start(QStringLiteral("o-1"));
        for (int period = 0; period < 60; ++period)
            QVERIFY(watched.period());
        watched.watch.start(QStringLiteral("o-2"));
        for (int period = 0; period < 44; ++period)
            QVERIFY(watched.period());
        // After 60 queries for "o-1", the new order gets only 41 (60 + 41 = 101), because a new
        // start does not reset the count. The last three periods ask nothing.
        QCOMPARE(watched.queriedOrders().count("o-1"), 60);
        QCOMPARE(watched.queriedOrders().count("o-2"), 41);
        QVERIFY(!watched.watch.isWatching());
        // Reaching the limit ends the watch without signalling completed or failed.
        QCOMPARE(watched.completed.size() + watched.failed.size(), 0);
    }

    void stoppedWatchAsksNoMoreAndDropsTheAnswerOnItsWay() {
        Watched watched;
        watched.app.api.on("POST", "/payment/order",
                           HttpResponse::json(orderReply("Completed")).after(300ms));
        watched.watch.start(QStringLiteral("o-1"));
        watched.app.clock().advance(10s);
        QVERIFY(watched.watch.isQuerying());
        // The stop comes while a "Completed" reply is still on its way.
        watched.watch.stop();
        QVERIFY(QTest::qWaitFor([&] { return !watched.watch.isQuerying(); }, 3000));
        // Thirty seconds are three periods, and none of them asks again.
        watched.app.clock().advance(30s);
        QCOMPARE(watched.queriedOrders().size(), 1);
        QCOMPARE(watched.completed.size(), 0);
    }
};

OSTREL_TEST_MAIN(OrderWatchTest)
#include "tst_order_watch.moc"
