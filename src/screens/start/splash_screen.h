#pragma once
// The first screen (route "/"). It decides where the user goes: without a stored sign-in straight to
// signup; with one it checks the sign-in against the service, up to ten attempts, and goes to the main
// screen, or shows a failure view from which the user can try again, create a new account or open the
// support chat. Both ways out replace the whole route stack, so going back never shows this screen.

#include "common/base_state.h"

#include <QCoroTask>

namespace ostrel {

class SplashScreenState : public ostrel::BaseState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SplashScreenStep step READ step NOTIFY stepChanged)

public:
    enum class SplashScreenStep { Loading, LoggingIntoExistingAccount, AccountLoggingFailed, Loaded };
    Q_ENUM(SplashScreenStep)

    // Attempts of one log-in run.
    static constexpr int logInAttempts = 10;

    using BaseState::BaseState;

    SplashScreenStep step() const { return m_step; }

    // "Try again" on the failure view: one more full run of attempts.
    Q_INVOKABLE void tryAgain();
    // "Create new account" on the failure view.
    Q_INVOKABLE void createNewAccount();
    Q_INVOKABLE void openSupportChat();
    // "Show logs" on the failure view: the log screen over this one.
    Q_INVOKABLE void openLogs();

signals:
    void stepChanged();

protected:
    void afterFirstFrame() override;

private:
    QCoro::Task<> initStateAsync();
    QCoro::Task<> logIntoAccount();
    void navigateToSignupScreen();
    void navigateToMainScreen();
    void setStep(SplashScreenStep step);

    SplashScreenStep m_step = SplashScreenStep::Loading;
};

} // namespace ostrel
