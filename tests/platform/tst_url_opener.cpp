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

    // A mail link from the service or a push keeps its recipient and subject: no hidden copies, no text
    // written for the user, no attached files.
    void mailAddressesKeepRecipientAndSubjectOnly_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("reduced");
        QTest::newRow("plain") << "mailto:help@example.com"
                               << "mailto:help@example.com";
        QTest::newRow("subject kept") << "mailto:help@example.com?subject=Order%2042%20%26%20more"
                                      << "mailto:help@example.com?subject=Order 42 %26 more";
        QTest::newRow("the rest dropped")
            << "MAILTO:help@example.com,boss@example.com?cc=spy@example.com&bcc=spy@example.com"
               "&body=I%20agree&attach=/home/ann/.ssh/id_rsa&subject=Hi"
            << "mailto:help@example.com?subject=Hi";
    }
    void mailAddressesKeepRecipientAndSubjectOnly() {
        QFETCH(QString, address);
        QFETCH(QString, reduced);
        QCOMPARE(reducedMailAddress(QUrl(address)).toString(), reduced);
    }

    void encryptedOrLocalAddresses_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("https") << "https://pay.example.com/order/1" << true;
        QTest::newRow("http") << "http://pay.example.com/order/1" << false;
        QTest::newRow("http on this computer") << "http://127.0.0.1:8080/pay" << true;
        QTest::newRow("http on localhost") << "http://localhost/pay" << true;
        QTest::newRow("http on all addresses") << "http://0.0.0.0:8080/pay" << false;
        QTest::newRow("other scheme") << "ftp://127.0.0.1/pay" << false;
        QTest::newRow("https without host") << "https:///pay" << false;
    }
    void encryptedOrLocalAddresses() {
        QFETCH(QString, address);
        QFETCH(bool, accepted);
        QCOMPARE(isEncryptedOrLocal(QUrl(address)), accepted);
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
