/*
 * Pins down StringHelper's behaviour with data-driven Qt tests: each *_data slot builds rows of
 * input and expected output, and the matching slot fetches the columns by name and compares.
 * isNullOrWhitespace treats null, empty and Unicode blanks such as no-break and ideographic spaces
 * as blank. The isEmail rows fix which unusual addresses pass, including quoted local parts,
 * bracketed IPv4 domains and non-ASCII letters. formatDate renders a 12-hour clock without an
 * AM/PM marker in the moment's own time zone. formatRatio rounds a fraction to a whole percentage
 * and clamps at the 64-bit integer limits.
 */
#include "support/test_main.h"
#include "utils/string_helper.h"

using namespace ostrel;

class TestStringHelper : public QObject {
    Q_OBJECT

private slots:
    void isNullOrWhitespace() {
        QVERIFY(StringHelper::isNullOrWhitespace(QString()));
        QVERIFY(StringHelper::isNullOrWhitespace(QStringLiteral("")));
        // ASCII blanks are mixed with U+00A0 and U+3000, so non-ASCII spaces count as white space
        // too.
        QVERIFY(StringHelper::isNullOrWhitespace(QStringLiteral(" \t\n\u00A0\u3000")));
        QVERIFY(!StringHelper::isNullOrWhitespace(QStringLiteral("  a  ")));
    }

    void isEmail_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("plain") << "user@example.com" << true;
        QTest::newRow("dotted local part, subdomain") << "first.last@mail.example.co" << true;
        QTest::newRow("plus and digits") << "a+1@x-y.example.org" << true;
        QTest::newRow("quoted local part with blank") << "\"john doe\"@example.com" << true;
        QTest::newRow("bracketed IPv4") << "user@[192.168.0.1]" << true;
        // 999 cannot be an IPv4 part, yet the address passes: a bracketed domain is checked only
        // for digits and dots.
        QTest::newRow("bracketed address checks digits only") << "user@[999.1.1.1]" << true;
        QTest::newRow("domain without dot") << "user@localhost" << false;
        QTest::newRow("one-letter last label") << "user@example.c" << false;
        QTest::newRow("digits in last label") << "user@example.c0m" << false;
        QTest::newRow("leading blank") << " user@example.com" << false;
        QTest::newRow("trailing blank") << "user@example.com " << false;
        QTest::newRow("trailing line feed") << "user@example.com\n" << false;
        QTest::newRow("no-break space inside") << "us\u00A0er@example.com" << false;
        QTest::newRow("ideographic space inside") << "us\u3000er@example.com" << false;
        QTest::newRow("byte order mark inside") << "us\uFEFFer@example.com" << false;
        // U+0085 passes inside the local part, while U+00A0, U+3000 and U+FEFF are refused there.
        QTest::newRow("next line is not white space") << "us\u0085er@example.com" << true;
        QTest::newRow("non-ASCII letters in local part") << "usér@example.com" << true;
        // Non-ASCII letters are accepted in the local part but refused in the domain.
        QTest::newRow("non-ASCII letters in domain") << "user@exämple.com" << false;
        QTest::newRow("double dot") << "a..b@example.com" << false;
        QTest::newRow("leading dot") << ".a@example.com" << false;
        QTest::newRow("two at signs") << "a@b@example.com" << false;
        // Inside quotes a blank is allowed, but a carriage return or U+2028 is refused.
        QTest::newRow("quoted with carriage return") << "\"a\rb\"@example.com" << false;
        QTest::newRow("quoted with line separator") << "\"a\u2028b\"@example.com" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("null") << QString() << false;
    }

    void isEmail() {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QCOMPARE(StringHelper::isEmail(text), accepted);
    }

    void formatDate_data() {
        QTest::addColumn<QDateTime>("moment");
        QTest::addColumn<QString>("text");
        const QTimeZone utc = QTimeZone::utc();
        QTest::newRow("afternoon shows the 12-hour hour")
            << QDateTime(QDate(2024, 3, 7), QTime(14, 5), utc) << "2024-03-07 02:05";
        // 14:05 and 02:05 give the same text because the hour is printed on a 12-hour clock with
        // no AM/PM marker.
        QTest::newRow("same text in the morning")
            << QDateTime(QDate(2024, 3, 7), QTime(2, 5), utc) << "2024-03-07 02:05";
        // Hour 0 is printed as 12, just as noon is.
        QTest::newRow("midnight is 12")
            << QDateTime(QDate(2024, 12, 31), QTime(0, 30), utc) << "2024-12-31 12:30";
        QTest::newRow("noon is 12") << QDateTime(QDate(2024, 1, 1), QTime(12, 0), utc) << "2024-01-01 12:00";
        // The offset is UTC+8, and 23:59 there prints as 11:59 on June 1; converting to UTC first
        // would have given 15:59, which prints as 03:59.
        QTest::newRow("own time zone")
            << QDateTime(QDate(2024, 6, 1), QTime(23, 59), QTimeZone(3600 * 8)) << "2024-06-01 11:59";
    }

    void formatDate() {
        QFETCH(QDateTime, moment);
        QFETCH(QString, text);
        QCOMPARE(StringHelper::formatDate(moment), text);
    }

    void formatRatio_data() {
        QTest::addColumn<double>("ratio");
        QTest::addColumn<QString>("text");
        QTest::newRow("fifteen") << 0.15 << "15%";
        // 0.125 gives 12.5, which rounds up to 13; 0.1249 gives 12.49, which rounds to 12.
        QTest::newRow("rounds half up") << 0.125 << "13%";
        QTest::newRow("rounds down") << 0.1249 << "12%";
        QTest::newRow("zero") << 0.0 << "0%";
        // -0.001 gives -0.1, which rounds to zero and prints as "0%", not "-0%".
        QTest::newRow("tiny negative is 0") << -0.001 << "0%";
        QTest::newRow("whole") << 1.0 << "100%";
        QTest::newRow("above whole") << 2.5 << "250%";
        // 1e300 times 100 is far beyond qint64, so the result clamps to its maximum; the negative
        // row clamps to its minimum.
        QTest::newRow("huge saturates") << 1e300 << "9223372036854775807%";
        QTest::newRow("huge negative saturates") << -1e300 << "-9223372036854775808%";
    }

    void formatRatio() {
        QFETCH(double, ratio);
        QFETCH(QString, text);
        QCOMPARE(StringHelper::formatRatio(ratio), text);
    }
};

OSTREL_TEST_MAIN(TestStringHelper)
#include "tst_string_helper.moc"
