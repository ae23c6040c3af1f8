/*
 * Holds the two password fields, the focused field and the busy flag for the change-password page,
 * and runs the change. A press goes through confirmButtonClicked, then validate on the trimmed
 * texts, then the detached changePassword coroutine. isChangingPassword is set before the request
 * and cleared on every outcome, and presses while it is set are ignored.
 */
#include "screens/account/change_password_screen.h"

#include "app/app.h"
#include "platform/logging.h"
#include "ui/dialogs.h"
#include "utils/detached_task.h"

namespace ostrel {

void ChangePasswordScreenState::setNewPassword(const QString &password) {
    if (m_newPassword == password) return;
    m_newPassword = password;
    emit newPasswordChanged();
}

void ChangePasswordScreenState::setConfirmPassword(const QString &password) {
    if (m_confirmPassword == password) return;
    m_confirmPassword = password;
    emit confirmPasswordChanged();
}

void ChangePasswordScreenState::setFocusedField(Field field) {
    if (m_focusedField == field) return;
    m_focusedField = field;
    emit focusedFieldChanged();
}

// focusRequested is emitted even when the field already had the focus, so the page can take the
// focus back after a dialog.
void ChangePasswordScreenState::requestFocus(Field field) {
    setFocusedField(field);
    emit focusRequested(field);
}

void ChangePasswordScreenState::setChangingPassword(bool changing) {
    if (m_isChangingPassword == changing) return;
    m_isChangingPassword = changing;
    emit isChangingPasswordChanged();
}

// The checks run in order: empty password, shorter than 6, empty confirmation, mismatch. For
// example "abc" fails the second check and shows the sign-up screen's length text.
bool ChangePasswordScreenState::validate(const QString &password, const QString &confirmation) {
    if (password.isEmpty()) {
        requestFocus(Field::NewPassword);
        return false;
    }
    if (password.size() < minimumPasswordLength) {
        requestFocus(Field::NewPassword);
        runDetached(showErrorDialog(loc("SignupScreenMinimumPasswordLengthErrorDialogText")), lcUi());
        return false;
    }
    if (confirmation.isEmpty()) {
        requestFocus(Field::ConfirmPassword);
        return false;
    }
    // A mismatch clears the confirmation, and the focus returns to it only after the dialog is
    // closed.
    if (confirmation != password) {
        runDetached(explainMismatch(), lcUi());
        return false;
    }
    return true;
}

QCoro::Task<> ChangePasswordScreenState::explainMismatch() {
    setConfirmPassword(QString());
    co_await whileShown(showErrorDialog(loc("SignupScreenPasswordsDoNotMatchText")));
    requestFocus(Field::ConfirmPassword);
}

void ChangePasswordScreenState::confirmButtonClicked() {
    if (m_isChangingPassword) return;
    // Only the sent and compared texts are trimmed; the fields keep what was typed.
    const QString password = m_newPassword.trimmed();
    if (!validate(password, m_confirmPassword.trimmed())) return;
    setChangingPassword(true);
    runDetached(changePassword(password), lcUi());
}

QCoro::Task<> ChangePasswordScreenState::changePassword(QString password) {
    bool changed = false;
    try {
        changed = co_await whileShown(App().changeMyPassword(password));
    } catch (const std::exception &error) {
        // The facade folds every failure into false; anything else is a fault to report.
        reportUnexpected(error);
    }
    // A false answer and a caught exception both show the failure dialog and re-enable the button,
    // and the screen stays open.
    if (!changed) {
        runDetached(showErrorDialog(loc("ChangePasswordScreenFailedToChangePasswordDialogText")), lcUi());
        setChangingPassword(false);
        co_return;
    }
    // The busy flag stays set until the success dialog is dismissed, so the button cannot send
    // again before the route closes.
    co_await whileShown(showSuccessDialog(loc("ChangePasswordScreenSuccededToChangePasswordDialogText")));
    closeRoute();
    setChangingPassword(false);
}

} // namespace ostrel
