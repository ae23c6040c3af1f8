// The shared dialogs through a recording host: what each shows, what its buttons do, and the
// one-at-a-time rule of the update dialog.

#include "support/recording_dialog_host.h"
#include "support/recording_url_opener.h"
#include "support/task_outcome.h"
#include "support/test_main.h"
#include "ui/dialogs.h"
#include "ui/qml_dialog_host.h"

using namespace ostrel;
using ostrel::test::RecordingDialogHost;
using ostrel::test::startTask;
using ostrel::test::waitUntilFinished;

namespace {

// Records each update action as a string, so that data rows can compare them; both coroutines
// finish without suspending.
class RecordingUpdateActions : public UpdateOfferActions {
public:
    // Holds entries of the form "remind <minutes>" or "ignore" in call order; init empties the
    // list.
    QStringList calls;
    QCoro::Task<> remindAboutUpdateLater(int minutes) override {
        calls << QString("remind %1").arg(minutes);
        co_return;
    }
    QCoro::Task<> ignoreThisUpdate() override {
        calls << "ignore";
        co_return;
    }
};

// Sets only the text and the download URL; every other field keeps its default.
AppUpdateData offer(const QString &text, const QString &url) {
    AppUpdateData data;
    data.dialogText = text;
    data.redirectUrl = url;
    return data;
}

} // namespace

class DialogsTest : public QObject {
    Q_OBJECT

    RecordingUpdateActions actions;

private slots:
    // Runs before each test function and each data row, so calls recorded by one row never reach
    // the next, and the dialogs always find this recorder.
    void init() {
        actions.calls.clear();
        setUpdateOfferActions(&actions);
    }

    void errorDialogWithoutMessageSaysUnexpectedError() {
        RecordingDialogHost host;
        auto unexpected = startTask(showErrorDialog());
        // The expected texts are the message ids themselves.
        QCOMPARE(host.top().title, "CommonErrorDialogHeaderTitle");
        QCOMPARE(host.top().text, "CommonErrorDialogUnexpectedErrorText");
        QCOMPARE(host.top().buttons, QStringList{"CommonErrorDialogOKButtonTitle"});
        // The dialog coroutine is still awaiting a choice, so the task stays unfinished until a
        // button is pressed.
        QVERIFY(!unexpected->finished);
        QVERIFY(host.press(0));
        QVERIFY(waitUntilFinished(unexpected));

        auto withMessage = startTask(showErrorDialog(QString("Failed to send verification code")));
        QCOMPARE(host.top().text, "Failed to send verification code");
        // A dismissal finishes the task just as a press does.
        QVERIFY(host.dismiss());
        QVERIFY(waitUntilFinished(withMessage));
    }

    void successDialogHasNoTitleAndALiteralOk() {
        RecordingDialogHost host;
        auto success = startTask(showSuccessDialog("Saved"));
        QCOMPARE(host.top().kind, DialogKind::Success);
        QVERIFY(host.top().title.isEmpty());
        // The button text is the literal "OK", not a message id.
        QCOMPARE(host.top().buttons, QStringList{"OK"});
        QVERIFY(host.press("OK"));
        QVERIFY(waitUntilFinished(success));
    }

    void pushDialogOpensItsLinkOnlyFromTheBrowserButton() {
        RecordingDialogHost host;
        test::RecordingUrlOpener browser;
        auto ok = startTask(showPushDialog("Maintenance tonight", "https://example.com/news"));
        QCOMPARE(host.top().text, "Maintenance tonight");
        QCOMPARE(host.top().buttons, (QStringList{"PushNotificationDialogOKButtonTitle",
                                                  "PushNotificationDialogOpenInBrowserButtonTitle"}));
        // Only the first button is pressed, so nothing may reach the recording opener.
        host.press(0);
        QVERIFY(waitUntilFinished(ok));
        QVERIFY(browser.opened.isEmpty());

        auto open = startTask(showPushDialog("Maintenance tonight", "https://example.com/news"));
        // The second button opens the dialog's link and nothing else.
        host.press(1);
        QVERIFY(waitUntilFinished(open));
        QCOMPARE(browser.opened, QList<QUrl>{QUrl("https://example.com/news")});
    }

    void updateButtonsAct_data() {
        QTest::addColumn<int>("choice");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<QStringList>("urls");
        const QStringList none;
        // Each row gives the button index, the calls expected on `actions` and the URLs expected
        // to open. Opening the download also asks for a reminder in one minute, and dismissing
        // does nothing.
        QTest::newRow("remind me later") << 0 << QStringList{"remind 5"} << none;
        QTest::newRow("ignore this update") << 1 << QStringList{"ignore"} << none;
        QTest::newRow("open download url")
            << 2 << QStringList{"remind 1"} << QStringList{"https://dl.example/1.1"};
        QTest::newRow("tap outside") << dialogDismissed << none << none;
    }

