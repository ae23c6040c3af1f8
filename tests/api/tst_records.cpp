// Reading the service's records, their enumerations, and the stored forms of five of them.

#include "api/models/account.h"
#include "api/models/announcement.h"
#include "api/models/app_update_data.h"
#include "api/models/commission.h"
#include "api/models/invitee.h"
#include "api/models/main_screen_text.h"
#include "api/models/order.h"
#include "api/models/payment_method.h"
#include "api/models/payment_plan.h"
#include "api/models/payout.h"
#include "api/models/splash_screen_ad.h"
#include "api/models/vpn_node.h"
#include "platform/clock.h"
#include "support/recording_crash_reporter.h"
#include "support/test_main.h"

using namespace ostrel;

namespace {

// Goes through std::string so that rows can be written as QString raw literals; whatever malformed
// text does is left to Json::parse, and no row here feeds any.
Json parse(const QString &text) {
    return Json::parse(text.toStdString());
}

// The stored forms below are compared against this text, so they are written as it comes out: no
// blanks after colons or commas, and members in the order toJson gives them.
QString dump(const Json &json) {
    return QString::fromStdString(json.dump());
}

// Installs itself through setClock when built and passes nullptr to setClock when destroyed, so
// the time it gives holds only while the object is in scope; now() returns the public field, which
// a test may move between checks.
class FixedClock final : public Clock {
public:
    explicit FixedClock(QDateTime at) : at(std::move(at)) { setClock(this); }
    ~FixedClock() override { setClock(nullptr); }
    QDateTime now() const override { return at; }
    // Finishes at once, so nothing that waits on the clock holds up a test.
    QCoro::Task<> sleep(std::chrono::milliseconds) override { co_return; }
    // Public so that expiry can step the time across the expiration moment without building a
    // second clock.
    QDateTime at;
};

// "none", "type error", or the fields that the account rows look at.
QString readAccount(const QString &json) {
    // Only JsonTypeError is caught: a record that is absent and a member of the wrong type must
    // print differently, because the rows expect "none" for one and "type error" for the other.
    try {
        const auto account = Account::fromJson(parse(json));
        if (!account) return QStringLiteral("none");
        // value_or prints a missing username as "none", the same word used when there is no
        // account at all; the rows never use that word as a username.
        return QStringLiteral("%1 %2 bind=%3 upgrade=%4 username=%5")
            .arg(account->uid, toText(account->type), account->canBindReferrer ? "yes" : "no",
                 account->canUpgradeToPro ? "yes" : "no", account->username.value_or("none"));
    } catch (const JsonTypeError &) {
        return QStringLiteral("type error");
    }
}

} // namespace

// Each slot is one Qt Test case; a slot ending in _data fills the table that the slot of the same
// name reads through QFETCH, and that slot runs once per row.
class RecordsTest : public QObject {
    Q_OBJECT
private slots:
    // The rows pin the account reader down. A uid that is missing, empty or only blanks gives no
    // account. type is matched without regard to case but is not trimmed, and unknown text falls
    // back to FREE. The two flags differ: canUpgradeToPro of another JSON type reads as false,
    // while canBindReferrer or username of another type throws.
    void account_data() {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("expected");
        QTest::newRow("blank uid") << R"({"uid": "  "})"
                                   << "none";
        QTest::newRow("empty uid") << R"({"uid": ""})"
                                   << "none";
        QTest::newRow("no uid") << R"({"type": "PRO"})"
                                << "none";
        QTest::newRow("only uid") << R"({"uid": "a"})"
                                  << "a AccountType.FREE bind=no upgrade=no username=none";
        QTest::newRow("PRO") << R"({"uid": "a", "type": "PRO"})"
                             << "a AccountType.PRO bind=no upgrade=no username=none";
        QTest::newRow("pro lower case") << R"({"uid": "a", "type": "pro"})"
                                        << "a AccountType.PRO bind=no upgrade=no username=none";
        QTest::newRow("unknown type") << R"({"uid": "a", "type": "gold"})"
                                      << "a AccountType.FREE bind=no upgrade=no username=none";
        QTest::newRow("type with blank") << R"({"uid": "a", "type": " pro"})"
                                         << "a AccountType.FREE bind=no upgrade=no username=none";
        QTest::newRow("flags")
            << R"({"uid": "a", "canBindReferrer": true, "canUpgradeToPro": true, "username": "u"})"
            << "a AccountType.FREE bind=yes upgrade=yes username=u";
        QTest::newRow("canUpgradeToPro as text") << R"({"uid": "a", "canUpgradeToPro": "true"})"
                                                 << "a AccountType.FREE bind=no upgrade=no username=none";
        QTest::newRow("canUpgradeToPro as number") << R"({"uid": "a", "canUpgradeToPro": 1})"
                                                   << "a AccountType.FREE bind=no upgrade=no username=none";
        QTest::newRow("canBindReferrer as text") << R"({"uid": "a", "canBindReferrer": "true"})"
                                                 << "type error";
        QTest::newRow("username as number") << R"({"uid": "a", "username": 5})"
                                            << "type error";
    }
    void account() {
        QFETCH(QString, json);
        QFETCH(QString, expected);
        QCOMPARE(readAccount(json), expected);
    }

