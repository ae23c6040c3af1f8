#include "screens/auth/forgot_password_screen.h"

#include "api/api_error.h"
#include "app/app.h"
#include "app/navigator.h"
#include "platform/logging.h"
#include "utils/detached_task.h"

namespace ostrel {

namespace {

// The service's own words for an address it does not know (or will not serve).
const QString accountNotFoundMessage = QStringLiteral("Account not found or banned");

} // namespace

ForgotPasswordScreenState::ForgotPasswordScreenState(QObject *parent)
    : EmailCodeFormState({.checksAddressForm = true}, parent) {}

void ForgotPasswordScreenState::setChangingPassword(bool changing) {
    if (m_isChangingPassword == changing) return;
    m_isChangingPassword = changing;
    emit isChangingPasswordChanged();
}

// --- Sending a code

QCoro::Task<bool> ForgotPasswordScreenState::requestCode(QString email) {
    return App().sendPasswordResetCode(email);
}

std::optional<QString> ForgotPasswordScreenState::codeRefusalText(const ApiError &error) const {
    return loc(error.message == accountNotFoundMessage
                   ? "ForgotPasswordScreenAccountNotFoundDialogText"
                   : "ForgotPasswordScreenFailedToSendVerificationCodeDialogText");
}

// --- Changing the password

bool ForgotPasswordScreenState::validate(const QString &email, const QString &code, const QString &password,
                                         const QString &confirmation) {
    // The form of the address is left to the service here.
    if (email.isEmpty()) return refuse(Field::Email);
    if (code.isEmpty()) return refuse(Field::VerificationCode);
    if (password.isEmpty()) return refuse(Field::Password);
    if (password.size() < minimumPasswordLength)
        return refuse(Field::Password, "SignupScreenMinimumPasswordLengthErrorDialogText");
    if (confirmation.isEmpty() || confirmation != password) return refuse(Field::ConfirmPassword);
    return true;
}

void ForgotPasswordScreenState::confirmButtonClicked() {
    if (m_isChangingPassword) return;
    const QString email = this->email().trimmed();
    const QString code = verificationCode().trimmed();
    const QString password = this->password().trimmed();
    if (!validate(email, code, password, confirmPassword().trimmed())) return;
    setChangingPassword(true);
    runDetached(changePassword(email, code, password), lcUi());
}

QCoro::Task<> ForgotPasswordScreenState::changePassword(QString email, QString code, QString password) {
    bool signedIn = false;
    try {
        const bool changed = co_await whileShown(App().changePassword(email, code, password));
        if (!changed) {
            showError(loc("ForgotPasswordScreenFailedToChangePasswordDialogText"));
            setChangingPassword(false);
            co_return;
        }
        signedIn = co_await whileShown(App().login(email, password));
    } catch (const std::exception &error) {
        // Both calls fold their failures into false; anything else is a fault to report.
        reportUnexpected(error);
    }
    if (signedIn) {
        navigator().replaceAll(QStringLiteral("/main"));
        co_return;
    }
    // The password may have changed even so: the user signs in by hand, no dialog.
    setChangingPassword(false);
}

} // namespace ostrel
