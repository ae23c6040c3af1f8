// The build-time settings and their overrides from the environment.

#include "app/configuration.h"
#include "support/test_main.h"

#include <QtTest>

using namespace ostrel;

// Each test builds the configuration again from the current environment through
// configurationFromEnvironment.
class TestConfiguration : public QObject {
    Q_OBJECT

private slots:
    // Unsets every override after each test, so builtInValues sees no leftovers whatever order the
    // tests run in.
    void cleanup() {
        for (const char *name : {"OSTREL_API_HOSTS", "OSTREL_SERVICE_URL", "OSTREL_CHAT_LICENSE"})
            qunsetenv(name);
    }

    void builtInValues() {
        const Configuration built = configurationFromEnvironment();
        QCOMPARE(built.apiHosts.size(), 5);
        QCOMPARE(built.serviceUrl, QStringLiteral("http://127.0.0.1:33337"));
        // Only the length of the built-in licence is checked, not its value.
        QCOMPARE(built.chatLicense.size(), 8);
    }

    void overrides() {
        // Spaces around entries are trimmed, and an entry may carry a port.
        qputenv("OSTREL_API_HOSTS", " 127.0.0.1:9001, 127.0.0.1:9002,a.test,b.test ,c.test:8443");
        qputenv("OSTREL_SERVICE_URL", "http://127.0.0.1:40000");
        qputenv("OSTREL_CHAT_LICENSE", "12345678");
        const Configuration configured = configurationFromEnvironment();
        QCOMPARE(configured.apiHosts,
                 QStringList({"127.0.0.1:9001", "127.0.0.1:9002", "a.test", "b.test", "c.test:8443"}));
        QCOMPARE(configured.serviceUrl, QStringLiteral("http://127.0.0.1:40000"));
        QCOMPARE(configured.chatLicense, QStringLiteral("12345678"));
    }

    // The API list always has five hosts: another count, or an empty entry, keeps the built-in ones.
    void apiHostsNeedFiveEntries_data() {
        QTest::addColumn<QByteArray>("hosts");
        QTest::newRow("four") << QByteArray("a.test,b.test,c.test,d.test");
        QTest::newRow("six") << QByteArray("a.test,b.test,c.test,d.test,e.test,f.test");
        QTest::newRow("empty entry") << QByteArray("a.test,,c.test,d.test,e.test");
    }
    void apiHostsNeedFiveEntries() {
        QFETCH(QByteArray, hosts);
        qputenv("OSTREL_API_HOSTS", hosts);
        // ignoreMessage also fails the test if no warning naming the variable is logged, so the
        // rejection must be reported.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("OSTREL_API_HOSTS"));
        // Four or six hosts, or an empty entry among five, fall back to the whole built-in list.
        QCOMPARE(configurationFromEnvironment().apiHosts, builtInConfiguration().apiHosts);
    }
};

OSTREL_TEST_MAIN(TestConfiguration)
#include "tst_configuration.moc"
