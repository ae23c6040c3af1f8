// The screen-state base: language changes reach C++-held texts, and the first-frame hook runs once.

#include "common/base_state.h"
#include "support/english_catalogue.h"
#include "support/test_main.h"

using namespace ostrel;

namespace {

class GreetingState : public BaseState {
public:
    QString title = loc("LoginScreenBodyTitle");
    int loads = 0;

protected:
    void retranslate() override { title = loc("LoginScreenBodyTitle"); }
    void afterFirstFrame() override { ++loads; }
};

} // namespace

class BaseStateTest : public QObject {
    Q_OBJECT

private slots:
    void languageChangeRefreshesTextsHeldInCpp() {
        GreetingState state;
        QCOMPARE(state.title, "LoginScreenBodyTitle");
        QSignalSpy textsChanged(&state, &BaseState::textsChanged);
        test::EnglishCatalogue english({{"LoginScreenBodyTitle", "SIGN IN"}});
        QCoreApplication::installTranslator(&english);
        QCOMPARE(state.title, "SIGN IN");
        QCOMPARE(textsChanged.count(), 1);
        QCoreApplication::removeTranslator(&english);
    }

    void firstFrameHookRunsOnce() {
        GreetingState state;
        state.firstFrameDrawn();
        state.firstFrameDrawn();
        QCOMPARE(state.loads, 1);
    }
};

OSTREL_TEST_MAIN(BaseStateTest)
#include "tst_base_state.moc"
