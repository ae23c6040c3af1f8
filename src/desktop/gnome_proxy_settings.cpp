#include "desktop/gnome_proxy_settings.h"

#include "platform/logging.h"

#include <QProcess>

namespace ostrel {

namespace {

using Json = nlohmann::ordered_json;

const QString gsettingsTool = QStringLiteral("gsettings");
// The tool answers in a few milliseconds; a desktop's settings service that hangs must not hang the window
// for long.
constexpr int toolTimeoutMs = 3000;

// Each key as "schema key", in the order they are written: the mode last, so that a program reading the
// settings midway never sees a manual mode without its proxy.
const QStringList gnomeKeys = {
    QStringLiteral("org.gnome.system.proxy ignore-hosts"),
    QStringLiteral("org.gnome.system.proxy use-same-proxy"),
    QStringLiteral("org.gnome.system.proxy.http host"),
    QStringLiteral("org.gnome.system.proxy.https host"),
    QStringLiteral("org.gnome.system.proxy.ftp host"),
    QStringLiteral("org.gnome.system.proxy.socks host"),
    QStringLiteral("org.gnome.system.proxy.socks port"),
    QStringLiteral("org.gnome.system.proxy mode"),
};

// The tool's standard output, trimmed; none when it did not run to a good end.
std::optional<QString> runGsettings(QStringList arguments) {
    QProcess process;
    process.start(gsettingsTool, arguments);
    if (!process.waitForFinished(toolTimeoutMs)) {
        process.kill();
        process.waitForFinished();
        return std::nullopt;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qCWarning(lcDesktop).noquote()
            << gsettingsTool << arguments.join(u' ')
            << "failed:" << QString::fromUtf8(process.readAllStandardError()).trimmed();
        return std::nullopt;
    }
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

QString gvariantText(const QString &text) {
    return u'\'' + text + u'\'';
}

} // namespace

bool GnomeProxySettings::isPresent() const {
    return runGsettings({QStringLiteral("list-keys"), QStringLiteral("org.gnome.system.proxy.socks")})
        .has_value();
}

std::optional<Json> GnomeProxySettings::read() const {
    Json values = Json::object();
    for (const QString &key : gnomeKeys) {
        const std::optional<QString> value =
            runGsettings(QStringList{QStringLiteral("get")} + key.split(u' '));
        if (!value) return std::nullopt;
        values[key.toStdString()] = value->toStdString();
    }
    return values;
}

Json GnomeProxySettings::pointedAt(quint16 port) const {
    QStringList exceptions;
    for (const QString &exception : proxyExceptions())
        exceptions << gvariantText(exception);
    const std::string none = gvariantText({}).toStdString();
    Json values = Json::object();
    values["org.gnome.system.proxy ignore-hosts"] =
        (u'[' + exceptions.join(QStringLiteral(", ")) + u']').toStdString();
    values["org.gnome.system.proxy use-same-proxy"] = "false";
    // Another proxy left in place would take the traffic of its kind past the tunnel.
    values["org.gnome.system.proxy.http host"] = none;
    values["org.gnome.system.proxy.https host"] = none;
    values["org.gnome.system.proxy.ftp host"] = none;
    values["org.gnome.system.proxy.socks host"] = gvariantText(QStringLiteral("127.0.0.1")).toStdString();
    values["org.gnome.system.proxy.socks port"] = std::to_string(port);
    values["org.gnome.system.proxy mode"] = gvariantText(QStringLiteral("manual")).toStdString();
    return values;
}

bool GnomeProxySettings::write(const Json &values) {
    bool written = true;
    for (const QString &key : gnomeKeys) {
        const auto value = values.find(key.toStdString());
        if (value == values.end() || !value->is_string()) continue;
        QStringList arguments = QStringList{QStringLiteral("set")} + key.split(u' ');
        arguments << QString::fromStdString(value->get<std::string>());
        written = runGsettings(arguments).has_value() && written;
    }
    return written;
}

} // namespace ostrel
