#pragma once
// Every test runs with its own empty configuration and data folders, so nothing a test
// stores can reach the developer's real preferences or leak into another test.

#include <QGuiApplication>
#include <QtTest>

namespace ostrel::test {
void isolateUserFolders();
}

#define OSTREL_TEST_MAIN(TestObject)                                                                         \
    int main(int argc, char *argv[]) {                                                                       \
        ostrel::test::isolateUserFolders();                                                                  \
        QGuiApplication app(argc, argv);                                                                     \
        QCoreApplication::setOrganizationName(QStringLiteral("Ostrel"));                                     \
        QCoreApplication::setApplicationName(QStringLiteral("Ostrel"));                                      \
        TestObject tc;                                                                                       \
        QTEST_SET_MAIN_SOURCE_PATH                                                                           \
        return QTest::qExec(&tc, argc, argv);                                                                \
    }
