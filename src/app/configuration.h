#pragma once
// The build-time settings of the client. Each can be overridden from the environment for development and
// tests; the override is read once, when the configuration is first used.
//
//     const QStringList hosts = configuration().apiHosts;

#include "platform/sentry_crash_reporter.h"

#include <QString>
#include <QStringList>

namespace ostrel {

struct Configuration {
    // The remote API's five service hosts, each "host" or "host:port" (OSTREL_API_HOSTS: five entries
    // separated by commas).
    QStringList apiHosts;
    // The crash-reporter collectors per kind of build. OSTREL_CRASH_ENDPOINT replaces all three; that
    // override is applied where the endpoint is chosen (chooseCrashEndpoint).
    CrashEndpoints crashEndpoints;
    // The background service's loopback address before its running-port file is read (OSTREL_SERVICE_URL).
    QString serviceUrl;
    // The file in which the background service writes its port (OSTREL_SERVICE_PORT_FILE): on Linux in the
    // user's runtime folder.
    QString servicePortFile;
    // The installer of the background service; on Linux the installed service program itself
    // (OSTREL_SERVICE_INSTALLER).
    QString serviceInstaller;
    // The proxy engine the Linux background service runs (OSTREL_SERVICE_ENGINE).
    QString serviceEngine;
    // The support page opened in the browser (OSTREL_SUPPORT_URL).
    QString supportUrl;
    // The service's web site carrying the terms and privacy pages (OSTREL_WEB_SITE).
    QString webSite;
    // The host of the knowledge-base site carrying the legal pages of the account screen (OSTREL_KB_SITE).
    QString kbSite;
    // The support-chat account number, eight decimal digits (OSTREL_CHAT_LICENSE).
    QString chatLicense;
};

// The values the client is built with, without any override.
Configuration builtInConfiguration();
// The built-in values with the environment's overrides applied; an unusable override is logged and ignored.
Configuration configurationFromEnvironment();
// The process-wide configuration, read from the environment at first use.
const Configuration &configuration();

} // namespace ostrel