    // Compares against an Account with only uid set, so every other member must come out at its
    // default when the service leaves it out.
    void accountWithOnlyUidHasNoOtherValues() {
        const auto account = Account::fromJson(parse(R"({"uid": "a"})"));
        QVERIFY(account);
        QCOMPARE(*account, Account{.uid = "a"});
    }

    void enumerationsFromText_data() {
        QTest::addColumn<QString>("enumeration");
        QTest::addColumn<std::optional<QString>>("text");
        QTest::addColumn<QString>("expected");
        // The row helper takes plain C strings and an optional text, so a missing value
        // (std::nullopt) can be told apart from a present word such as "null".
        const auto row = [](const char *name, const char *enumeration, std::optional<QString> text,
                            const char *expected) {
            QTest::newRow(name) << QString(enumeration) << text << QString(expected);
        };
        // AccountType and VpnNodeTransport always give a value (FREE and WSS when the text is
        // missing or unknown), while VpnNodeType, OrderStatus and PayoutStatus give none. Case is
        // ignored ("Pro", "COMPLETED", "cancelled"), but a type-name prefix, a trailing blank or
        // the word "null" is not accepted.
        row("account none", "AccountType", std::nullopt, "AccountType.FREE");
        row("node type", "VpnNodeType", "Pro", "VpnNodeType.PRO");
        row("node type none", "VpnNodeType", std::nullopt, "none");
        row("node type unknown", "VpnNodeType", "gold", "none");
        row("node type named null", "VpnNodeType", "null", "none");
        row("transport ws", "VpnNodeTransport", "ws", "VpnNodeTransport.WS");
        row("transport unknown", "VpnNodeTransport", "quic", "VpnNodeTransport.WSS");
        row("transport none", "VpnNodeTransport", std::nullopt, "VpnNodeTransport.WSS");
        row("order", "OrderStatus", "COMPLETED", "OrderStatus.Completed");
        row("order unknown", "OrderStatus", "Refunded", "none");
        row("payout", "PayoutStatus", "cancelled", "PayoutStatus.Cancelled");
        row("payout with prefix", "PayoutStatus", "PayoutStatus.Failed", "none");
        row("payout trailing blank", "PayoutStatus", "Failed ", "none");
    }
    void enumerationsFromText() {
        QFETCH(QString, enumeration);
        QFETCH(std::optional<QString>, text);
        QFETCH(QString, expected);
        // Used only for the three readers that return an optional; the AccountType and
        // VpnNodeTransport readers return the enumeration itself and go straight to toText.
        const auto print = [](const auto &value) { return value ? toText(*value) : QStringLiteral("none"); };
        QString actual;
        // One branch matches per row; a name with no branch leaves actual empty, and the
        // comparison then fails.
        if (enumeration == u"AccountType") actual = toText(getAccountTypeFromString(text));
        if (enumeration == u"VpnNodeType") actual = print(getVpnNodeTypeFromString(text));
        if (enumeration == u"VpnNodeTransport") actual = toText(getVpnNodeTransportFromString(text));
        if (enumeration == u"OrderStatus") actual = print(getOrderStatusFromString(text));
        if (enumeration == u"PayoutStatus") actual = print(getPayoutStatusFromString(text));
        QCOMPARE(actual, expected);
    }

