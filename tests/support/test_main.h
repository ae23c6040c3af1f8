#pragma once
// Every test runs with its own empty configuration and data folders, so nothing a test
// stores can reach the developer's real preferences or leak into another test. Like the client, a test
// runs on a widget application (the tray needs one, and `qApp` names one wherever the widgets are linked).

#include <QApplication>
#include <QtTest>

namespace ostrel::test {
void isolateUserFolders();
}

#define OSTREL_TEST_MAIN(TestObject)                                                                         \
    int main(int argc, char *argv[]) {                                                                       \
        ostrel::test::isolateUserFolders();                                                                  \
        QApplication app(argc, argv);                                                                        \
        QCoreApplication::setOrganizationName(QStringLiteral("Ostrel"));                                     \
        QCoreApplication::setApplicationName(QStringLiteral("Ostrel"));                                      \
        TestObject tc;                                                                                       \
        QTEST_SET_MAIN_SOURCE_PATH                                                                           \
        return QTest::qExec(&tc, argc, argv);                                                                \
    }
