#include "screens/auth/forgot_password_screen.h"

#include "api/api_error.h"
#include "app/app.h"
#include "app/navigator.h"
#include "ui/dialogs.h"

namespace ostrel {

namespace {

// The service's own words for an address it does not know (or will not serve).
const QString accountNotFoundMessage = QStringLiteral("Account not found or banned");
const QString loginRoute = QStringLiteral("/login");

} // namespace

ForgotPasswordScreenState::ForgotPasswordScreenState(QObject *parent)
    : EmailCodeFormState({.checksAddressForm = true}, parent) {}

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

bool ForgotPasswordScreenState::validate(const Entries &entries) {
    // The form of the address is left to the service here.
    if (entries.email.isEmpty()) return refuse(Field::Email);
    if (entries.code.isEmpty()) return refuse(Field::VerificationCode);
    if (entries.password.isEmpty()) return refuse(Field::Password);
    if (entries.password.size() < minimumPasswordLength)
        return refuse(Field::Password, "SignupScreenMinimumPasswordLengthErrorDialogText");
    if (entries.confirmation.isEmpty() || entries.confirmation != entries.password)
        return refuse(Field::ConfirmPassword);
    return true;
}

QCoro::Task<> ForgotPasswordScreenState::submitEntries(Entries entries) {
    bool signedIn = false;
    try {
        const bool changed =
            co_await whileShown(App().changePassword(entries.email, entries.code, entries.password));
        if (!changed) {
            showError(loc("ForgotPasswordScreenFailedToChangePasswordDialogText"));
            setSubmitting(false);
            co_return;
        }
        signedIn = co_await whileShown(App().login(entries.email, entries.password));
    } catch (const std::exception &error) {
        // Both calls fold their failures into false; anything else is a fault to report.
        reportUnexpected(error);
    }
    if (signedIn) {
        navigator().replaceAll(QStringLiteral("/main"));
        co_return;
    }
    co_await signInByHand();
}

// The password has changed and the code is spent: the user is told so and signs in on the login screen
// (a second Confirm here would only send the spent code again).
QCoro::Task<> ForgotPasswordScreenState::signInByHand() {
    co_await whileShown(showSuccessDialog(loc("ForgotPasswordScreenPasswordChangedDialogText")));
    const QStringList routes = navigator().routeNames();
    const bool loginBelow = routes.size() > 1 && routes.at(routes.size() - 2) == loginRoute &&
                            navigator().currentRoute() == route();
    if (loginBelow)
        closeRoute();
    else
        navigator().replaceAll(loginRoute);
}

} // namespace ostrel
