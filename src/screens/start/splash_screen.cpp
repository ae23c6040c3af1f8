#include "screens/start/splash_screen.h"

#include "api/desktop_api_service.h"
#include "app/app.h"
#include "app/navigator.h"
#include "platform/clock.h"
#include "platform/crash_reporter.h"
#include "platform/logging.h"
#include "platform/timings.h"
#include "screens/start/gui_start_report.h"
#include "service/vpn_service.h"
#include "utils/detached_task.h"

namespace ostrel {

namespace {

using Step = SplashScreenState::SplashScreenStep;

bool hasStoredSignIn() {
    return App().authData && App().authData->accessToken;
}

// One check of the stored sign-in; a failure counts as a refused attempt.
QCoro::Task<bool> attemptLogIn() {
    try {
        co_return co_await App().logIntoAccount();
    } catch (const std::exception &error) {
        crashReporter().captureException(error);
        qCWarning(lcUi).noquote() << error.what();
        co_return false;
    }
}

// An account that may not connect must not stay connected from an earlier run.
void stopConnection() {
    runDetached(VpnService::stopConnection(), lcUi());
}

} // namespace

void SplashScreenState::afterFirstFrame() {
    runDetached(initStateAsync(), lcUi());
}

void SplashScreenState::tryAgain() {
    // The button is only on screen between runs; a second press must not start a second run.
    if (m_step != Step::AccountLoggingFailed) return;
    runDetached(logIntoAccount(), lcUi());
}

void SplashScreenState::createNewAccount() {
    if (m_step != Step::AccountLoggingFailed) return;
    navigateToSignupScreen();
}

void SplashScreenState::openSupportChat() {
    runDetached(App().showSupportChat(), lcUi());
}

void SplashScreenState::openLogs() {
    if (m_step != Step::AccountLoggingFailed) return;
    navigator().push(QStringLiteral("/logs"));
}

QCoro::Task<> SplashScreenState::initStateAsync() {
    App().setEffectiveLocaleCode(loc("LocaleCode"));
    // Only macOS and Linux find their background service here; the connection code copes with a missing one.
    if (DesktopApiService::hasDiscovery()) co_await whileShown(DesktopApiService::discoverService());
    if (hasStoredSignIn()) {
        co_await logIntoAccount();
        co_return;
    }
    const QString identifier = co_await whileShown(App().generateOrRecoverDeviceIdentifier());
    reportGuiStarted(identifier, QString());
    navigateToSignupScreen();
}

QCoro::Task<> SplashScreenState::logIntoAccount() {
    setStep(Step::LoggingIntoExistingAccount);
    co_await whileShown(clock().sleep(timings().splashFirstPause));

    bool success = false;
    for (int attemptsLeft = logInAttempts; attemptsLeft > 0; --attemptsLeft) {
        success = co_await whileShown(attemptLogIn());
        if (success) break;
        // The last failed attempt is followed by this pause too, before the failure view.
        co_await whileShown(clock().sleep(timings().splashRetryPause));
    }

    if (!success) {
        crashReporter().captureMessage(QStringLiteral("Failed to login GUI"));
        stopConnection();
        setStep(Step::AccountLoggingFailed);
        co_return;
    }
    const QString identifier = co_await whileShown(App().generateOrRecoverDeviceIdentifier());
    reportGuiStarted(identifier, App().account ? App().account->email.value_or(QString()) : QString());
    if (App().isExpiredFreeTrial() || App().isExpiredProAccount()) stopConnection();
    navigateToMainScreen();
}

void SplashScreenState::navigateToSignupScreen() {
    setStep(Step::Loaded);
    navigator().replaceAll(QStringLiteral("/signup"));
}

void SplashScreenState::navigateToMainScreen() {
    setStep(Step::Loaded);
    navigator().replaceAll(QStringLiteral("/main"));
}

void SplashScreenState::setStep(SplashScreenStep step) {
    if (m_step == step) return;
    m_step = step;
    emit stepChanged();
}

} // namespace ostrel
