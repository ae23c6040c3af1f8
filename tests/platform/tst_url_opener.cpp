#include "platform/url_opener.h"
#include "support/recording_url_opener.h"
#include "support/test_main.h"

using namespace ostrel;

class TestUrlOpener : public QObject {
    Q_OBJECT

private slots:
    void opensOnlyWebAndMailAddresses_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("openable");
        QTest::newRow("https") << "https://support.example.com/page?x=1" << true;
        QTest::newRow("http, upper-case scheme") << "HTTP://example.com" << true;
        QTest::newRow("mail") << "mailto:help@example.com" << true;
        QTest::newRow("web address without host") << "https:///path" << false;
        QTest::newRow("local file") << "file:///usr/bin/xterm" << false;
        QTest::newRow("other scheme") << "ssh://example.com" << false;
        QTest::newRow("relative") << "/only/a/path" << false;
        QTest::newRow("empty") << "" << false;
    }

    void opensOnlyWebAndMailAddresses() {
        QFETCH(QString, address);
        QFETCH(bool, openable);
        QCOMPARE(SystemUrlOpener().canOpen(QUrl(address)), openable);
    }

    void aRefusedAddressIsNeverHandedOn() {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Cannot open address file:"));
        QVERIFY(!SystemUrlOpener().open(QUrl("file:///usr/bin/xterm")));
    }

    void aTestOpenerReplacesTheSystemOne() {
        {
            test::RecordingUrlOpener recorder;
            QVERIFY(urlOpener().open(QUrl("https://example.com")));
            QCOMPARE(recorder.opened, QList<QUrl>({QUrl("https://example.com")}));
        }
        QVERIFY(dynamic_cast<SystemUrlOpener *>(&urlOpener()));
    }
};

OSTREL_TEST_MAIN(TestUrlOpener)
#include "tst_url_opener.moc"
