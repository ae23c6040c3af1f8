#pragma once
// The signup screen (route "/signup"): creates an account from an e-mail address, a code the service
// mails to it and a password. After a code was sent, the send-code button waits out a countdown of 60
// one-second ticks. Success replaces this screen with the main screen.

#include "screens/auth/email_code_form.h"

namespace ostrel {

class SignupScreenState : public ostrel::EmailCodeFormState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isSigningUp READ isSigningUp NOTIFY isSigningUpChanged)

public:
    explicit SignupScreenState(QObject *parent = nullptr);

    bool isSigningUp() const { return m_isSigningUp; }

    Q_INVOKABLE void signupButtonClicked();
    // The "Login, if you have an account" link.
    Q_INVOKABLE void openLogin();
    Q_INVOKABLE void openSupportChat();

signals:
    void isSigningUpChanged();

protected:
    QCoro::Task<bool> requestCode(QString email) override;
    std::optional<QString> codeRefusalText(const ApiError &error) const override;

private:
    QCoro::Task<> signUp(QString email, QString password, QString code);
    // The first failing check moves the focus (and may explain itself in a dialog); false then.
    bool validate(const QString &email, const QString &code, const QString &password,
                  const QString &confirmation);
    void setSigningUp(bool signingUp);

    bool m_isSigningUp = false;
};

// The dialog text for a failure the service explained: its own message unless the code is one the
// screen words itself. None when the service gave no message.
std::optional<QString> signupErrorText(const ApiError &error);

} // namespace ostrel
