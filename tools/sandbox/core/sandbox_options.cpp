/*
 * Turns the sandbox's command line into SandboxOptions, or into a text to show instead.
 * parseSandboxOptions registers every option with a QCommandLineParser and then checks each value
 * in turn. At the first bad value it returns no options and an error text; --help also returns no
 * options, with the help text in the error field. Ports go through portFrom and on/off switches
 * through switchFrom, and both answer nullopt for text they do not accept. The returned options
 * carry a clock that reads the real time.
 */
#include "core/sandbox_options.h"

#include <QCommandLineParser>
#include <QDateTime>
#include <QStandardPaths>

namespace ostrel::sandbox {

namespace {

// Accepts only a whole number up to 65535. For example "8787" gives 8787, while "70000", "-1" or
// "abc" give none.
std::optional<quint16> portFrom(const QString &text) {
    bool ok = false;
    const uint port = text.toUInt(&ok);
    if (!ok || port > 65535) return std::nullopt;
    return static_cast<quint16>(port);
}

// Matches exact lower-case "on" or "off" only, so "ON" or "yes" give none, which the caller
// reports as an error.
std::optional<bool> switchFrom(const QString &text) {
    if (text == QLatin1String("on")) return true;
    if (text == QLatin1String("off")) return false;
    return std::nullopt;
}

} // namespace

// The folder used when --data is absent: an "ostrel-sandbox" folder under the user's generic
// writable data location.
QString defaultDataDir() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/ostrel-sandbox");
}

ParsedOptions parseSandboxOptions(const QStringList &arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Local stand-in for the Ostrel remote service and background service."));
    parser.addHelpOption();
    const QCommandLineOption apiPort({QStringLiteral("api-port")},
                                     QStringLiteral("Port of the remote service on 127.0.0.1 (8787)."),
                                     QStringLiteral("port"), QStringLiteral("8787"));
    const QCommandLineOption servicePort(
        {QStringLiteral("service-port")},
        QStringLiteral("Port of the background service on 127.0.0.1 (33337)."), QStringLiteral("port"),
        QStringLiteral("33337"));
    const QCommandLineOption data({QStringLiteral("data")}, QStringLiteral("Data folder (the SQLite file)."),
                                  QStringLiteral("dir"), defaultDataDir());
    const QCommandLineOption only({QStringLiteral("only")},
                                  QStringLiteral("Run only one half: api or service."),
                                  QStringLiteral("half"));
    const QCommandLineOption dnsCrypt(
        {QStringLiteral("dnscrypt")},
        QStringLiteral(
            "DNSCrypt state: running, stopped (a reinstall starts it) or broken (a reinstall fails)."),
        QStringLiteral("state"), QStringLiteral("running"));
    const QCommandLineOption ad({QStringLiteral("ad")}, QStringLiteral("Start-up advertisement: on or off."),
                                QStringLiteral("on|off"));
    const QCommandLineOption update({QStringLiteral("update")}, QStringLiteral("Update offer: on or off."),
                                    QStringLiteral("on|off"));
    parser.addOptions({apiPort, servicePort, data, only, dnsCrypt, ad, update});
    // A parse failure and --help both end with no options, and the caller can tell them apart only
    // by the returned text.
    if (!parser.parse(arguments)) return {std::nullopt, parser.errorText()};
    if (parser.isSet(QStringLiteral("help"))) return {std::nullopt, parser.helpText()};

    SandboxOptions options;
    const auto api = portFrom(parser.value(apiPort));
    const auto service = portFrom(parser.value(servicePort));
    // Both port options have defaults, so this check fails only on a value given by hand. Port 0
    // passes.
    if (!api || !service) return {std::nullopt, QStringLiteral("A port is a number from 0 to 65535.")};
    options.apiPort = *api;
    options.servicePort = *service;
    options.dataDir = parser.value(data);

    // With no --only, both halves keep their default of running. An unknown half is an error
    // rather than being ignored.
    const QString half = parser.value(only);
    if (half == QLatin1String("api"))
        options.runBackgroundService = false;
    else if (half == QLatin1String("service"))
        options.runRemoteService = false;
    else if (!half.isEmpty())
        return {std::nullopt, QStringLiteral("--only takes api or service.")};

    // "running" is already the default state, so it only has to be accepted; any other word is an
    // error.
    const QString dns = parser.value(dnsCrypt);
    if (dns == QLatin1String("stopped"))
        options.dnsCrypt = DnsCryptState::Stopped;
    else if (dns == QLatin1String("broken"))
        options.dnsCrypt = DnsCryptState::Broken;
    else if (dns != QLatin1String("running"))
        return {std::nullopt, QStringLiteral("--dnscrypt takes running, stopped or broken.")};

    // The assignment inside the test stores the parsed switch, and a nullopt makes the test fail.
    // When the option is absent the field stays unset.
    if (parser.isSet(ad) && !(options.advertisement = switchFrom(parser.value(ad))))
        return {std::nullopt, QStringLiteral("--ad takes on or off.")};
    if (parser.isSet(update) && !(options.updateOffer = switchFrom(parser.value(update))))
        return {std::nullopt, QStringLiteral("--update takes on or off.")};
    // Reads the wall clock on each call; a caller that needs to control time replaces this after
    // parsing.
    options.nowMs = [] { return QDateTime::currentMSecsSinceEpoch(); };
    return {options, {}};
}

} // namespace ostrel::sandbox
