#pragma once
// The login screen (route "/login"): signs in with a user name or e-mail and a password. Success
// replaces the whole route stack with the main screen; every failure shows one error dialog and leaves
// the fields as they were.

#include "common/base_state.h"

#include <QCoroTask>

namespace ostrel {

class LoginScreenState : public ostrel::BaseState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString username READ username WRITE setUsername NOTIFY usernameChanged)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY passwordChanged)
    Q_PROPERTY(bool busy READ isBusy NOTIFY busyChanged)
    // The field that has (or was last asked to take) the keyboard focus. The page writes it when the user
    // moves the focus and follows focusRequested.
    Q_PROPERTY(Field focusedField READ focusedField WRITE setFocusedField NOTIFY focusedFieldChanged)

public:
    enum class Field { None, Username, Password };
    Q_ENUM(Field)

    using BaseState::BaseState;

    QString username() const { return m_username; }
    void setUsername(const QString &username);
    QString password() const { return m_password; }
    void setPassword(const QString &password);
    bool isBusy() const { return m_busy; }
    Field focusedField() const { return m_focusedField; }
    void setFocusedField(Field field);

    // The sign-in button (and Enter in the password field).
    Q_INVOKABLE void loginButtonClicked();
    // The "Forgot password?" link.
    Q_INVOKABLE void openForgotPassword();

signals:
    void usernameChanged();
    void passwordChanged();
    void busyChanged();
    void focusedFieldChanged();
    // The page moves the keyboard focus to `field`.
    void focusRequested(ostrel::LoginScreenState::Field field);

private:
    QCoro::Task<> signIn(QString username, QString password);
    // Finishes a sign-in the service accepted; raises what goes wrong on the way.
    QCoro::Task<> enterMainScreen();
    void signInFailed();
    void requestFocus(Field field);
    void setBusy(bool busy);

    QString m_username;
    QString m_password;
    bool m_busy = false;
    Field m_focusedField = Field::None;
};

} // namespace ostrel