    void updateButtonsAct() {
        QFETCH(int, choice);
        RecordingDialogHost host;
        test::RecordingUrlOpener browser;
        auto update = startTask(showUpdateDialog(offer("Version 1.1 is out", "https://dl.example/1.1")));
        QVERIFY(isShowingUpdateDialog());
        QCOMPARE(host.top().text, "Version 1.1 is out");
        QCOMPARE(host.top().buttons.size(), 3);
        // The dialogDismissed value selects dismissing over pressing a button.
        QVERIFY(choice == dialogDismissed ? host.dismiss() : host.press(choice));
        QVERIFY(waitUntilFinished(update));
        QVERIFY(!isShowingUpdateDialog());
        QTEST(actions.calls, "calls");
        // The opened URLs become strings to match the column's QStringList type.
        QStringList opened;
        for (const QUrl &url : browser.opened)
            opened << url.toString();
        QTEST(opened, "urls");
    }

    // An offer waiting behind another dialog is not yet shown: a newer offer is not dropped for it.
    void updateOfferCountsOnlyOnceOnScreen() {
        // Uses the real QML host instead of a recorder, to see dialogs queue behind one another.
        QmlDialogHost &host = QmlDialogHost::instance();
        setDialogHost(&host);
        // Clears the host on every exit, including a failed check that returns early.
        const auto restore = qScopeGuard([] { setDialogHost(nullptr); });
        auto error = startTask(showErrorDialog(QStringLiteral("Busy")));
        auto update = startTask(showUpdateDialog(offer("1.1", "https://dl.example/1.1")));
        // The offer waits behind the error dialog, so it does not count as showing yet.
        QVERIFY(!isShowingUpdateDialog());
        // Closing the error dialog brings up the queued offer.
        host.finish(0);
        QCOMPARE(host.kind(), dialogKindName(DialogKind::Update));
        QVERIFY(isShowingUpdateDialog());
        host.finish(dialogDismissed);
        QVERIFY(waitUntilFinished(update));
        QVERIFY(!isShowingUpdateDialog());
    }

    void secondUpdateOfferIsDroppedWhileOneIsOpen() {
        RecordingDialogHost host;
        auto first = startTask(showUpdateDialog(offer("1.1", "https://dl.example/1.1")));
        auto second = startTask(showUpdateDialog(offer("1.2", "https://dl.example/1.2")));
        // The second offer finishes at once without being shown: one dialog was shown and the host
        // was opened once.
        QVERIFY(waitUntilFinished(second));
        QCOMPARE(host.shown().size(), 1);
        QCOMPARE(host.openCount(), 1);

        host.dismiss();
        QVERIFY(waitUntilFinished(first));
        // Once the first offer has closed, a new offer is shown again, making two in all.
        auto third = startTask(showUpdateDialog(offer("1.3", "https://dl.example/1.3")));
        QCOMPARE(host.shown().size(), 2);
        QCOMPARE(host.top().text, "1.3");
        // Presses the second button, which ignores the update.
        host.press(1);
        QVERIFY(waitUntilFinished(third));
    }

    void choiceDialogIsTrueOnlyForTheFirstButton_data() {
        QTest::addColumn<int>("choice");
        QTest::addColumn<bool>("result");
        // Only index 0 yields true; the second button and a dismissal both yield false.
        QTest::newRow("first") << 0 << true;
        QTest::newRow("second") << 1 << false;
        QTest::newRow("closed") << dialogDismissed << false;
    }

    void choiceDialogIsTrueOnlyForTheFirstButton() {
        QFETCH(int, choice);
        RecordingDialogHost host;
        auto install =
            startTask(showChoiceDialog("Error", "Install the service?", "Install service", "Continue"));
        QCOMPARE(host.top().title, "Error");
        QCOMPARE(host.top().buttons, (QStringList{"Install service", "Continue"}));
        QVERIFY(choice == dialogDismissed ? host.dismiss() : host.press(choice));
        QVERIFY(waitUntilFinished(install));
        // The task's result is read only after the task has finished.
        QTEST((*install->value), "result");
    }

    void withoutAHostDialogsCountAsDismissed() {
        // With no recording host alive in this function, the dialog finishes at once as dismissed,
        // which makes the choice false.
        auto choice = startTask(showChoiceDialog("t", "x", "a", "b"));
        QVERIFY(waitUntilFinished(choice));
        QVERIFY(!(*choice->value));
    }
};

OSTREL_TEST_MAIN(DialogsTest)
#include "tst_dialogs.moc"
