#include "screens/auth/signup_screen.h"

#include "api/api_error.h"
#include "app/app.h"
#include "app/navigator.h"
#include "platform/logging.h"
#include "utils/detached_task.h"
#include "utils/string_helper.h"

namespace ostrel {

std::optional<QString> signupErrorText(const ApiError &error) {
    const QString code = error.code.value_or(QString());
    if (code == u"UsernameAlreadyTaken")
        return BaseState::loc("SignupScreenUsernameAlreadyTakenErrorDialogText");
    if (code == u"EmailAlreadyTaken") return BaseState::loc("SignupScreenEmailAlreadyTakenErrorDialogText");
    if (code == u"InvalidVerificationCode")
        return BaseState::loc("SignupScreenVerificationCodeIsInvalidErrorDialogText");
    return error.message;
}

SignupScreenState::SignupScreenState(QObject *parent)
    : EmailCodeFormState({.emailLengthLimit = 250, .passwordLengthLimit = 100}, parent) {}

void SignupScreenState::setSigningUp(bool signingUp) {
    if (m_isSigningUp == signingUp) return;
    m_isSigningUp = signingUp;
    emit isSigningUpChanged();
}

// --- Links

void SignupScreenState::openLogin() {
    navigator().push(QStringLiteral("/login"));
}

void SignupScreenState::openSupportChat() {
    runDetached(App().showSupportChat(), lcUi());
}

// --- Sending a code

QCoro::Task<bool> SignupScreenState::requestCode(QString email) {
    return App().sendRegistrationCode(email);
}

std::optional<QString> SignupScreenState::codeRefusalText(const ApiError &error) const {
    return signupErrorText(error);
}

// --- Signing up

bool SignupScreenState::validate(const QString &email, const QString &code, const QString &password,
                                 const QString &confirmation) {
    if (email.isEmpty()) return refuse(Field::Email);
    if (!StringHelper::isEmail(email)) return refuse(Field::Email, "SignupScreenEmailIsInvalidText");
    if (code.isEmpty()) return refuse(Field::VerificationCode);
    if (password.isEmpty()) return refuse(Field::Password);
    if (password.size() < minimumPasswordLength)
        return refuse(Field::Password, "SignupScreenMinimumPasswordLengthErrorDialogText");
    if (confirmation.isEmpty()) return refuse(Field::ConfirmPassword);
    if (confirmation != password) return refuse(Field::Password, "SignupScreenPasswordsDoNotMatchText");
    return true;
}

void SignupScreenState::signupButtonClicked() {
    if (m_isSigningUp) return;
    const QString email = this->email().trimmed();
    const QString code = verificationCode().trimmed();
    const QString password = this->password().trimmed();
    if (!validate(email, code, password, confirmPassword().trimmed())) return;
    setSigningUp(true);
    runDetached(signUp(email, password, code), lcUi());
}

QCoro::Task<> SignupScreenState::signUp(QString email, QString password, QString code) {
    try {
        const bool registered = co_await whileShown(App().register2(email, password, code));
        if (registered) {
            // The main screen takes this screen's place in the history.
            navigator().pushReplacement(QStringLiteral("/main"));
            setSigningUp(false);
            co_return;
        }
        setSigningUp(false);
        showError(loc("SignupScreenFailedToSignupErrorDialogText"));
    } catch (const ApiError &error) {
        showError(signupErrorText(error));
        setSigningUp(false);
    } catch (const std::exception &error) {
        reportUnexpected(error);
        setSigningUp(false);
        showError(loc("SignupScreenFailedToSignupErrorDialogText"));
    }
}

} // namespace ostrel
