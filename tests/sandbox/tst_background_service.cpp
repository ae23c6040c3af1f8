// The sandbox's background service: the eight loopback paths with the exact bodies the client compares.

#include "core/sandbox.h"
#include "support/blocking_http_client.h"
#include "support/tcp_ports.h"
#include "support/test_main.h"

#include <QTcpServer>
#include <memory>

using namespace ostrel::sandbox;
using ostrel::test::httpRequest;
using ostrel::test::portFreeToListenOn;

class BackgroundServiceTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<Sandbox> m_sandbox;
    qint64 m_now = 1'700'000'000'000;

    void startSandbox(DnsCryptState dnsCrypt = DnsCryptState::Running) {
        SandboxOptions options;
        options.runRemoteService = false;
        options.servicePort = 0;
        options.dnsCrypt = dnsCrypt;
        options.nowMs = [this] { return m_now; };
        m_sandbox = std::make_unique<Sandbox>(options);
        QVERIFY2(m_sandbox->start(), qPrintable(m_sandbox->errorText()));
    }

    QByteArray post(const char *path, const QByteArray &body = {},
                    const QByteArray &contentType = "application/json; charset=utf-8") {
        const QUrl url(QStringLiteral("http://127.0.0.1:%1%2").arg(m_sandbox->servicePort()).arg(path));
        const auto exchange = httpRequest("POST", url, body, {{"Content-Type", contentType}});
        return exchange.status == 200 ? exchange.body : QByteArray("<no answer>");
    }

private slots:
    void cleanup() { m_sandbox.reset(); }

    void proxyingIsRecordedFromEnableToDisable() {
        startSandbox();
        QCOMPARE(post("/isrunning"), QByteArray("true"));
        QCOMPARE(post("/proxy_stats"), QByteArray("false"));
        const QByteArray start = R"({"proxy":"wss://us-free.nodes.sandbox.invalid:443/tunnel",)"
                                 R"("username":"trial:abc","password":"proxy-token","useSmartRouting":true,)"
                                 R"("email":null})";
        QCOMPARE(post("/enable_proxy", start), QByteArray("true"));
        QCOMPARE(post("/proxy_stats"), QByteArray::number(m_now));
        QCOMPARE(post("/disable_proxy"), QByteArray("true"));
        QCOMPARE(post("/proxy_stats"), QByteArray("false"));
        QCOMPARE(post("/enable_proxy", "not json"), QByteArray("false"));
        QCOMPARE(post("/proxy_stats"), QByteArray("false"));
    }

    void portAvailabilityIsTriedForReal() {
        startSandbox();
        QTcpServer holder;
        QVERIFY(holder.listen(QHostAddress::LocalHost, 0));
        const QByteArray taken = QByteArray::number(holder.serverPort());
        const auto available = [&](const QByteArray &body) {
            return post("/isportavailable", body, "text/plain; charset=utf-8");
        };
        QCOMPARE(available(taken), QByteArray("false"));
        QCOMPARE(available(QByteArray::number(m_sandbox->servicePort())), QByteArray("false"));
        QCOMPARE(available(QByteArray::number(portFreeToListenOn())), QByteArray("true"));
        for (const QByteArray &bad : {QByteArray("0"), QByteArray("65536"), QByteArray("80a"), QByteArray()})
            QCOMPARE(available(bad), QByteArray("false"));
    }

    void socksPortsAreTakenAsDecimalTexts() {
        startSandbox();
        QCOMPARE(post("/setsocksport", R"({"port4":"1081","port5":"1080"})"), QByteArray("true"));
        QCOMPARE(post("/setsocksport", R"({"port4":1081,"port5":1080})"), QByteArray("false"));
        QCOMPARE(post("/setsocksport", R"({"port4":"1081"})"), QByteArray("false"));
    }

    void dnsCryptFollowsItsSwitch_data() {
        QTest::addColumn<DnsCryptState>("state");
        QTest::addColumn<QByteArray>("running");
        QTest::addColumn<QByteArray>("reinstalled");
        QTest::addColumn<QByteArray>("runningAfter");
        QTest::newRow("running") << DnsCryptState::Running << QByteArray("true") << QByteArray("true")
                                 << QByteArray("true");
        QTest::newRow("stopped") << DnsCryptState::Stopped << QByteArray("false") << QByteArray("true")
                                 << QByteArray("true");
        QTest::newRow("broken") << DnsCryptState::Broken << QByteArray("false") << QByteArray("false")
                                << QByteArray("false");
    }
    void dnsCryptFollowsItsSwitch() {
        QFETCH(DnsCryptState, state);
        QFETCH(QByteArray, running);
        QFETCH(QByteArray, reinstalled);
        QFETCH(QByteArray, runningAfter);
        startSandbox(state);
        QCOMPARE(post("/isdnscryptrunning"), running);
        QCOMPARE(post("/reinstalldnscrypt"), reinstalled);
        QCOMPARE(post("/isdnscryptrunning"), runningAfter);
    }

    void optionsChooseHalvesPortsAndSwitches() {
        const auto parse = [](QStringList arguments) {
            arguments.prepend(QStringLiteral("ostrel-sandbox"));
            return parseSandboxOptions(arguments);
        };
        const auto defaults = parse({});
        QVERIFY(defaults.options);
        QCOMPARE(defaults.options->apiPort, quint16(8787));
        QCOMPARE(defaults.options->servicePort, quint16(33337));
        QVERIFY(defaults.options->runRemoteService && defaults.options->runBackgroundService);
        QVERIFY(!defaults.options->advertisement);

        const auto serviceOnly =
            parse({"--only", "service", "--service-port", "40000", "--dnscrypt", "stopped", "--ad", "on"});
        QVERIFY(serviceOnly.options);
        QVERIFY(!serviceOnly.options->runRemoteService);
        QCOMPARE(serviceOnly.options->servicePort, quint16(40000));
        QCOMPARE(serviceOnly.options->dnsCrypt, DnsCryptState::Stopped);
        QCOMPARE(serviceOnly.options->advertisement, std::optional<bool>(true));

        for (const QStringList &bad : {QStringList{"--only", "both"}, QStringList{"--api-port", "70000"},
                                       QStringList{"--dnscrypt", "maybe"}, QStringList{"--update", "yes"}})
            QVERIFY2(!parse(bad).options && !parse(bad).error.isEmpty(), qPrintable(bad.join(' ')));
    }
};

OSTREL_TEST_MAIN(BackgroundServiceTest)
#include "tst_background_service.moc"