    // With only idname given, the node takes port 443 and transport WSS and has no type; comparing
    // with VpnNode{.idname} also shows that these are the struct's own defaults.
    void nodeWithOnlyIdnameGetsDefaults() {
        const auto node = VpnNode::fromJson(parse(R"({"idname": "de1"})"));
        QVERIFY(node);
        QCOMPARE(*node, VpnNode{.idname = "de1"});
        QCOMPARE(node->port, 443);
        QCOMPARE(node->transport, VpnNodeTransport::WSS);
        QCOMPARE(node->type, std::nullopt);
    }

    // A node without an id name, or with a port that is no port, cannot be chosen: it is left out.
    void nodeListDropsNodesWithoutIdnameOrPort() {
        // Of the seven elements, only "a" (port 1) and "b" (port 65535) are kept. The entry with
        // only a name, the null idname, and ports 0, 65536 and -443 are dropped, so a valid port
        // runs from 1 to 65535 inclusive.
        const auto nodes = readRecordList<VpnNode>(
            parse(R"([{"idname": "a", "port": 1}, {"name": "no id"}, {"idname": null}, {"idname": "b", )"
                  R"("port": 65535}, {"idname": "c", "port": 0}, {"idname": "d", "port": 65536}, )"
                  R"({"idname": "e", "port": -443}])"),
            "nodes");
        QVERIFY(nodes);
        QCOMPARE(nodes->size(), 2);
        QCOMPARE(nodes->at(0).idname, u"a");
        QCOMPARE(nodes->at(1).idname, u"b");
    }

    // Unlike an out-of-range port, a member of the wrong JSON type is not skipped: a port given as
    // text and a protocol given as a number both throw.
    void nodeMembersOfWrongTypeFail() {
        const Json portAsText = parse(R"({"idname": "a", "port": "443"})");
        const Json protocolAsNumber = parse(R"({"idname": "a", "protocol": 5})");
        QVERIFY_THROWS_EXCEPTION(JsonTypeError, VpnNode::fromJson(portAsText));
        QVERIFY_THROWS_EXCEPTION(JsonTypeError, VpnNode::fromJson(protocolAsNumber));
    }

