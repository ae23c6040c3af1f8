// The sandbox's remote service, driven over real HTTP on a free port as the client drives it.

#include "core/sandbox.h"
#include "support/blocking_http_client.h"
#include "support/test_main.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <memory>
#include <nlohmann/json.hpp>

using namespace ostrel::sandbox;
using ostrel::test::httpRequest;
using Json = nlohmann::ordered_json;

namespace {

constexpr qint64 kStart = 1'700'000'000'000;
constexpr qint64 kDayMs = 24LL * 60 * 60 * 1000;

struct Answer {
    int status = 0;
    Json body;
};

// A client of a region's node that speaks the wire by hand: the WebSocket opening, masked binary frames
// to the node, and the payload of the node's frames back.
class WireClient {
public:
    // What the node sends is taken as it arrives: a node that answers and closes at once would otherwise
    // take its answer with it.
    explicit WireClient(quint16 port) {
        QObject::connect(&m_socket, &QTcpSocket::readyRead, &m_socket,
                         [this] { m_raw += m_socket.readAll(); });
        m_socket.connectToHost(QHostAddress::LocalHost, port);
    }

    // The head of the node's answer to the opening handshake at `path`.
    QByteArray open(const QByteArray &path) {
        m_socket.write("GET " + path +
                       " HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\n"
                       "Connection: Upgrade\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
                       "Sec-WebSocket-Version: 13\r\n\r\n");
        if (!QTest::qWaitFor([this] { return m_raw.contains("\r\n\r\n"); }, 5000)) return {};
        const qsizetype end = m_raw.indexOf("\r\n\r\n");
        const QByteArray head = m_raw.left(end);
        m_raw.remove(0, end + 4);
        return head;
    }

    // A binary message, or with `opcode` 0x8 a close frame.
    void send(const QByteArray &payload, char opcode = 0x2) {
        const char mask[4] = {0x12, 0x34, 0x56, 0x78};
        QByteArray frame;
        frame.append(char(0x80 | opcode)).append(char(0x80 | payload.size())).append(mask, 4);
        for (qsizetype i = 0; i < payload.size(); ++i)
            frame.append(char(payload[i] ^ mask[i % 4]));
        m_socket.write(frame);
    }

    // Whether the node closed the connection before it answered anything.
    bool closedUnanswered() {
        return QTest::qWaitFor([this] { return m_socket.state() == QAbstractSocket::UnconnectedState; },
                               5000) &&
               m_raw.isEmpty();
    }

    bool connected() const { return m_socket.state() == QAbstractSocket::ConnectedState; }

    // The next `count` bytes of payload (fewer when the node closed first).
    QByteArray receive(qsizetype count) {
        // Whatever came within the time is the answer: the caller compares it with what was due.
        [[maybe_unused]] const bool settled = QTest::qWaitFor(
            [&] { return payload().size() >= count || m_socket.state() != QAbstractSocket::ConnectedState; },
            5000);
        return std::exchange(m_payload, m_payload.mid(count)).left(count);
    }

private:
    // Takes apart the node's (unmasked) frames that arrived; a close frame ends nothing here.
    const QByteArray &payload() {
        while (m_raw.size() >= 2) {
            const qsizetype length = quint8(m_raw[1]) & 0x7F; // the node's handshake frames are short
            if (m_raw.size() < 2 + length) break;
            if ((quint8(m_raw[0]) & 0x0F) == 0x2) m_payload += m_raw.mid(2, length);
            m_raw.remove(0, 2 + length);
        }
        return m_payload;
    }

    QTcpSocket m_socket;
    QByteArray m_raw;
    QByteArray m_payload;
};

// An answer read off the socket as it came: the head, the body so far, and whether it ended.
struct RawAnswer {
    QByteArray head;
    QByteArray body;
    qsizetype promised = -1; // Content-Length
    bool closed = false;

    bool complete() const { return promised >= 0 && body.size() >= promised; }
};

// POSTs to `path` on `port` and reads until the answer is complete, the connection closes or `waitMs` pass.
RawAnswer rawPost(quint16 port, const QByteArray &path, int waitMs) {
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    socket.write("POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 0\r\n\r\n");
    RawAnswer answer;
    QByteArray raw;
    const auto settled = [&] {
        raw += socket.readAll();
        const qsizetype end = raw.indexOf("\r\n\r\n");
        if (end >= 0 && answer.head.isEmpty()) {
            answer.head = raw.left(end);
            const QRegularExpression length(QStringLiteral("Content-Length: (\\d+)"),
                                            QRegularExpression::CaseInsensitiveOption);
            const auto match = length.match(QString::fromLatin1(answer.head));
            if (match.hasMatch()) answer.promised = match.captured(1).toLongLong();
            raw.remove(0, end + 4);
        }
        if (!answer.head.isEmpty()) answer.body += std::exchange(raw, {});
        answer.closed = socket.state() == QAbstractSocket::UnconnectedState;
        return answer.closed || answer.complete();
    };
    [[maybe_unused]] const bool ended = QTest::qWaitFor(settled, waitMs);
    return answer;
}

QByteArray authentication(const QByteArray &user, const QByteArray &password) {
    return QByteArray("\x01") + char(user.size()) + user + char(password.size()) + password;
}

} // namespace

