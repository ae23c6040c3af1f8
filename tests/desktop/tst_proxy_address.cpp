// The proxy address for other programs: the texts for a table of ports, what the clipboard holds after a
// copy from the main screen (the port in force), and the short notice that confirms it.

#include "app/app.h"
#include "desktop/proxy_address.h"
#include "screens/connect/main_screen.h"
#include "support/app_fixture.h"
#include "support/test_main.h"

#include <QClipboard>

using namespace ostrel;
using namespace ostrel::test;
using namespace std::chrono_literals;

class ProxyAddressTest : public QObject {
    Q_OBJECT

private slots:
    void texts_data() {
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("address");
        QTest::newRow("default") << 1080 << "socks5h://127.0.0.1:1080";
        QTest::newRow("lowest") << 1 << "socks5h://127.0.0.1:1";
        QTest::newRow("highest") << 65535 << "socks5h://127.0.0.1:65535";
    }
    void texts() {
        QFETCH(int, port);
        QFETCH(QString, address);
        QCOMPARE(proxyText(ProxyText::Address, port), address);
        QCOMPARE(proxyText(ProxyText::ShellLine, port),
                 QStringLiteral("export all_proxy=%1 ALL_PROXY=%1").arg(address));
    }

    void theMainScreenCopiesThePortInForceAndSaysSo() {
        AppFixture app;
        app.signIn(AppFixture::account());
        App().appSettings->setSOCKS5Port(1095);
        auto screen = app.showScreen<MainScreenState>(QStringLiteral("/main"));
        QCOMPARE(screen->copyNotice(), QString());

        screen->copyProxyAddress();
        QCOMPARE(QGuiApplication::clipboard()->text(), "socks5h://127.0.0.1:1095");
        QCOMPARE(screen->copyNotice(), "Proxy address copied");
        app.advance(1500ms);
        screen->copyProxyShellLine(); // a second copy shows its notice for its full time
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 "export all_proxy=socks5h://127.0.0.1:1095 ALL_PROXY=socks5h://127.0.0.1:1095");
        QCOMPARE(screen->copyNotice(), "Shell command copied");
        app.advance(1500ms);
        QCOMPARE(screen->copyNotice(), "Shell command copied");
        app.advance(500ms);
        QCOMPARE(screen->copyNotice(), QString());
    }
};

OSTREL_TEST_MAIN(ProxyAddressTest)
#include "tst_proxy_address.moc"