    // service is the text the remote service sends; stored is what toJson writes when the record
    // is kept. The round trip in storedForms also reads the stored form back, so fromJson must
    // accept both shapes.
    void storedForms_data() {
        QTest::addColumn<QString>("service");
        QTest::addColumn<QString>("stored");
        // type "PRO" is stored in lower case, and every optional member the service left out is
        // written as null, in the stored member order rather than the order received.
        QTest::newRow("Account")
            << R"({"supportEmail": "s@x", "uid": "u1", "type": "PRO", "email": "e@x", "expirationDate": 1700000000123, )"
               R"("canBindReferrer": true, "referralCode": "R", "shareAppUrl": "http://s", "canUpgradeToPro": true})"
            << R"({"uid":"u1","type":"pro","username":null,"email":"e@x","expirationDate":1700000000123,)"
               R"("trialExpirationDate":null,"referralCode":"R","customReferralCode":null,"canBindReferrer":true,)"
               R"("shareAppUrl":"http://s","shareAppText":null,"canUpgradeToPro":true,"supportUrl":null,"supportEmail":"s@x"})";
        // Normalising in one row: the unknown type "gold" is stored as free, transport "WS" as ws,
        // protocol "whatever" as socks5, and sort_index is renamed to sortIndex.
        QTest::newRow("VpnNode")
            << R"({"idname": "de1", "type": "gold", "name": "Germany", "country": "DE", "transport": "WS", )"
               R"("protocol": "whatever", "host": "h", "port": 8443, "path": "/p", "sort_index": 7})"
            << R"({"type":"free","idname":"de1","name":"Germany","country":"DE","transport":"ws","protocol":"socks5",)"
               R"("host":"h","port":8443,"path":"/p","sortIndex":7})";
        QTest::newRow("SplashScreenAd")
            << R"({"redirectUrl": "http://r", "imageUrl": "http://i", "hideDelayInSec": 5})"
            << R"({"imageUrl":"http://i","redirectUrl":"http://r","hideDelayInSec":5,)"
               R"("presentNotMoreOftenThenInSec":null})";
        // The capitalised keys Text and URL are kept as they are and only their order changes.
        QTest::newRow("MainScreenText") << R"({"URL": "http://u", "Text": "Hi"})"
                                        << R"({"Text":"Hi","URL":"http://u"})";
        // The stored form adds the two members the client keeps for itself, ignoreThisUpdate and
        // remindAfterDate, which the service reply lacks.
        QTest::newRow("AppUpdateData")
            << R"({"DialogText": "New", "ForBuildsLowerThen": 130, "RedirectUrl": "http://d"})"
            << R"({"ForBuildsLowerThen":130,"RedirectUrl":"http://d","DialogText":"New",)"
               R"("ignoreThisUpdate":false,"remindAfterDate":null})";
    }
    void storedForms() {
        QFETCH(QString, service);
        QFETCH(QString, stored);
        // The row's tag chooses the record type, so the tags must match the names tested in
        // storedForm; any other tag falls through to AppUpdateData.
        const QString name = QTest::currentDataTag();
        // fromJson's optional is dereferenced without a check, so every row must read to a record.
        const auto storedForm = [&](const Json &json) -> QString {
            if (name == u"Account") return dump(Account::fromJson(json)->toJson());
            if (name == u"VpnNode") return dump(VpnNode::fromJson(json)->toJson());
            if (name == u"SplashScreenAd") return dump(SplashScreenAd::fromJson(json)->toJson());
            if (name == u"MainScreenText") return dump(MainScreenText::fromJson(json)->toJson());
            return dump(AppUpdateData::fromJson(json)->toJson());
        };
        QCOMPARE(storedForm(parse(service)), stored);
        // Reading the stored form back gives the same stored form (the node's sortIndex aside).
        QString again = storedForm(parse(stored));
        // The stored form holds sortIndex but the service form uses sort_index, so reading the
        // stored form back yields 0; the replace puts the row's 7 back before comparing.
        if (name == u"VpnNode")
            again.replace(QStringLiteral("\"sortIndex\":0"), QStringLiteral("\"sortIndex\":7"));
        QCOMPARE(again, stored);
    }

    // Members that only the client sets survive toJson followed by fromJson, which keeping an
    // ignored or postponed update across starts depends on.
    void appUpdateDataKeepsTheClientsMembers() {
        AppUpdateData update{.forBuildsLowerThen = 130,
                             .ignoreThisUpdate = true,
                             .remindAfterDate = dateFromMilliseconds(1700000000123)};
        QCOMPARE(AppUpdateData::fromJson(update.toJson()), update);
    }

    // ratio must be written as a floating-point number. The integer 1 throws for both Commission
    // and Invitee, while 1.0 and 0.25 read. amount in the same text is the integer 3 and reads as
    // a number whose isInteger holds.
    void ratioMustHaveADecimalPoint() {
        const QString commission = R"({"level": 1, "ratio": %1, "amount": 3, "created_date": 1700000000000})";
        QVERIFY_THROWS_EXCEPTION(JsonTypeError, Commission::fromJson(parse(commission.arg("1"))));
        QVERIFY_THROWS_EXCEPTION(JsonTypeError, Invitee::fromJson(parse(commission.arg("1"))));
        QCOMPARE(Commission::fromJson(parse(commission.arg("1.0"))).ratio, 1.0);
        QCOMPARE(Invitee::fromJson(parse(commission.arg("0.25"))).ratio, 0.25);
        QVERIFY(Commission::fromJson(parse(commission.arg("1.0"))).amount->isInteger());
    }

    // The status "Paid" is not a PayoutStatus, so it becomes none while the payout is kept, and
    // amount keeps its decimal text 12.5. One element without created_date makes the whole list
    // throw, unlike the node list, which skips bad entries.
    void payouts() {
        const auto payouts = readRecordList<Payout>(
            parse(R"([{"number": "P1", "amount": 12.5, "status": "Paid", "created_date": 1700000000000}])"),
            "payouts");
        QCOMPARE(payouts->size(), 1);
        QCOMPARE(payouts->at(0).status, std::nullopt);
        QCOMPARE(payouts->at(0).amount->toString(), u"12.5");
        const Json oneWithoutDate = parse(R"([{"created_date": 1}, {"number": "no date"}])");
        QVERIFY_THROWS_EXCEPTION(JsonTypeError, readRecordList<Payout>(oneWithoutDate, "payouts"));
    }

