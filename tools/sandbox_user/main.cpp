// ostrel-sandbox-user: leaves a new account of the local sandbox signed in for the client of this user
// folder, with the region named by its argument (default us-free) chosen, then ends. The client started
// afterwards with the same XDG folders and keychain starts signed in. Exit status: 0 done, else the step
// that failed (sandbox_sign_up.h).

#include "app/app.h"
#include "sandbox_sign_up.h"

#include <QGuiApplication>
#include <QtQml/qqmlextensionplugin.h>
#include <cstdio>

Q_IMPORT_QML_PLUGIN(OstrelPlugin)

namespace {

QCoro::Task<> signUp(QString idname) {
    int status = 1;
    try {
        status = co_await ostrel::tools::signUpAndSelect(idname);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s\n", error.what());
    }
    if (status != 0) std::fprintf(stderr, "ostrel-sandbox-user: not signed in (%d)\n", status);
    QCoreApplication::exit(status);
}

} // namespace

int main(int argc, char *argv[]) {
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Ostrel"));
    QCoreApplication::setApplicationName(QStringLiteral("Ostrel"));
    int status = 1;
    {
        QCoro::Task<> done = signUp(QCoreApplication::arguments().value(1, QStringLiteral("us-free")));
        status = QGuiApplication::exec();
    }
    ostrel::endApp();
    return status;
}
