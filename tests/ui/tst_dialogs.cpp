// The shared dialogs through a recording host: what each shows, what its buttons do, and the
// one-at-a-time rule of the update dialog.

#include "support/recording_dialog_host.h"
#include "support/task_probe.h"
#include "support/test_main.h"
#include "ui/dialogs.h"

using namespace ostrel;
using ostrel::test::RecordingDialogHost;
using ostrel::test::TaskProbe;

namespace {

class RecordingUpdateActions : public UpdateOfferActions {
public:
    QStringList calls;
    void remindAboutUpdateLater(int days) override { calls << QString("remind %1").arg(days); }
    void ignoreThisUpdate() override { calls << "ignore"; }
};

} // namespace

class DialogsTest : public QObject {
    Q_OBJECT

    RecordingUpdateActions actions;
    QStringList openedUrls;

private slots:
    void init() {
        actions.calls.clear();
        openedUrls.clear();
        setUpdateOfferActions(&actions);
        setDialogUrlOpener([this](const QString &url) { openedUrls << url; });
    }

    void errorDialogWithoutMessageSaysUnexpectedError() {
        RecordingDialogHost host;
        TaskProbe<void> unexpected(showErrorDialog());
        QCOMPARE(host.top().title, "CommonErrorDialogHeaderTitle");
        QCOMPARE(host.top().text, "CommonErrorDialogUnexpectedErrorText");
        QCOMPARE(host.top().buttons, QStringList{"CommonErrorDialogOKButtonTitle"});
        QVERIFY(!unexpected.isDone());
        QVERIFY(host.press(0));
        QVERIFY(unexpected.waitDone());

        TaskProbe<void> withMessage(showErrorDialog(QString("Failed to send verification code")));
        QCOMPARE(host.top().text, "Failed to send verification code");
        QVERIFY(host.dismiss());
        QVERIFY(withMessage.waitDone());
    }

    void successDialogHasNoTitleAndALiteralOk() {
        RecordingDialogHost host;
        TaskProbe<void> success(showSuccessDialog("Saved"));
        QCOMPARE(host.top().kind, DialogKind::Success);
        QVERIFY(host.top().title.isEmpty());
        QCOMPARE(host.top().buttons, QStringList{"OK"});
        QVERIFY(host.press("OK"));
        QVERIFY(success.waitDone());
    }

    void pushDialogOpensItsLinkOnlyFromTheBrowserButton() {
        RecordingDialogHost host;
        TaskProbe<void> ok(showPushDialog("Maintenance tonight", "https://example.com/news"));
        QCOMPARE(host.top().text, "Maintenance tonight");
        QCOMPARE(host.top().buttons, (QStringList{"PushNotificationDialogOKButtonTitle",
                                                  "PushNotificationDialogOpenInBrowserButtonTitle"}));
        host.press(0);
        QVERIFY(ok.waitDone());
        QVERIFY(openedUrls.isEmpty());

        TaskProbe<void> open(showPushDialog("Maintenance tonight", "https://example.com/news"));
        host.press(1);
        QVERIFY(open.waitDone());
        QCOMPARE(openedUrls, QStringList{"https://example.com/news"});
    }

    void updateButtonsAct_data() {
        QTest::addColumn<int>("choice");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<QStringList>("urls");
        const QStringList none;
        QTest::newRow("remind me later") << 0 << QStringList{"remind 5"} << none;
        QTest::newRow("ignore this update") << 1 << QStringList{"ignore"} << none;
        QTest::newRow("open download url")
            << 2 << QStringList{"remind 1"} << QStringList{"https://dl.example/1.1"};
        QTest::newRow("tap outside") << dialogDismissed << none << none;
    }

    void updateButtonsAct() {
        QFETCH(int, choice);
        RecordingDialogHost host;
        TaskProbe<void> update(showUpdateDialog({"Version 1.1 is out", "https://dl.example/1.1"}));
        QVERIFY(isShowingUpdateDialog());
        QCOMPARE(host.top().text, "Version 1.1 is out");
        QCOMPARE(host.top().buttons.size(), 3);
        QVERIFY(choice == dialogDismissed ? host.dismiss() : host.press(choice));
        QVERIFY(update.waitDone());
        QVERIFY(!isShowingUpdateDialog());
        QTEST(actions.calls, "calls");
        QTEST(openedUrls, "urls");
    }

    void secondUpdateOfferIsDroppedWhileOneIsOpen() {
        RecordingDialogHost host;
        TaskProbe<void> first(showUpdateDialog({"1.1", "https://dl.example/1.1"}));
        TaskProbe<void> second(showUpdateDialog({"1.2", "https://dl.example/1.2"}));
        QVERIFY(second.waitDone());
        QCOMPARE(host.shown().size(), 1);
        QCOMPARE(host.openCount(), 1);

        host.dismiss();
        QVERIFY(first.waitDone());
        TaskProbe<void> third(showUpdateDialog({"1.3", "https://dl.example/1.3"}));
        QCOMPARE(host.shown().size(), 2);
        QCOMPARE(host.top().text, "1.3");
        host.press(1);
        QVERIFY(third.waitDone());
    }

    void choiceDialogIsTrueOnlyForTheFirstButton_data() {
        QTest::addColumn<int>("choice");
        QTest::addColumn<bool>("result");
        QTest::newRow("first") << 0 << true;
        QTest::newRow("second") << 1 << false;
        QTest::newRow("closed") << dialogDismissed << false;
    }

    void choiceDialogIsTrueOnlyForTheFirstButton() {
        QFETCH(int, choice);
        RecordingDialogHost host;
        TaskProbe<bool> install(
            showChoiceDialog("Error", "Install the service?", "Install service", "Continue"));
        QCOMPARE(host.top().title, "Error");
        QCOMPARE(host.top().buttons, (QStringList{"Install service", "Continue"}));
        QVERIFY(choice == dialogDismissed ? host.dismiss() : host.press(choice));
        QVERIFY(install.waitDone());
        QTEST(install.value(), "result");
    }

    void withoutAHostDialogsCountAsDismissed() {
        TaskProbe<bool> choice(showChoiceDialog("t", "x", "a", "b"));
        QVERIFY(choice.waitDone());
        QVERIFY(!choice.value());
    }
};

OSTREL_TEST_MAIN(DialogsTest)
#include "tst_dialogs.moc"