    void announcementDates_data() {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QDateTime>("expected"); // invalid: the announcement is dropped
        // Dates without a zone are expected in local time, and those with Z or an offset in UTC.
        // QDateTime equality compares instants, so a UTC expectation still matches a result held
        // in local time, as the last check of announcementDates requires.
        const auto local = [](int day, int hour, int minute, int second) {
            return QDateTime(QDate(2024, 3, day), QTime(hour, minute, second), Qt::LocalTime);
        };
        const auto utc = [](int hour, int minute, int second, int millisecond) {
            return QDateTime(QDate(2024, 3, 5), QTime(hour, minute, second, millisecond), Qt::UTC);
        };
        QTest::newRow("calendar date") << "2024-03-05" << local(5, 0, 0, 0);
        QTest::newRow("basic form") << "20240305" << local(5, 0, 0, 0);
        QTest::newRow("date and time") << "2024-03-05T10:20:30" << local(5, 10, 20, 30);
        QTest::newRow("blank separator") << "2024-03-05 10:20" << local(5, 10, 20, 0);
        // The fraction .1234 keeps only whole milliseconds: 123, with the extra digit cut off.
        QTest::newRow("fraction and Z") << "2024-03-05T10:20:30.1234Z" << utc(10, 20, 30, 123);
        // +02:00 is two hours ahead of UTC, so 10:20:30 there is 08:20:30 UTC.
        QTest::newRow("offset") << "2024-03-05T10:20:30+02:00" << utc(8, 20, 30, 0);
        // An offset without a colon is accepted: -0130 adds 1 h 30 min, so 10:20:30 becomes
        // 11:50:30 UTC.
        QTest::newRow("negative short offset") << "2024-03-05T10:20:30-0130" << utc(11, 50, 30, 0);
        // A trailing letter, month 13 or a word drop the announcement instead of throwing.
        QTest::newRow("stray letter") << "2024-03-05x" << QDateTime();
        QTest::newRow("month 13") << "2024-13-05" << QDateTime();
        QTest::newRow("not a date") << "yesterday" << QDateTime();
    }
    void announcementDates() {
        QFETCH(QString, date);
        QFETCH(QDateTime, expected);
        // The object is built in place, so the date reaches the reader as a JSON string, and text
        // is present so that only the date decides the outcome.
        const auto announcement = Announcement::fromJson({{"date", date.toStdString()}, {"text", "News"}});
        // An absent announcement maps to an invalid QDateTime, which equals the invalid expected
        // value of the rows that drop it.
        QCOMPARE(announcement ? announcement->date : QDateTime(), expected);
        if (announcement) QCOMPARE(announcement->date.timeSpec(), Qt::LocalTime);
    }

    // A missing date throws, whereas an unreadable date only drops the announcement.
    void announcementWithoutDateFails() {
        const Json undated = parse(R"({"text": "News"})");
        QVERIFY_THROWS_EXCEPTION(JsonTypeError, Announcement::fromJson(undated));
    }

    // total_price given as the integer 60 reads as 60.0. A null Json gives none rather than an
    // empty list. A missing price_per_day, a numeric period, an object where an array is due, or
    // an element that is not an object all throw.
    void paymentPlans() {
        const Json plan = parse(
            R"({"uid": "p1", "idname": "year", "period": "P1Y", "total_price": 60, "price_per_day": 0.16})");
        const auto plans = PaymentPlan::listFromJson(Json::array({plan}));
        QCOMPARE(plans->size(), 1);
        QCOMPARE(plans->at(0).totalPrice, 60.0);
        QCOMPARE(PaymentPlan::listFromJson(Json()), std::nullopt);

        const Json withoutPricePerDay = Json::array({parse(R"({"total_price": 60})")});
        const Json periodAsNumber =
            Json::array({parse(R"({"total_price": 1, "price_per_day": 1, "period": 12})")});
        const Json notAnArray = parse(R"({"total_price": 1})");
        const Json elementNotAnObject = Json::array({"card"});
        QVERIFY_THROWS_EXCEPTION(JsonTypeError, PaymentPlan::listFromJson(withoutPricePerDay));
        QVERIFY_THROWS_EXCEPTION(JsonTypeError, PaymentPlan::listFromJson(periodAsNumber));
        QVERIFY_THROWS_EXCEPTION(JsonTypeError, PaymentPlan::listFromJson(notAnArray));
        QVERIFY_THROWS_EXCEPTION(JsonTypeError, PaymentMethod::listFromJson(elementNotAnObject));
    }

