// A process's read and written byte counts, from the kernel's text and from the kernel itself: a write
// through a pipe shows in this process's counters to the byte.

#include "core/process_io.h"
#include "support/test_main.h"

#include <unistd.h>

using namespace ostrel::service;

// Covers parseProcessIo on /proc/<pid>/io-style text and readProcessIo on a live process id.
class ProcessIoTest : public QObject {
    Q_OBJECT

private slots:
    void theKernelsText_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("read");
        QTest::addColumn<qint64>("rchar");
        QTest::addColumn<qint64>("wchar");
        QTest::addRow("as the kernel writes it")
            << QByteArray("rchar: 14020\nwchar: 249\nsyscr: 31\nsyscw: 4\nread_bytes: 0\nwrite_bytes: 0\n"
                          "cancelled_write_bytes: 0\n")
            << true << 14020ll << 249ll;
        QTest::addRow("at the very start") << QByteArray("rchar: 0\nwchar: 0") << true << 0ll << 0ll;
        // 8589934592 is 2^33, past 32 bits; the lines also come in reverse order, so their order
        // must not matter.
        QTest::addRow("beyond 32 bits")
            << QByteArray("wchar: 8589934592\nrchar: 1\n") << true << 1ll << 8589934592ll;
        QTest::addRow("no wchar") << QByteArray("rchar: 5\nsyscw: 4\n") << false << 0ll << 0ll;
        // A name must match whole: 'rchars' does not count as rchar, so rchar is missing.
        QTest::addRow("a name that only starts the same")
            << QByteArray("rchars: 5\nwchar: 4\n") << false << 0ll << 0ll;
        QTest::addRow("not a number") << QByteArray("rchar: many\nwchar: 4\n") << false << 0ll << 0ll;
        // A minus sign makes the text unreadable rather than giving a negative count.
        QTest::addRow("negative") << QByteArray("rchar: -5\nwchar: 4\n") << false << 0ll << 0ll;
        QTest::addRow("empty") << QByteArray() << false << 0ll << 0ll;
    }
    void theKernelsText() {
        QFETCH(QByteArray, text);
        QFETCH(bool, read);
        QFETCH(qint64, rchar);
        QFETCH(qint64, wchar);
        const std::optional<ProcessIo> io = parseProcessIo(text);
        QCOMPARE(io.has_value(), read);
        if (read) QCOMPARE(*io, (ProcessIo{rchar, wchar}));
    }

    void aWriteAndItsReadShowToTheByte() {
        int ends[2];
        // The pipe is used within this one thread: 1000 bytes fit in its buffer, so the write
        // returns before the read is made.
        QVERIFY(::pipe(ends) == 0);
        const std::optional<ProcessIo> before = readProcessIo(::getpid());
        const char bytes[1000] = {};
        char back[1000];
        // Each call must move all 1000 bytes, so the change in the counters is known exactly.
        QCOMPARE(::write(ends[1], bytes, sizeof(bytes)), ssize_t(sizeof(bytes)));
        QCOMPARE(::read(ends[0], back, sizeof(back)), ssize_t(sizeof(back)));
        const std::optional<ProcessIo> after = readProcessIo(::getpid());
        ::close(ends[0]);
        ::close(ends[1]);
        QVERIFY(before && after);
        // Reading the counters is itself a read: only its own bytes come on top.
        QCOMPARE(after->written - before->written, 1000);
        // The lower bound is strict because the second reading adds its own bytes; staying below
        // 1500 leaves at most 499 for them.
        QVERIFY(after->read - before->read > 1000);
        QVERIFY(after->read - before->read < 1500);
    }

    // Pid 0 names no process, so no counters come back.
    void noCountersForAProcessThatIsNotThere() { QVERIFY(!readProcessIo(0)); }
};

OSTREL_TEST_MAIN(ProcessIoTest)
#include "tst_process_io.moc"
