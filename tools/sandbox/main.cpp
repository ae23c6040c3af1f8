// ostrel-sandbox: the local remote service and background service, so the client runs on one machine.

#include "core/sandbox.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("ostrel-sandbox"));

    const auto parsed = ostrel::sandbox::parseSandboxOptions(QCoreApplication::arguments());
    if (!parsed.options) {
        // An error text starting with "Usage" is the help output, printed to stdout with status 0.
        // Other option errors go to stderr with status 2, and a failed start returns 1.
        const bool help = parsed.error.startsWith(QLatin1String("Usage"));
        std::fprintf(help ? stdout : stderr, "%s\n", qPrintable(parsed.error));
        return help ? 0 : 2;
    }
    ostrel::sandbox::Sandbox sandbox(*parsed.options);
    if (!sandbox.start()) {
        std::fprintf(stderr, "ostrel-sandbox: %s\n", qPrintable(sandbox.errorText()));
        return 1;
    }
    // Each group of lines is printed only when its port is nonzero.
    if (sandbox.apiPort()) {
        std::printf("Remote service:     http://127.0.0.1:%u  (data in %s)\n", sandbox.apiPort(),
                    qPrintable(sandbox.databasePath()));
        std::printf("E-mail codes:       http://127.0.0.1:%u/sandbox/codes and on this console\n",
                    sandbox.apiPort());
        std::printf("Admin page:         http://127.0.0.1:%u/sandbox/\n", sandbox.apiPort());
        std::printf("Regions' TLS:       %s (an engine trusts it with SSL_CERT_FILE)\n",
                    qPrintable(sandbox.regionCertificateFile()));
    }
    if (sandbox.servicePort())
        std::printf("Background service: http://127.0.0.1:%u\n", sandbox.servicePort());
    // stdout is flushed before the event loop starts, so the addresses appear even when stdout is
    // a fully buffered pipe.
    std::fflush(stdout);
    return QCoreApplication::exec();
}
