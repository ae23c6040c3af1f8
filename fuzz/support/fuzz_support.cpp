/*
 * A broken rule aborts the process; the quiet application drops every Qt message.
 */
#include "fuzz_support.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>

namespace ostrel::fuzz {

void expect(bool holds, const char *rule) {
    if (holds) return;
    std::fprintf(stderr, "Broken rule: %s\n", rule);
    std::abort();
}

void startQuietApplication() {
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    // Static, so argc and argv outlive the application that refers to them, and later calls build
    // no second one.
    static int argc = 1;
    static char name[] = "ostrel-fuzz";
    static char *argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
}

} // namespace ostrel::fuzz