namespace nlohmann {
// Lets a failed comparison print the JSON it got.
inline char *toString(const ordered_json &value) {
    return qstrdup(value.dump().c_str());
}
} // namespace nlohmann

class RemoteServiceTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dataDir;
    std::unique_ptr<Sandbox> m_sandbox;
    qint64 m_now = kStart;

    void startSandbox() {
        m_sandbox.reset();
        SandboxOptions options;
        options.runBackgroundService = false;
        options.apiPort = 0;
        options.dataDir = m_dataDir.path();
        options.nowMs = [this] { return m_now; };
        m_sandbox = std::make_unique<Sandbox>(options);
        QVERIFY2(m_sandbox->start(), qPrintable(m_sandbox->errorText()));
    }

    QUrl url(const QString &path) const {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_sandbox->apiPort()).arg(path));
    }

    Answer call(const QByteArray &method, const QString &path, const Json &body, const QString &token) {
        ostrel::test::HttpHeaders headers{{"Content-Type", "application/json; charset=utf-8"}};
        if (!token.isNull()) headers.append({"Authorization", "Bearer " + token.toUtf8()});
        const auto exchange =
            httpRequest(method, url(path),
                        body.is_null() ? QByteArray() : QByteArray::fromStdString(body.dump()), headers);
        if (exchange.contentType != "application/json; charset=utf-8") return {exchange.status, Json()};
        return {exchange.status, Json::parse(exchange.body.toStdString(), nullptr, false)};
    }
    Answer post(const QString &path, const Json &body = Json::object(), const QString &token = {}) {
        return call("POST", path, body, token);
    }
    Answer get(const QString &path, const QString &token) { return call("GET", path, Json(), token); }

    // The e-mail code as a user reads it on the sandbox's codes page.
    QString latestCodeFor(const QString &email) {
        const auto page = httpRequest("GET", url(QStringLiteral("/sandbox/codes")));
        const QRegularExpression row(
            QStringLiteral("<td>%1</td><td>[^<]*</td><td class=\"code\">(\\d{6})</td>")
                .arg(QRegularExpression::escape(email)));
        const auto match = row.match(QString::fromUtf8(page.body));
        return match.hasMatch() ? match.captured(1) : QString();
    }

    void adminPost(const QString &path) { QCOMPARE(httpRequest("POST", url(path)).status, 303); }

    QString signUp(const QString &email, const QString &password) {
        post("/account/sendregistrationcode", {{"email", email.toStdString()}});
        const Answer created = post("/register2", {{"platform", "unknown"},
                                                   {"deviceUid", "device-1"},
                                                   {"email", email.toStdString()},
                                                   {"password", password.toStdString()},
                                                   {"code", latestCodeFor(email.toLower()).toStdString()}});
        if (created.body.value("success", false) != true) return {};
        return QString::fromStdString(created.body["auth"]["accessToken"].get<std::string>());
    }

    QString login(const QString &username, const QString &password) {
        const Answer answer =
            post("/login", {{"username", username.toStdString()}, {"password", password.toStdString()}});
        if (answer.status != 200) return {};
        return QString::fromStdString(answer.body["auth"]["accessToken"].get<std::string>());
    }

    Json account(const QString &token) {
        return post("/account", {{"platform", "unknown"}}, token).body["account"];
    }

