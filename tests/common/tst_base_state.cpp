// The screen-state base: language changes reach C++-held texts, the first-frame hook runs once, and a
// screen coroutine resumes only while its screen is shown.

#include "app/navigator.h"
#include "common/base_state.h"
#include "common/completion.h"
#include "i18n/language_switcher.h"
#include "platform/logging.h"
#include "support/log_capture.h"
#include "support/recording_crash_reporter.h"
#include "support/test_main.h"

#include <stdexcept>

using namespace ostrel;

namespace {

// Minimal screen state that keeps one translated text in C++ and counts how often its first-frame
// hook runs.
class GreetingState : public BaseState {
public:
    // Set at construction; before any locale change, loc gives back the key itself, as the first
    // check expects.
    QString title = loc("LoginScreenBodyTitle");
    int loads = 0;

protected:
    // Called on a locale change; the test expects one textsChanged emission alongside it.
    void retranslate() override { title = loc("LoginScreenBodyTitle"); }
    void afterFirstFrame() override { ++loads; }
};

// Awaits a value that the test provides (or fails), through whileShown.
class WaitingState : public BaseState {
public:
    Completion<int> answer;
    int resumedWith = -1;

    // Starts waitForAnswer without awaiting it, handing lcUi() to runDetached.
    void start() { runDetached(waitForAnswer(), lcUi()); }

private:
    static QCoro::Task<int> valueOf(Completion<int> answer) {
        const int value = co_await answer;
        // A negative answer stands for a failed call; the 'popped, call failed' row completes with
        // -1.
        if (value < 0) throw std::runtime_error("no answer");
        co_return value;
    }
    QCoro::Task<> waitForAnswer() {
        // whileShown lets the coroutine go on only while the screen is shown; otherwise it ends at
        // this await and resumedWith keeps -1.
        const int value = co_await whileShown(valueOf(answer));
        resumedWith = value;
    }
};

// Two rounds of event processing, so work posted during the first round is also done before the
// checks.
void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

} // namespace

class BaseStateTest : public QObject {
    Q_OBJECT

private slots:
    void languageChangeRefreshesTextsHeldInCpp() {
        GreetingState state;
        QCOMPARE(state.title, "LoginScreenBodyTitle");
        QSignalSpy textsChanged(&state, &BaseState::textsChanged);
        LanguageSwitcher::instance().changeLocale(Locale("ru", "RU"));
        QCOMPARE(state.title, "ВХОД");
        QCOMPARE(textsChanged.count(), 1);
    }

    void firstFrameHookRunsOnce() {
        GreetingState state;
        state.firstFrameDrawn();
        state.firstFrameDrawn();
        QCOMPARE(state.loads, 1);
    }

    void awaitResumesWhileTheScreenIsShown() {
        WaitingState state;
        state.start();
        state.answer.complete(7);
        settle();
        QCOMPARE(state.resumedWith, 7);
    }

    // Popped, deleted, or popped while the awaited call fails: the coroutine ends where it waited, and
    // nothing is reported or logged.
    void awaitEndsQuietlyWhenTheScreenGoesAway_data() {
        QTest::addColumn<bool>("deleted");
        QTest::addColumn<int>("answer");
        QTest::newRow("route popped") << false << 7;
        QTest::newRow("state deleted") << true << 7;
        QTest::newRow("popped, call failed") << false << -1;
    }
    void awaitEndsQuietlyWhenTheScreenGoesAway() {
        QFETCH(bool, deleted);
        QFETCH(int, answer);
        test::RecordingCrashReporter reporter;
        test::LogCapture log;
        navigator().replaceAll(QStringLiteral("/main"));
        navigator().push(QStringLiteral("/nodes"));
        auto state = std::make_unique<WaitingState>();
        // Ties isShown to the /nodes route, so popping back to /main hides the state before the
        // answer arrives.
        state->attachRoute(navigator().currentRoute());
        state->start();
        // A separate handle to the completion, still usable after the state is reset in the 'state
        // deleted' row.
        Completion<int> pending = state->answer;
        navigator().pop();
        QVERIFY(!state->isShown());
        if (deleted) state.reset();
        pending.complete(answer);
        settle();
        if (state) QCOMPARE(state->resumedWith, -1);
        // Ending quietly means no exception reaches the crash reporter and no 'no answer' line is
        // logged under ostrel.ui.
        QCOMPARE(reporter.exceptions, QStringList());
        QCOMPARE(log.messages("ostrel.ui").filter("no answer"), QStringList());
    }
};

OSTREL_TEST_MAIN(BaseStateTest)
#include "tst_base_state.moc"
