// The value kinds of the records: what each accepts, what counts as absent, what is a type error.

#include "api/json_reader.h"
#include "support/test_main.h"

using namespace ostrel;

namespace {

// Reads member "m" of {"m": <memberJson>} with the given kind and prints the outcome.
QString readAs(const QString &kind, const QString &memberJson) {
    // An empty member text builds an object with no "m" member at all, which is how the absent
    // rows differ from the null rows.
    const Json object =
        memberJson.isEmpty() ? Json::object() : Json::parse("{\"m\": " + memberJson.toStdString() + "}");
    // "Test" is the record name the reader puts into its error messages.
    const JsonReader json(object, "Test");
    // Turns an empty optional into "absent" and formats any other value, so absence prints the
    // same way for every kind.
    const auto print = [](const auto &value, auto format) {
        return value ? format(*value) : QStringLiteral("absent");
    };
    try {
        if (kind == u"text") return print(json.text("m"), [](const QString &v) { return v; });
        if (kind == u"integer") return print(json.integer("m"), [](qint64 v) { return QString::number(v); });
        if (kind == u"float")
            return print(json.floatingPoint("m"), [](double v) { return QString::number(v, 'g', 17); });
        if (kind == u"number") return print(json.number("m"), [](const Number &v) { return v.toString(); });
        if (kind == u"boolean")
            return print(json.boolean("m"), [](bool v) { return QString(v ? "true" : "false"); });
        if (kind == u"date")
            return print(json.date("m"),
                         [](const QDateTime &v) { return v.toUTC().toString(Qt::ISODateWithMs); });
    } catch (const JsonTypeError &error) {
        // A type error counts only if its message quotes the member name; otherwise the row's
        // expected "type error" does not match.
        return QString::fromUtf8(error.what()).contains(u"\"m\"")
                   ? QStringLiteral("type error")
                   : QStringLiteral("type error without the name");
    }
    return QStringLiteral("unknown kind");
}

} // namespace

class JsonReaderTest : public QObject {
    Q_OBJECT
private slots:
    void kinds_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("member"); // JSON text of the member; empty: no member at all
        QTest::addColumn<QString>("expected");
        const auto row = [](const char *name, const char *kind, const char *member, const char *expected) {
            QTest::newRow(name) << kind << member << expected;
        };
        row("text", "text", "\"abc\"", "abc");
        row("text absent", "text", "", "absent");
        row("text null", "text", "null", "absent");
        row("text given a number", "text", "5", "type error");
        row("integer", "integer", "-3", "-3");
        // 9007199254740993 is 2^53 + 1, which a double cannot hold, so only an exact integer
        // reading gives the same digits back.
        row("integer unsigned", "integer", "9007199254740993", "9007199254740993");
        // 2^64 − 1 is above the qint64 maximum, so the reader must report a type error instead of
        // returning a value.
        row("integer beyond 64 bits", "integer", "18446744073709551615", "type error");
        row("integer with decimal point", "integer", "1.0", "type error");
        row("integer with exponent", "integer", "1e3", "type error");
        row("integer given a text", "integer", "\"5\"", "type error");
        row("integer given a boolean", "integer", "true", "type error");
        row("float", "float", "1.5", "1.5");
        // A float must be written with a decimal point or an exponent; the 'g' format then prints
        // 1.0 as "1" and 1e2 as "100".
        row("float with decimal point", "float", "1.0", "1");
        row("float with exponent", "float", "1e2", "100");
        row("float without decimal point", "float", "1", "type error");
        row("float given a text", "float", "\"1.0\"", "type error");
        row("float null", "float", "null", "absent");
        row("number integer kept", "number", "10", "10");
        // A number keeps the form it was written in, so 10.0 prints back as "10.0" while 10 prints
        // as "10".
        row("number float kept", "number", "10.0", "10.0");
        row("number fraction", "number", "10.25", "10.25");
        row("number given a text", "number", "\"10\"", "type error");
        row("boolean", "boolean", "false", "false");
        row("boolean given a number", "boolean", "1", "type error");
        row("boolean given a text", "boolean", "\"true\"", "type error");
        // Dates are read from whole milliseconds since the epoch and printed here in UTC; a
        // decimal point or a text is refused.
        row("date", "date", "1700000000123", "2023-11-14T22:13:20.123Z");
        row("date epoch", "date", "0", "1970-01-01T00:00:00.000Z");
        row("date with decimal point", "date", "1700000000123.0", "type error");
        row("date given a text", "date", "\"2023-11-14\"", "type error");
        row("date absent", "date", "", "absent");
    }
    void kinds() {
        QFETCH(QString, kind);
        QFETCH(QString, member);
        QFETCH(QString, expected);
        QCOMPARE(readAs(kind, member), expected);
    }

    // The date comes back in local time yet keeps the millisecond count it was read from.
    void datesAreLocalTime() {
        const Json object = {{"m", 1700000000123}};
        const QDateTime date = *JsonReader(object, "Test").date("m");
        QCOMPARE(date.timeSpec(), Qt::LocalTime);
        QCOMPARE(millisecondsOf(date), 1700000000123);
    }

    void numbersWithoutJson() {
        QCOMPARE(Number(0).toString(), u"0"); // the balance when the service sends none
        QVERIFY(Number(0).isInteger());
        QCOMPARE(Number(2.5).toDouble(), 2.5);
    }

    // A null, an array and a plain string are each refused when the reader is built, before any
    // member is read.
    void recordMustBeAnObject() {
        for (const Json &notAnObject : {Json(), Json::array(), Json("text")})
            QVERIFY_THROWS_EXCEPTION(JsonTypeError, JsonReader(notAnObject, "Test"));
    }

    // Passing a read through required turns absence into an error that names both the record and
    // the member.
    void requiredMemberNamesItself() {
        const Json object = Json::object();
        const JsonReader json(object, "Payout");
        try {
            json.required(json.date("created_date"), "created_date");
            QFAIL("a missing required member was accepted");
        } catch (const JsonTypeError &error) {
            QCOMPARE(QString::fromUtf8(error.what()), u"Payout: member \"created_date\" is required");
        }
    }
};

OSTREL_TEST_MAIN(JsonReaderTest)
#include "tst_json_reader.moc"
