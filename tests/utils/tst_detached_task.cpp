/*
 * Checks that runDetached reports a failing unawaited task to the crash reporter and logs it as a
 * warning, and that it does so only once the fake clock passes the task's one-second sleep.
 */
#include "platform/logging.h"
#include "support/fake_clock.h"
#include "support/recording_crash_reporter.h"
#include "support/test_main.h"
#include "utils/detached_task.h"

using namespace ostrel;
using namespace std::chrono_literals;

namespace {
QCoro::Task<> failAfterSleeping() {
    co_await ostrel::clock().sleep(1s);
    throw std::runtime_error("monitor broke");
}
} // namespace

class TestDetachedTask : public QObject {
    Q_OBJECT

private slots:
    void aFailureOfAnUnawaitedTaskIsReportedAndLogged() {
        test::ScopedFakeClock fake;
        test::RecordingCrashReporter reporter;
        runDetached(failAfterSleeping(), lcVpn());
        // Nothing is reported yet because the task is still sleeping on the fake clock.
        QVERIFY(reporter.exceptions.isEmpty());
        // The expected warning is declared before advance, because the failure is logged while the
        // clock advances.
        QTest::ignoreMessage(QtWarningMsg, "monitor broke");
        fake.advance(1s);
        QCOMPARE(reporter.exceptions, QStringList({"monitor broke"}));
    }
};

OSTREL_TEST_MAIN(TestDetachedTask)
#include "tst_detached_task.moc"
