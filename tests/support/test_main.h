#pragma once
// Every test runs with its own empty configuration and data folders, so nothing a test
// stores can reach the developer's real preferences or leak into another test.
//
// The tests of a room share one program (tests/<room>/tst_<name>.cpp make <room>_tests), which runs the
// test its first argument names; each source ends with OSTREL_TEST_MAIN(ItsTestClass).
//     build/tests/api_tests loopback_http_client -v2

#include <QGuiApplication>
#include <QtTest>

namespace ostrel::test {
void isolateUserFolders();

using TestRun = int (*)(int argc, char *argv[]);
// Makes `run` the test named after `sourceFile` (tst_<name>.cpp); true, for a static initialiser.
bool addTest(const char *sourceFile, TestRun run);
// The program and argument that run the running test again: {"<room>_tests", "<name>"}.
QStringList runningTestCommand();
} // namespace ostrel::test

#define OSTREL_TEST_MAIN(TestObject)                                                                         \
    namespace {                                                                                              \
    [[maybe_unused]] const bool added##TestObject =                                                          \
        ostrel::test::addTest(__FILE__, [](int argc, char *argv[]) {                                         \
            TestObject tc;                                                                                   \
            QTEST_SET_MAIN_SOURCE_PATH                                                                       \
            return QTest::qExec(&tc, argc, argv);                                                            \
        });                                                                                                  \
    }
