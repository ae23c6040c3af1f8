/*
 * Builds the client's settings from fixed values, lets environment variables replace them, and
 * caches the result for the rest of the process. configurationFromEnvironment starts from
 * builtInConfiguration and applies one override per field. The API host list is replaced only as a
 * whole, and only after its entry count and any empty entries are checked. configuration() runs
 * this on its first call only, so later changes to the environment have no effect.
 */
#include "app/configuration.h"

#include "platform/logging.h"
#include "platform/platform.h"

#include <QStandardPaths>
#include <QtGlobal>

namespace ostrel {

namespace {

constexpr qsizetype apiHostCount = 5;

// An unset variable and one holding only whitespace both leave the built-in value; any other text
// replaces it trimmed but unchecked.
void override(QString &value, const char *variable) {
    const QString given = qEnvironmentVariable(variable).trimmed();
    if (!given.isEmpty()) value = given;
}

// The API list always has the shape of five hosts; any other count is a mistake in the override.
void overrideApiHosts(QStringList &hosts) {
    const QString given = qEnvironmentVariable("OSTREL_API_HOSTS").trimmed();
    if (given.isEmpty()) return;
    // Splitting keeps empty pieces, so "a,,b,c,d" gives five entries, one of them empty, and the
    // check below refuses it.
    QStringList entries = given.split(QLatin1Char(','));
    for (QString &entry : entries)
        entry = entry.trimmed();
    // Either failure keeps all five built-in hosts: for example four entries, or five hosts
    // followed by a trailing comma, which yields a sixth, empty entry.
    if (entries.size() != apiHostCount || entries.contains(QString())) {
        qCWarning(lcApp).noquote() << "OSTREL_API_HOSTS needs five host[:port] entries separated by commas;"
                                   << "keeping the built-in hosts";
        return;
    }
    hosts = entries;
}

} // namespace

Configuration builtInConfiguration() {
    Configuration built;
    built.apiHosts = {QStringLiteral("api1.ostrel.app"), QStringLiteral("api2.ostrel.app"),
                      QStringLiteral("api3.ostrel.app"), QStringLiteral("api4.ostrel.app"),
                      QStringLiteral("api5.ostrel.app")};
    built.crashEndpoints = {
        QStringLiteral("https://7d1f0c2a9b3e4f5a8c6d2e1b0a9f8e7d@reports.ostrel.app/2"),
        QStringLiteral("https://3a9e8d7c6b5a4f3e2d1c0b9a8f7e6d5c@reports.ostrel.app/3"),
        QStringLiteral("https://c4b3a2f1e0d9c8b7a6f5e4d3c2b1a0f9@reports.ostrel.app/4"),
    };
    built.serviceUrl = QStringLiteral("http://127.0.0.1:33337");
    // Every platform other than Linux takes the fixed /Library paths below.
    if (platform() == Platform::Linux) {
        // The service's own runtime folder: private to the user, gone at log-out.
        built.servicePortFile = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) +
                                QStringLiteral("/ostrel/running_port");
        built.serviceInstaller = QStringLiteral(OSTREL_SERVICE_PROGRAM);
    } else {
        built.servicePortFile = QStringLiteral("/Library/Ostrel/running_port");
        built.serviceInstaller = QStringLiteral("/Library/Ostrel/ostrel-service");
    }
    built.serviceEngine = QStringLiteral("/usr/bin/v2ray");
    built.supportUrl = QStringLiteral("https://ostrel.app/support/");
    built.webSite = QStringLiteral("https://ostrel.app");
    built.kbSite = QStringLiteral("my.ostrel.app");
    built.chatLicense = QStringLiteral("13579246");
    return built;
}

Configuration configurationFromEnvironment() {
    // The crash endpoints are left as built here.
    Configuration configured = builtInConfiguration();
    overrideApiHosts(configured.apiHosts);
    override(configured.serviceUrl, "OSTREL_SERVICE_URL");
    override(configured.servicePortFile, "OSTREL_SERVICE_PORT_FILE");
    override(configured.serviceInstaller, "OSTREL_SERVICE_INSTALLER");
    override(configured.serviceEngine, "OSTREL_SERVICE_ENGINE");
    override(configured.supportUrl, "OSTREL_SUPPORT_URL");
    override(configured.webSite, "OSTREL_WEB_SITE");
    override(configured.kbSite, "OSTREL_KB_SITE");
    override(configured.chatLicense, "OSTREL_CHAT_LICENSE");
    return configured;
}

const Configuration &configuration() {
    // A function-local static: it is built once on the first call (thread-safe under C++11), and
    // the same object is returned afterwards.
    static const Configuration configured = configurationFromEnvironment();
    return configured;
}

} // namespace ostrel