    // These three readers catch type errors, report them to the crash reporter and answer none;
    // RecordingCrashReporter collects the reports while it is in scope, and the first report names
    // the member that failed.
    void guardedRecordsReportAndAnswerNone() {
        test::RecordingCrashReporter reporter;
        const Json adWithTextDelay = parse(R"({"imageUrl": "ad.png", "hideDelayInSec": "5"})");
        const Json textAsNumber = parse(R"({"Text": 5})");
        const Json updateWithNumberText = parse(R"({"DialogText": 5, "remindAfterDate": 1})");
        QCOMPARE(SplashScreenAd::fromJson(adWithTextDelay), std::nullopt);
        QCOMPARE(MainScreenText::fromJson(textAsNumber), std::nullopt);
        QCOMPARE(AppUpdateData::fromJson(updateWithNumberText), std::nullopt);
        QCOMPARE(reporter.exceptions.size(), 3);
        QVERIFY(reporter.exceptions[0].contains(u"hideDelayInSec"));

        // Absent objects are none without a report.
        QCOMPARE(SplashScreenAd::fromJson(Json()), std::nullopt);
        // A member looked up on an empty object counts as absent too: none, and no report.
        QCOMPARE(AppUpdateData::fromJson(memberOf(Json::object(), "appUpdateData")), std::nullopt);
        QCOMPARE(reporter.exceptions.size(), 3);

        // "remindAfterDate" is read outside the guard.
        const Json textReminder = parse(R"({"remindAfterDate": "soon"})");
        // So a text date throws out of fromJson instead of being reported, and the count stays at
        // three.
        QVERIFY_THROWS_EXCEPTION(JsonTypeError, AppUpdateData::fromJson(textReminder));
        QCOMPARE(reporter.exceptions.size(), 3);
    }

    // An https address passes through unchanged, a bare file name is looked up among the bundled
    // images under qrc:/assets/images/, and no value gives an empty source.
    void paymentMethodImage_data() {
        QTest::addColumn<std::optional<QString>>("imageUrl");
        QTest::addColumn<QString>("source");
        QTest::newRow("web") << std::optional<QString>("https://cdn/x.png") << "https://cdn/x.png";
        QTest::newRow("bundled") << std::optional<QString>("card.png") << "qrc:/assets/images/card.png";
        QTest::newRow("none") << std::optional<QString>() << "";
    }
    void paymentMethodImage() {
        QFETCH(std::optional<QString>, imageUrl);
        QFETCH(QString, source);
        QCOMPARE(paymentMethodImageSource(PaymentMethod{.imageUrl = imageUrl}), source);
    }

    // Expiry is reached at the exact millisecond: one millisecond before it the account is not
    // expired, and at it the account is. An account with no trial date is not trial-expired, while
    // one whose trial date equals the current time is.
    void expiry() {
        const QDateTime expiry = dateFromMilliseconds(1700000000000);
        FixedClock clock(expiry.addMSecs(-1));
        const Account account{.uid = "a", .expirationDate = expiry};
        QVERIFY(!account.isExpired());
        QVERIFY(!account.isTrialExpired()); // no trial date
        clock.at = expiry;
        QVERIFY(account.isExpired());
        const Account trial{.uid = "a", .trialExpirationDate = expiry};
        QVERIFY(trial.isTrialExpired());
    }
};

OSTREL_TEST_MAIN(RecordsTest)
#include "tst_records.moc"
