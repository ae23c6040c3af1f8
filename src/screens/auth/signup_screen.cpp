/*
 * Supplies the signup screen's parts of the mailed-code form: its length limits, the
 * registration-code request, the checks of the whole form and the registration itself, plus the
 * login and support links. signupErrorText maps the service's known refusal codes to the screen's
 * own texts. It serves both a refused code request and a refused registration.
 */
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
    // Any other code, or none at all, falls back to the service's own message as it stands.
    return error.message;
}

SignupScreenState::SignupScreenState(QObject *parent)
    : EmailCodeFormState({.emailLengthLimit = 250, .passwordLengthLimit = 100}, parent) {}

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

bool SignupScreenState::validate(const Entries &entries) {
    if (entries.email.isEmpty()) return refuse(Field::Email);
    if (!StringHelper::isEmail(entries.email)) return refuse(Field::Email, "SignupScreenEmailIsInvalidText");
    if (entries.code.isEmpty()) return refuse(Field::VerificationCode);
    if (entries.password.isEmpty()) return refuse(Field::Password);
    if (entries.password.size() < minimumPasswordLength)
        return refuse(Field::Password, "SignupScreenMinimumPasswordLengthErrorDialogText");
    // A blank confirmation moves the focus to the confirmation field without a dialog. A mismatch
    // sends the focus back to the password field with an explanation.
    if (entries.confirmation.isEmpty()) return refuse(Field::ConfirmPassword);
    if (entries.confirmation != entries.password)
        return refuse(Field::Password, "SignupScreenPasswordsDoNotMatchText");
    return true;
}

QCoro::Task<> SignupScreenState::submitEntries(Entries entries) {
    try {
        const bool registered =
            co_await whileShown(App().register2(entries.email, entries.password, entries.code));
        if (registered) {
            // The main screen takes this screen's place in the history.
            navigator().pushReplacement(QStringLiteral("/main"));
            // The submitting flag is cleared only after the navigation is requested, so the button
            // stays disabled until then.
            setSubmitting(false);
            co_return;
        }
        setSubmitting(false);
        showError(loc("SignupScreenFailedToSignupErrorDialogText"));
    } catch (const ApiError &error) {
        showError(signupErrorText(error));
        setSubmitting(false);
    } catch (const std::exception &error) {
        reportUnexpected(error);
        setSubmitting(false);
        showError(loc("SignupScreenFailedToSignupErrorDialogText"));
    }
}

} // namespace ostrel
