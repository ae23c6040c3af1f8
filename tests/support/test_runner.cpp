// The main function of a room's test program: runs the test that its first argument names.

#include "support/test_main.h"

#include <QFileInfo>
#include <QtQml/qqmlextensionplugin.h>
#include <cstdio>
#include <map>
#include <string>

// Every test may load the client's QML module.
Q_IMPORT_QML_PLUGIN(OstrelPlugin)

namespace ostrel::test {

namespace {

std::map<std::string, TestRun> &tests() {
    static std::map<std::string, TestRun> byName;
    return byName;
}

QString &runningTest() {
    static QString name;
    return name;
}

} // namespace

bool addTest(const char *sourceFile, TestRun run) {
    const QString name = QFileInfo(QString::fromLocal8Bit(sourceFile)).completeBaseName();
    tests()[name.mid(name.startsWith(QLatin1String("tst_")) ? 4 : 0).toStdString()] = run;
    return true;
}

QStringList runningTestCommand() {
    return {QCoreApplication::applicationFilePath(), runningTest()};
}

} // namespace ostrel::test

int main(int argc, char *argv[]) {
    using ostrel::test::tests;
    const auto test = argc > 1 ? tests().find(argv[1]) : tests().end();
    if (test == tests().end()) {
        std::fprintf(stderr, "usage: %s <test> [QTest arguments]; the tests here:\n", argv[0]);
        for (const auto &[name, run] : tests())
            std::fprintf(stderr, "  %s\n", name.c_str());
        return 2;
    }
    ostrel::test::runningTest() = QString::fromStdString(test->first);
    // QTest reads the arguments after the test's name, as if the program were the test's own.
    argv[1] = argv[0];
    --argc;
    ++argv;
    ostrel::test::isolateUserFolders();
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Ostrel"));
    QCoreApplication::setApplicationName(QStringLiteral("Ostrel"));
    return test->second(argc, argv);
}
