// The proxy engine's configuration for a table of regions (ws and wss, with and without a path, smart and
// global routing, equal SOCKS ports) and for the resolver alone: what it sends where, and that the engine
// itself takes every one of them.

#include "core/engine_config.h"
#include "support/test_main.h"

#include <QProcess>
#include <QTemporaryDir>

using namespace ostrel::service;
using Json = nlohmann::ordered_json;

namespace {

// A member as text: a string's value, anything else as JSON.
QString text(const Json &value) {
    return QString::fromStdString(value.is_string() ? value.get<std::string>() : value.dump());
}

const Json *tagged(const Json &list, const std::string &tag) {
    for (const Json &entry : list)
        if (entry.value("tag", "") == tag) return &entry;
    return nullptr;
}

QStringList inboundPorts(const Json &config) {
    QStringList ports;
    for (const Json &inbound : config["inbounds"])
        ports << QString::fromStdString(inbound["tag"].get<std::string>() + ":" + inbound["port"].dump());
    return ports;
}

// The engine's own check of a configuration: "" when it takes it, else what it said.
QString engineVerdict(const Json &config) {
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("engine.json")));
    if (!file.open(QIODevice::WriteOnly)) return QStringLiteral("cannot write");
    file.write(QByteArray::fromStdString(config.dump()));
    file.close();
    QProcess engine;
    engine.setProcessChannelMode(QProcess::MergedChannels);
    engine.start(QStringLiteral("/usr/bin/v2ray"),
                 {QStringLiteral("-test"), QStringLiteral("-config"), file.fileName()});
    if (!engine.waitForFinished(10000)) return QStringLiteral("the engine did not answer");
    return engine.exitCode() == 0 ? QString() : QString::fromUtf8(engine.readAll());
}

} // namespace

class EngineConfigTest : public QObject {
    Q_OBJECT

private slots:
    void regionTable_data() {
        QTest::addColumn<QString>("proxy");
        QTest::addColumn<bool>("smart");
        QTest::addColumn<int>("socks4");
        QTest::addColumn<QString>("security"); // of the stream to the region
        QTest::addColumn<QString>("path");     // the WebSocket's path
        QTest::addColumn<QStringList>("inbounds");
        QTest::addRow("ws, smart") << "ws://203.0.113.7:8080/tunnel" << true << 1081 << "none"
                                   << "/tunnel"
                                   << QStringList{"socks5-in:1080", "socks4-in:1081", "api:1085",
                                                  "dns-in:1053"};
        QTest::addRow("wss, global") << "wss://jp1.example.net:443/ws?ed=2048" << false << 1081 << "tls"
                                     << "/ws?ed=2048"
                                     << QStringList{"socks5-in:1080", "socks4-in:1081", "api:1085",
                                                    "dns-in:1053"};
        QTest::addRow("wss, empty path")
            << "wss://jp1.example.net:443" << true << 1081 << "tls"
            << "/" << QStringList{"socks5-in:1080", "socks4-in:1081", "api:1085", "dns-in:1053"};
        QTest::addRow("IPv6 host, one SOCKS port")
            << "ws://[2001:db8::1]:80/t" << true << 1080 << "none"
            << "/t" << QStringList{"socks5-in:1080", "api:1085", "dns-in:1053"};
    }
    void regionTable() {
        QFETCH(QString, proxy);
        QFETCH(bool, smart);
        QFETCH(int, socks4);
        QFETCH(QString, security);
        QFETCH(QString, path);
        QFETCH(QStringList, inbounds);
        const std::optional<RegionAddress> region = parseRegionAddress(proxy);
        QVERIFY(region);
        const TunnelRequest tunnel{*region, QStringLiteral("trial:u-7"), QStringLiteral("the-proxy-token"),
                                   smart};
        const Json config = engineConfig(tunnel, {quint16(socks4), 1080, 1053}, 1085);

        QCOMPARE(inboundPorts(config), inbounds);
        for (const Json &inbound : config["inbounds"])
            QCOMPARE(text(inbound["listen"]), "127.0.0.1");
        const Json &out = config["outbounds"][0]; // what no rule names goes there
        QCOMPARE(text(out["tag"]), "region");
        QCOMPARE(text(out["protocol"]), "socks");
        const Json &server = out["settings"]["servers"][0];
        QCOMPARE(text(server["address"]), region->host);
        QCOMPARE(text(server["port"]), QString::number(region->port));
        QCOMPARE(text(server["users"]),
                 text(Json::array({Json{{"user", "trial:u-7"}, {"pass", "the-proxy-token"}}})));
        const Json &stream = out["streamSettings"];
        QCOMPARE(text(stream["network"]), "ws");
        QCOMPARE(text(stream["wsSettings"]["path"]), path);
        QCOMPARE(text(stream.value("security", Json("none"))), security);
        if (security == QLatin1String("tls")) {
            QCOMPARE(text(stream["tlsSettings"]["serverName"]), region->host);
            QCOMPARE(text(stream["tlsSettings"]["allowInsecure"]), "false");
        }
        // Smart routing sends private destinations and this machine's names past the region; global sends
        // all to it. Names are never resolved here.
        const Json &rules = config["routing"]["rules"];
        QCOMPARE(text(config["routing"]["domainStrategy"]), "AsIs");
        QCOMPARE(int(rules.size()), smart ? 4 : 2);
        QCOMPARE(tagged(config["outbounds"], "direct") != nullptr, smart);
        if (smart) {
            QVERIFY(rules[2]["ip"].dump().find("192.168.0.0/16") != std::string::npos);
            QCOMPARE(text(rules[3]["domain"][0]), "domain:localhost");
        }
        // The SOCKS inbounds' bytes are counted, and their statistics reached before any other rule (its
        // loopback address would otherwise go direct).
        QCOMPARE(text(rules[0]["outboundTag"]), "api");
        QCOMPARE(text(config["api"]["services"][0]), "StatsService");
        QCOMPARE(text(config["policy"]["system"]["statsInboundUplink"]), "true");
        QCOMPARE(text(config["policy"]["system"]["statsInboundDownlink"]), "true");
        // The resolver asks through the region.
        QCOMPARE(text(tagged(config["outbounds"], "dns-out")->at("proxySettings")["tag"]), "region");
        QCOMPARE(text(config["dns"]["servers"][0]), QString::fromLatin1(tunnelResolver));
        QCOMPARE(text(config["log"]["access"]), "none");
        QCOMPARE(engineVerdict(config), QString());
    }

    void resolverAloneHoldsNoSocksPortAndAsksTheSystem() {
        const Json config = engineConfig(std::nullopt, {1081, 1080, 1053});
        QCOMPARE(inboundPorts(config), QStringList{"dns-in:1053"});
        QCOMPARE(int(config["outbounds"].size()), 1);
        QVERIFY(!config["outbounds"][0].contains("proxySettings"));
        QCOMPARE(text(config["dns"]["servers"][0]), "localhost");
        QCOMPARE(engineVerdict(config), QString());
    }
};

OSTREL_TEST_MAIN(EngineConfigTest)
#include "tst_engine_config.moc"
