/*
 * Keeps the login form's two fields and focus, and runs one sign-in at a time. loginButtonClicked
 * checks the trimmed values, moves the focus to the first blank field, then sets busy and runs
 * signIn detached. signIn awaits the login. On success, enterMainScreen fetches the device
 * identifier, reports the start and replaces the route stack. A refused login or an exception
 * anywhere ends in signInFailed, which clears busy and shows the error dialog.
 */
#include "screens/auth/login_screen.h"

#include "app/app.h"
#include "app/navigator.h"
#include "platform/logging.h"
#include "screens/start/gui_start_report.h"
#include "ui/dialogs.h"
#include "utils/detached_task.h"

namespace ostrel {

void LoginScreenState::setUsername(const QString &username) {
    if (m_username == username) return;
    m_username = username;
    emit usernameChanged();
}

void LoginScreenState::setPassword(const QString &password) {
    if (m_password == password) return;
    m_password = password;
    emit passwordChanged();
}

void LoginScreenState::setFocusedField(Field field) {
    if (m_focusedField == field) return;
    m_focusedField = field;
    emit focusedFieldChanged();
}

void LoginScreenState::requestFocus(Field field) {
    setFocusedField(field);
    emit focusRequested(field);
}

void LoginScreenState::setBusy(bool busy) {
    if (m_busy == busy) return;
    m_busy = busy;
    emit busyChanged();
}

void LoginScreenState::openForgotPassword() {
    navigator().push(QStringLiteral("/forgotPassword"));
}

void LoginScreenState::loginButtonClicked() {
    // busy stays true from here until enterMainScreen or signInFailed clears it, so repeated
    // presses start no second sign-in.
    if (m_busy) return;
    // Blanks around either value are never sent, not even those of a password.
    const QString username = m_username.trimmed();
    if (username.isEmpty()) {
        requestFocus(Field::Username);
        return;
    }
    const QString password = m_password.trimmed();
    if (password.isEmpty()) {
        requestFocus(Field::Password);
        return;
    }
    setBusy(true);
    runDetached(signIn(username, password), lcUi());
}

QCoro::Task<> LoginScreenState::signIn(QString username, QString password) {
    bool signedIn = false;
    try {
        signedIn = co_await whileShown(App().login(username, password));
        if (signedIn) co_await enterMainScreen();
    } catch (const std::exception &error) {
        reportUnexpected(error);
        // An exception from enterMainScreen after an accepted login also lands here and is shown
        // as a failed sign-in.
        signedIn = false;
    }
    if (!signedIn) signInFailed();
}

QCoro::Task<> LoginScreenState::enterMainScreen() {
    const QString identifier = co_await whileShown(App().generateOrRecoverDeviceIdentifier());
    reportGuiStarted(identifier, App().account ? App().account->email.value_or(QString()) : QString());
    navigator().replaceAll(QStringLiteral("/main"));
    setBusy(false);
}

void LoginScreenState::signInFailed() {
    setBusy(false);
    runDetached(showErrorDialog(loc("LoginScreenFailedToLoginDialogText")), lcUi());
}

} // namespace ostrel
