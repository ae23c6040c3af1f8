// The client signed in on the main screen, with the region list opened once, for scripts/bench: signs up
// a new account at the sandbox (OSTREL_API_HOSTS), shows the root view as the client does (its crash
// reports going where the client's go), opens and closes the region list, then prints "<resident kB>
// <peak kB>". With a number of seconds as its argument it then rests that long on the main screen and
// prints "<% of one core> <resident memory growth kB>".

#include "app/app.h"
#include "app/configuration.h"
#include "app/navigator.h"
#include "app/root_view.h"
#include "i18n/language_switcher.h"
#include "platform/sentry_crash_reporter.h"
#include "sandbox_sign_up.h"

#include <QCoroTimer>
#include <QDateTime>
#include <QFile>
#include <QGuiApplication>
#include <QtQml/qqmlextensionplugin.h>
#include <chrono>
#include <cstdio>
#include <unistd.h>

Q_IMPORT_QML_PLUGIN(OstrelPlugin)

using namespace std::chrono_literals;

namespace {

// Time for a route's page to be built and its first load answered by the sandbox.
constexpr auto settle = 2s;

struct Memory {
    qint64 residentKb = 0;
    qint64 peakKb = 0;
};

Memory memory() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return {};
    Memory memory;
    for (const QByteArray &line : status.readAll().split('\n')) {
        const qint64 kb = line.mid(line.indexOf(':') + 1).trimmed().split(' ').value(0).toLongLong();
        if (line.startsWith("VmRSS:")) memory.residentKb = kb;
        if (line.startsWith("VmHWM:")) memory.peakKb = kb;
    }
    return memory;
}

// The processor time this process has used (user and system, fields 14 and 15 of /proc/self/stat,
// counted after the command name, which may hold spaces).
double cpuSeconds() {
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly)) return 0;
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    return (fields.value(14 - 3).toDouble() + fields.value(15 - 3).toDouble()) / double(sysconf(_SC_CLK_TCK));
}

QCoro::Task<> printRestingCost(std::chrono::seconds rest) {
    const Memory before = memory();
    const double cpuBefore = cpuSeconds();
    co_await QCoro::sleepFor(rest);
    const double percent = 100 * (cpuSeconds() - cpuBefore) / double(rest.count());
    std::printf("%.3f %lld\n", percent, static_cast<long long>(memory().residentKb - before.residentKb));
}

QCoro::Task<int> run(ostrel::RootView &rootView, std::chrono::seconds rest) {
    co_await ostrel::App().initialize();
    ostrel::LanguageSwitcher::instance().start();
    const QString email = QStringLiteral("bench%1@example.org").arg(QDateTime::currentMSecsSinceEpoch());
    const QString password = QStringLiteral("bench-password-1");
    if (!co_await ostrel::App().sendRegistrationCode(email)) co_return 2;
    if (!co_await ostrel::App().register2(email, password, co_await ostrel::tools::registrationCode(email)))
        co_return 3;
    if (!rootView.load()) co_return 4;
    ostrel::startCrashReportDelivery();
    co_await QCoro::sleepFor(settle);
    if (ostrel::navigator().currentRouteName() != QLatin1String("/main")) co_return 5;
    ostrel::navigator().push(QStringLiteral("/nodes"));
    co_await QCoro::sleepFor(settle);
    ostrel::navigator().pop();
    co_await QCoro::sleepFor(settle);
    const Memory shown = memory();
    std::printf("%lld %lld\n", static_cast<long long>(shown.residentKb),
                static_cast<long long>(shown.peakKb));
    std::fflush(stdout);
    if (rest.count() > 0) co_await printRestingCost(rest);
    co_return 0;
}

QCoro::Task<> measure(ostrel::RootView &rootView, std::chrono::seconds rest) {
    try {
        QCoreApplication::exit(co_await run(rootView, rest));
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s\n", error.what());
        QCoreApplication::exit(1);
    }
}

} // namespace

int main(int argc, char *argv[]) {
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Ostrel"));
    QCoreApplication::setApplicationName(QStringLiteral("Ostrel"));
    int status = 1;
    ostrel::startCrashReporter(ostrel::chooseCrashEndpoint(ostrel::configuration().crashEndpoints));
    {
        ostrel::RootView rootView;
        const std::chrono::seconds rest(QCoreApplication::arguments().value(1).toLongLong());
        QCoro::Task<> task = measure(rootView, rest);
        status = QGuiApplication::exec();
    }
    ostrel::endApp();
    ostrel::stopCrashReportDelivery();
    return status;
}