private slots:
    void init() {
        m_now = kStart;
        QVERIFY(m_dataDir.isValid());
        QFile::remove(m_dataDir.filePath(QStringLiteral("sandbox.sqlite")));
        startSandbox();
    }
    void cleanup() { m_sandbox.reset(); }

    // The regions' hosts and ports are the sandbox's own listeners: most open a connection at once, Germany
    // a second late (its first attempt is dropped) and Singapore never.
    void regionsAnswerWithDifferentDelays() {
        const QString token = signUp(QStringLiteral("ping@example.com"), QStringLiteral("secret1"));
        const Json nodes = get("/nodes/list", token).body["nodes"];
        QElapsedTimer started;
        started.start();
        std::map<std::string, std::unique_ptr<QTcpSocket>> sockets;
        std::map<std::string, qint64> openedAfter;
        for (const auto &node : nodes) {
            const std::string idname = node["idname"].get<std::string>();
            QCOMPARE(node["host"], "127.0.0.1");
            auto socket = std::make_unique<QTcpSocket>();
            connect(socket.get(), &QTcpSocket::connected, this,
                    [&openedAfter, &started, idname] { openedAfter[idname] = started.elapsed(); });
            socket->connectToHost(QHostAddress::LocalHost, node["port"].get<quint16>());
            sockets[idname] = std::move(socket);
        }
        QVERIFY(QTest::qWaitFor([&] { return openedAfter.size() == 5; }, 5000));
        QVERIFY(!openedAfter.contains("sg-pro"));
        QVERIFY(openedAfter["de-free"] >= 500);
        QVERIFY(openedAfter["us-free"] < openedAfter["de-free"]);
    }

    // A region carries only a user with a proxy token the sandbox issued to that account, and only to
    // this machine; every name stands for 127.0.0.1.
    void regionsCarryTheirUsersToThisMachineOnly() {
        const QString token = signUp(QStringLiteral("wire@example.com"), QStringLiteral("secret1"));
        const QByteArray user =
            "trial:" + QByteArray::fromStdString(account(token)["uid"].get<std::string>());
        const Json device = {{"deviceUid", "device-1"}, {"deviceName", "desk"}, {"platform", "unknown"}};
        const QByteArray proxyToken =
            QByteArray::fromStdString(post("/account/proxytoken2", device, token).body["data"]["proxyToken"]);
        quint16 port = 0;
        const Json nodes =
            get("/nodes/list", token).body["nodes"]; // a loop over the reply's member would outlive it
        for (const auto &node : nodes)
            if (node["idname"] == "us-free") port = node["port"].get<quint16>();
        QTcpServer page;
        QVERIFY(page.listen(QHostAddress::LocalHost, 0));
        const QByteArray greeting("\x05\x01\x02", 3);

        QVERIFY(WireClient(port).open("/elsewhere").startsWith("HTTP/1.1 404"));

        WireClient stranger(port);
        QVERIFY(stranger.open("/tunnel").contains("Sec-WebSocket-Accept: s3pPLMBiTxaQ9kYGzzhZRbK+xOo="));
        stranger.send(greeting);
        QCOMPARE(stranger.receive(2), QByteArray("\x05\x02", 2));
        stranger.send(authentication(user, "not-the-token"));
        QCOMPARE(stranger.receive(2), QByteArray("\x01\x01", 2));

        WireClient outward(port);
        outward.open("/tunnel");
        outward.send(greeting + authentication(user, proxyToken));
        QCOMPARE(outward.receive(4), QByteArray("\x05\x02\x01\x00", 4));
        outward.send(QByteArray("\x05\x01\x00\x01\x08\x08\x08\x08\x00\x35", 10)); // 8.8.8.8:53
        QCOMPARE(outward.receive(2), QByteArray("\x05\x02", 2));                  // not allowed

        WireClient inward(port);
        inward.open("/tunnel");
        const QByteArray name = "page.test";
        inward.send(greeting + authentication(user, proxyToken) + QByteArray("\x05\x01\x00\x03", 4) +
                    char(name.size()) + name + char(page.serverPort() >> 8) + char(page.serverPort() & 0xFF));
        QCOMPARE(inward.receive(6), QByteArray("\x05\x02\x01\x00\x05\x00", 6));
        QVERIFY(QTest::qWaitFor([&] { return page.hasPendingConnections(); },
                                5000)); // the node runs in this thread
        QTcpSocket *destination = page.nextPendingConnection();
        inward.send("ping");
        QVERIFY(QTest::qWaitFor([&] { return destination->bytesAvailable() >= 4; }, 5000));
        QCOMPARE(destination->readAll(), "ping");
        destination->write("pong");
        destination->disconnectFromHost();
        QCOMPARE(inward.receive(12).mid(8), "pong"); // after the rest of the CONNECT reply
        // The client closes first, so that no engine drops what it still holds for its program.
        QVERIFY(!QTest::qWaitFor([&] { return !inward.connected(); }, 300));
        inward.send({}, 0x8);
        QTRY_VERIFY_WITH_TIMEOUT(!inward.connected(), 2000);

        adminPost(QStringLiteral("/sandbox/admin/flag/regionsRefuse/on"));
        QVERIFY(WireClient(port).closedUnanswered());
        adminPost(QStringLiteral("/sandbox/admin/flag/regionsRefuse/off"));
        QVERIFY(WireClient(port).open("/tunnel").contains("Sec-WebSocket-Accept"));
    }

    // The admin's API faults break every operation the way a failing service or network does, and leave the
    // sandbox's own pages working.
    void apiFaultsBreakEveryOperation_data() {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QByteArray>("statusLine");
        QTest::addColumn<bool>("json");
        QTest::addColumn<qsizetype>("leastBytes");
        QTest::addColumn<bool>("complete");
        QTest::addColumn<bool>("open");
        QTest::newRow("off") << "off" << QByteArray("HTTP/1.1 200") << true << qsizetype(2) << true << true;
        QTest::newRow("500") << "status-500" << QByteArray("HTTP/1.1 500") << false << qsizetype(1) << true
                             << true;
        QTest::newRow("garbage") << "garbage" << QByteArray("HTTP/1.1 200") << false << qsizetype(1) << true
                                 << true;
        QTest::newRow("10 MB") << "huge-body" << QByteArray("HTTP/1.1 200") << true << qsizetype(10 << 20)
                               << true << true;
        QTest::newRow("endless") << "endless" << QByteArray("HTTP/1.1 200") << false << qsizetype(2) << false
                                 << true;
        QTest::newRow("cut") << "cut" << QByteArray("HTTP/1.1 200") << false << qsizetype(1) << false
                             << false;
    }
    void apiFaultsBreakEveryOperation() {
        QFETCH(QString, fault);
        QFETCH(QByteArray, statusLine);
        QFETCH(bool, json);
        QFETCH(qsizetype, leastBytes);
        QFETCH(bool, complete);
        QFETCH(bool, open);
        adminPost(QStringLiteral("/sandbox/admin/api-fault/") + fault);
        const RawAnswer answer = rawPost(m_sandbox->apiPort(), "/content/announcements", 2500);
        QVERIFY2(answer.head.startsWith(statusLine), answer.head.constData());
        QVERIFY(answer.body.size() >= leastBytes);
        QCOMPARE(answer.complete(), complete);
        QCOMPARE(!answer.closed, open);
        if (complete) QCOMPARE(!Json::parse(answer.body.toStdString(), nullptr, false).is_discarded(), json);
        QCOMPARE(httpRequest("GET", url(QStringLiteral("/sandbox/codes.json"))).status, 200);
        QCOMPARE(httpRequest("POST", url(QStringLiteral("/sandbox/admin/api-fault/no-such-fault"))).status,
                 404);
    }

    void signupLoginAndPurchaseMakeTheAccountPro() {
        QVERIFY(!signUp(QStringLiteral("Ann@Example.com"), QStringLiteral("secret1")).isEmpty());
        QVERIFY(login(QStringLiteral("ann"), QStringLiteral("wrong-password")).isEmpty());
        QVERIFY(!login(QStringLiteral("ann@example.com"), QStringLiteral("secret1")).isEmpty());
        const QString token = login(QStringLiteral("ann"), QStringLiteral("secret1"));
        QVERIFY(!token.isEmpty());

        const Json fresh = account(token);
        QCOMPARE(fresh["type"], "free");
        QCOMPARE(fresh["email"], "ann@example.com");
        QCOMPARE(fresh["trialExpirationDate"], kStart + 7 * kDayMs);
        QVERIFY(fresh["expirationDate"].is_null());
        QCOMPARE(fresh["canUpgradeToPro"], true);
        QCOMPARE(fresh["canBindReferrer"], true);

        const Json device = {{"deviceUid", "device-1"}, {"deviceName", "desk"}, {"platform", "unknown"}};
        const Answer first = post("/account/proxytoken2", device, token);
        const Answer second = post("/account/proxytoken2", device, token);
        QVERIFY(first.body["data"]["proxyToken"].is_string());
        QVERIFY(first.body["data"]["proxyToken"] != second.body["data"]["proxyToken"]);

        const Json nodes = get("/nodes/list", token).body["nodes"];
        QCOMPARE(int(nodes.size()), 6);
        QStringList countries;
        for (const auto &node : nodes)
            countries << QString::fromStdString(node["country"].get<std::string>());
        for (const char *country : {"us", "de", "jp", "sg", "gb"})
            QVERIFY(countries.contains(QLatin1String(country)));
        QCOMPARE(nodes[0]["type"], "free");
        QCOMPARE(nodes[5]["type"], "pro");

        const Json plans = get("/payment/plans", token).body["data"];
        const Json methods = get("/payment/methods", token).body["data"];
        QCOMPARE(plans[0]["total_price"].dump(), "12.99");
        QVERIFY(plans[0]["price_per_day"].is_number_float());
        const Answer purchase = post(
            "/upgrade",
            {{"paymentPlan", plans[0]["uid"]}, {"paymentMethod", methods[0]["uid"]}, {"useNativeApp", false}},
            token);
        const Json payment = purchase.body["data"];
        const QString orderUid = QString::fromStdString(payment["orderUid"].get<std::string>());
        QVERIFY(!payment.contains("orderInfo"));
        QCOMPARE(post("/payment/order", {{"uid", orderUid.toStdString()}}, token).body["data"]["status"],
                 "Pending");

        const QUrl paymentPage(QString::fromStdString(payment["paymentUrl"].get<std::string>()));
        QVERIFY(httpRequest("GET", paymentPage).body.contains("Pay"));
        QCOMPARE(httpRequest("POST", QUrl(paymentPage.toString() + "/complete")).status, 303);
        QCOMPARE(post("/payment/order", {{"uid", orderUid.toStdString()}}, token).body["data"]["status"],
                 "Completed");

        const Json pro = account(token);
        QCOMPARE(pro["type"], "pro");
        QCOMPARE(pro["expirationDate"], kStart + 30 * kDayMs);
        // Settling is once only: a later "fail" leaves the completed order as it is.
        httpRequest("POST", QUrl(paymentPage.toString() + "/fail"));
        QCOMPARE(post("/payment/order", {{"uid", orderUid.toStdString()}}, token).body["data"]["status"],
                 "Completed");
    }

    void codesAreListedAsJsonForScripts() {
        post("/account/sendregistrationcode", {{"email", "Bob@Example.com"}});
        const QString code = latestCodeFor(QStringLiteral("bob@example.com"));
        const auto listed = [this] {
            const auto page = httpRequest("GET", url(QStringLiteral("/sandbox/codes.json")));
            if (page.contentType != "application/json; charset=utf-8") return Json();
            return Json::parse(page.body.toStdString(), nullptr, false)["codes"];
        };
        const Json sent = listed();
        QCOMPARE(sent.size(), 1u);
        QCOMPARE(sent[0], Json({{"email", "bob@example.com"},
                                {"purpose", "registration"},
                                {"code", code.toStdString()},
                                {"sentDate", kStart},
                                {"used", false}}));
        QVERIFY(!signUp(QStringLiteral("bob@example.com"), QStringLiteral("secret1")).isEmpty());
        const Json after = listed(); // signing up sent a second code and used it
        QCOMPARE(after.size(), 2u);
        QCOMPARE(after[0]["used"], true);
        QCOMPARE(after[1]["used"], false);
    }

    void crashReportsAreKeptAndListed() {
        const Json report = {
            {"level", "error"},
            {"timestamp", "2026-01-01T00:00:00.000Z"},
            {"exception", {{"values", {{{"type", "std::runtime_error"}, {"value", "boom"}}}}}}};
        QCOMPARE(post(QStringLiteral("/sandbox/reports"), report).status, 200);
        QCOMPARE(post(QStringLiteral("/sandbox/reports"), Json{{"message", {{"formatted", "Starting GUI"}}}})
                     .status,
                 200);
        const auto listed = httpRequest("GET", url(QStringLiteral("/sandbox/reports.json")));
        const Json reports = Json::parse(listed.body.toStdString())["reports"];
        QCOMPARE(reports.size(), size_t(2));
        QCOMPARE(reports[1], report);
        const auto page = httpRequest("GET", url(QStringLiteral("/sandbox/reports")));
        QVERIFY(page.body.contains("std::runtime_error: boom"));
        QVERIFY(page.body.contains("Starting GUI"));
    }

    void refusalsCarryTheCodesTheScreensTellApart_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>(
            "body"); // "{own}" stands for Ann's referral code, "{code}" for her last code
        QTest::addColumn<bool>("withToken");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("message");
        QTest::newRow("e-mail taken") << "/account/sendregistrationcode"
                                      << R"({"email":"ANN@example.com"})" << false << "EmailAlreadyTaken"
                                      << "";
        QTest::newRow("user name taken") << "/account/sendregistrationcode"
                                         << R"({"email":"ann@other.org"})" << false << "UsernameAlreadyTaken"
                                         << "";
        QTest::newRow("wrong code") << "/register2"
                                    << R"({"email":"cat@example.com","password":"secret1","code":"000000x"})"
                                    << false << "InvalidVerificationCode"
                                    << "";
        QTest::newRow("reset for nobody") << "/auth/sendpasswordresetcode"
                                          << R"({"email":"nobody@example.com"})" << false << ""
                                          << "Account not found or banned";
        QTest::newRow("unknown referral code") << "/account/bindreferralcode"
                                               << R"({"code":"nosuchcode"})" << true << "InvalidReferralCode"
                                               << "";
        QTest::newRow("own referral code") << "/account/bindreferralcode"
                                           << R"({"code":"{own}"})" << true << "CantBindToOwnReferralCode"
                                           << "";
        QTest::newRow("custom code taken")
            << "/account/customizereferralcode"
            << R"({"code":"bobs_code"})" << true << "CustomReferralCodeAlreadyTaken"
            << "";
        QTest::newRow("custom code malformed") << "/account/customizereferralcode"
                                               << R"({"code":"Bad Code!"})" << true << "InvalidReferralCode"
                                               << "";
    }
    void refusalsCarryTheCodesTheScreensTellApart() {
        QFETCH(QString, path);
        QFETCH(QString, body);
        QFETCH(bool, withToken);
        QFETCH(QString, code);
        QFETCH(QString, message);
        const QString ann = signUp(QStringLiteral("ann@example.com"), QStringLiteral("secret1"));
        const QString bob = signUp(QStringLiteral("bob@example.com"), QStringLiteral("secret1"));
        QCOMPARE(post("/account/customizereferralcode", {{"code", "bobs_code"}}, bob).status, 200);
        QCOMPARE(post("/account/sendregistrationcode", {{"email", "cat@example.com"}}).status, 200);
        body.replace(QStringLiteral("{own}"),
                     QString::fromStdString(account(ann)["referralCode"].get<std::string>()));

        const Answer answer = post(path, Json::parse(body.toStdString()), withToken ? ann : QString());
        QCOMPARE(answer.status, 422);
        QCOMPARE(answer.body["success"], false);
        if (!code.isEmpty()) QCOMPARE(QString::fromStdString(answer.body["code"].get<std::string>()), code);
        if (!message.isEmpty())
            QCOMPARE(QString::fromStdString(answer.body["message"].get<std::string>()), message);
    }

    void referralCodesBindAndCustomizeOnce() {
        const QString ann = signUp(QStringLiteral("ann@example.com"), QStringLiteral("secret1"));
        const QString bob = signUp(QStringLiteral("bob@example.com"), QStringLiteral("secret1"));
        const Json bobsCode = account(bob)["referralCode"];

        QCOMPARE(post("/account/bindreferralcode", {{"code", bobsCode}}, ann).body["success"], true);
        QCOMPARE(account(ann)["canBindReferrer"], false);
        QCOMPARE(post("/account/bindreferralcode", {{"code", bobsCode}}, ann).body["code"],
                 "ReferralCodeAlreadyBinded");

        QCOMPARE(post("/account/customizereferralcode", {{"code", "ann_rocks"}}, ann).body["success"], true);
        QCOMPARE(account(ann)["customReferralCode"], "ann_rocks");
        QCOMPARE(post("/account/customizereferralcode", {{"code", "ann_rules"}}, ann).body["code"],
                 "ReferralCodeAlreadyCustomized");
        // The custom code is as good as the ordinary one for binding.
        const QString cat = signUp(QStringLiteral("cat@example.com"), QStringLiteral("secret1"));
        QCOMPARE(post("/account/bindreferralcode", {{"code", "ann_rocks"}}, cat).body["success"], true);
        QCOMPARE(post("/affiliates/invitees", Json::object(), ann).body["data"]["totalCount"], 1);
    }

    void revokedMissingOrBannedSignInsAreRefused() {
        const QString token = signUp(QStringLiteral("ann@example.com"), QStringLiteral("secret1"));
        const QString uid = QString::fromStdString(account(token)["uid"].get<std::string>());
        QCOMPARE(post("/account", Json::object(), QString()).status, 401);
        QCOMPARE(post("/account", Json::object(), QStringLiteral("made-up")).status, 401);

        adminPost(QStringLiteral("/sandbox/admin/account/%1/revoke-tokens").arg(uid));
        const Answer refused = post("/account", Json::object(), token);
        QCOMPARE(refused.status, 401);
        QCOMPARE(refused.body["success"], false);
        QCOMPARE(get("/nodes/list", token).status, 401);

        adminPost(QStringLiteral("/sandbox/admin/account/%1/ban").arg(uid));
        const Answer banned = post("/login", {{"username", "ann"}, {"password", "secret1"}});
        QCOMPARE(banned.status, 403);
        QCOMPARE(banned.body["message"], "Account not found or banned");
    }

    void expiredTrialGetsNoProxyToken() {
        const QString token = signUp(QStringLiteral("ann@example.com"), QStringLiteral("secret1"));
        m_now += 7 * kDayMs;
        const Answer answer = post("/account/proxytoken2", {{"deviceUid", "d"}}, token);
        QCOMPARE(answer.status, 403);
        QCOMPARE(answer.body["code"], "SubscriptionExpired");
    }

    void passwordResetReplacesThePasswordAndSignsOut() {
        const QString oldToken = signUp(QStringLiteral("ann@example.com"), QStringLiteral("secret1"));
        QCOMPARE(post("/auth/sendpasswordresetcode", {{"email", "ann@example.com"}}).status, 200);
        const Json change = {{"email", "ann@example.com"},
                             {"code", latestCodeFor(QStringLiteral("ann@example.com")).toStdString()},
                             {"password", "better-secret"}};
        QCOMPARE(post("/auth/changepassword", change).body["success"], true);
        QCOMPARE(post("/auth/changepassword", change).body["code"], "InvalidVerificationCode"); // used up
        QCOMPARE(post("/account", Json::object(), oldToken).status, 401);
        QVERIFY(login(QStringLiteral("ann"), QStringLiteral("secret1")).isEmpty());
        const QString token = login(QStringLiteral("ann"), QStringLiteral("better-secret"));
        QVERIFY(!token.isEmpty());

        QCOMPARE(post("/account/changemypassword", {{"password", "third-secret"}}, token).body["success"],
                 true);
        QVERIFY(!login(QStringLiteral("ann"), QStringLiteral("third-secret")).isEmpty());
    }

    void stateSurvivesARestartAndKeepsNoSecretInTheClear() {
        const QString token = signUp(QStringLiteral("ann@example.com"), QStringLiteral("Hunter2-secret"));
        const QString uid = QString::fromStdString(account(token)["uid"].get<std::string>());
        startSandbox();

        QCOMPARE(QString::fromStdString(account(token)["uid"].get<std::string>()), uid);
        QVERIFY(!login(QStringLiteral("ann"), QStringLiteral("Hunter2-secret")).isEmpty());
        m_sandbox.reset();
        QFile file(m_dataDir.filePath(QStringLiteral("sandbox.sqlite")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray stored = file.readAll();
        QVERIFY(stored.contains("ann@example.com"));
        QVERIFY(!stored.contains("Hunter2-secret"));
        QVERIFY(!stored.contains(token.toUtf8()));
    }

    void affiliateBalanceCommissionsInviteesAndPayouts() {
        const QString token = signUp(QStringLiteral("ann@example.com"), QStringLiteral("secret1"));
        const QString uid = QString::fromStdString(account(token)["uid"].get<std::string>());
        QCOMPARE(post("/affiliates/balance", Json::object(), token).body["data"]["balance"], 0.0);
        QCOMPARE(post("/affiliates/requestpayout", {{"bank", "B"}, {"payee", "P"}, {"account", "A"}}, token)
                     .body["code"],
                 "InsufficientBalance");

        // Two direct invitees and one of theirs each buy a year ($89.99): 20 %, 20 % and 10 %.
        adminPost(QStringLiteral("/sandbox/admin/account/%1/seed-affiliate").arg(uid));
        const Json balance = post("/affiliates/balance", Json::object(), token).body["data"];
        QCOMPARE(balance["balance"], 45.0);
        QVERIFY(balance["screenData"]["Text"].is_string());
        const Json commissions = post("/affiliates/commissions", Json::object(), token).body["data"];
        QCOMPARE(commissions["totalCount"], 3);
        QCOMPARE(commissions["items"][0]["ratio"].dump(), "0.1");
        QCOMPARE(commissions["items"][1]["ratio"].dump(), "0.2");
        QCOMPARE(commissions["items"][0]["status"], "Pending");
        const Json invitees = post("/affiliates/invitees", Json::object(), token).body["data"];
        QCOMPARE(invitees["totalCount"], 3);
        QCOMPARE(invitees["items"][2]["level"], 2);

        QCOMPARE(post("/affiliates/requestpayout", {{"bank", " "}, {"payee", "P"}, {"account", "A"}}, token)
                     .body["code"],
                 "InvalidPayoutDetails");
        QCOMPARE(post("/affiliates/requestpayout", {{"bank", "Bank"}, {"payee", "Ann"}, {"account", "DE12"}},
                      token)
                     .body["success"],
                 true);
        const Json payouts = post("/affiliates/payouts", Json::object(), token).body["data"];
        QCOMPARE(int(payouts["items"].size()), 1);
        QCOMPARE(payouts["items"][0]["amount"], 45.0);
        QCOMPARE(payouts["items"][0]["status"], "Pending");
        QCOMPARE(payouts["items"][0]["created_date"], kStart);
        QCOMPARE(post("/affiliates/balance", Json::object(), token).body["data"]["balance"], 0.0);
        QCOMPARE(post("/affiliates/commissions", Json::object(), token).body["data"]["items"][0]["status"],
                 "Processing");
    }

    // So that every status colour and failure path of the purchase and affiliate screens can be seen by hand.
    void theAdminEndsPayoutsAndCommissionsAndFailsPurchases() {
        const QString token = signUp(QStringLiteral("ann@example.com"), QStringLiteral("secret1"));
        const QString admin = "/sandbox/admin/account/" +
                              QString::fromStdString(account(token)["uid"].get<std::string>()) + '/';
        const auto commissionStatuses = [&] {
            QStringList statuses;
            const Json items = post("/affiliates/commissions", Json::object(), token).body["data"]["items"];
            for (const Json &item : items)
                statuses << QString::fromStdString(item["status"].get<std::string>());
            return statuses;
        };
        adminPost(admin + "seed-affiliate");
        QCOMPARE(post("/affiliates/requestpayout", {{"bank", "Bank"}, {"payee", "Ann"}, {"account", "DE12"}},
                      token)
                     .body["success"],
                 true);
        adminPost(admin + "fail-payouts");
        QCOMPARE(post("/affiliates/payouts", Json::object(), token).body["data"]["items"][0]["status"],
                 "Failed");
        QCOMPARE(commissionStatuses(), QStringList(3, "Failed"));
        adminPost(admin + "seed-affiliate");
        adminPost(admin + "cancel-commissions");
        QCOMPARE(commissionStatuses(),
                 QStringList({"Cancelled", "Cancelled", "Cancelled", "Failed", "Failed", "Failed"}));
        QCOMPARE(post("/affiliates/balance", Json::object(), token).body["data"]["balance"], 0.0);

        for (const char *flag : {"plansFail", "methodsFail", "upgradeFail"})
            adminPost(QStringLiteral("/sandbox/admin/flag/%1/on").arg(flag));
        QCOMPARE(get("/payment/plans", token).status, 503);
        QCOMPARE(get("/payment/methods", token).status, 503);
        const Answer upgrade = post("/upgrade", Json::object(), token);
        QCOMPARE(upgrade.status, 503);
        QCOMPARE(upgrade.body["code"], "Unavailable");
        adminPost(QStringLiteral("/sandbox/admin/flag/plansFail/off"));
        QCOMPARE(get("/payment/plans", token).status, 200);
        QCOMPARE(httpRequest("POST", url(QStringLiteral("/sandbox/admin/flag/noSuchSwitch/on"))).status, 404);
    }

    void advertisementAndUpdateOfferFollowTheSwitches() {
        const QString token = signUp(QStringLiteral("ann@example.com"), QStringLiteral("secret1"));
        QVERIFY(!post("/account", Json::object(), token).body.contains("splashScreenAd"));
        QVERIFY(!post("/account", Json::object(), token).body.contains("appUpdateData"));

        adminPost(QStringLiteral("/sandbox/admin/flag/advertisement/on"));
        adminPost(QStringLiteral("/sandbox/admin/flag/updateOffer/on"));
        const Answer signIn = post("/login", {{"username", "ann"}, {"password", "secret1"}});
        QCOMPARE(signIn.body["splashScreenAd"]["hideDelayInSec"], 5);
        const Json data = post("/account", Json::object(), token).body;
        QCOMPARE(data["appUpdateData"]["ForBuildsLowerThen"], OSTREL_BUILD_NUMBER_FOR_SANDBOX + 1);
        const QUrl image(QString::fromStdString(data["splashScreenAd"]["imageUrl"].get<std::string>()));
        QCOMPARE(httpRequest("GET", image).contentType, QByteArray("image/png"));
    }

    void announcementsNeedNoToken() {
        const auto exchange = httpRequest("POST", url(QStringLiteral("/content/announcements")));
        QCOMPARE(exchange.status, 200);
        const Json list = Json::parse(exchange.body.toStdString())["data"];
        QVERIFY(list.size() >= 1);
        QVERIFY(QDateTime::fromString(QString::fromStdString(list[0]["date"].get<std::string>()), Qt::ISODate)
                    .isValid());
    }
};

OSTREL_TEST_MAIN(RemoteServiceTest)
#include "tst_remote_service.moc"
