#pragma once
// The signup screen (route "/signup"): creates an account from an e-mail address, a code the service
// mails to it and a password. After a code was sent, the send-code button waits out a countdown of 60
// one-second ticks. Success replaces this screen with the main screen.

#include "common/base_state.h"

#include <QCoroTask>

namespace ostrel {

class ApiError;
class SendCodeCountdown;

class SignupScreenState : public ostrel::BaseState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY emailChanged)
    Q_PROPERTY(QString verificationCode READ verificationCode WRITE setVerificationCode NOTIFY
                   verificationCodeChanged)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY passwordChanged)
    Q_PROPERTY(
        QString confirmPassword READ confirmPassword WRITE setConfirmPassword NOTIFY confirmPasswordChanged)
    Q_PROPERTY(bool isSigningUp READ isSigningUp NOTIFY isSigningUpChanged)
    Q_PROPERTY(bool isSendingCode READ isSendingCode NOTIFY sendCodeChanged)
    Q_PROPERTY(int sendCodeCountdown READ sendCodeCountdown NOTIFY sendCodeChanged)
    Q_PROPERTY(bool canSendCode READ canSendCode NOTIFY sendCodeChanged)
    Q_PROPERTY(QString sendButtonTitle READ sendButtonTitle NOTIFY sendButtonTitleChanged)
    Q_PROPERTY(int emailLengthLimit READ emailLengthLimit CONSTANT)
    Q_PROPERTY(int passwordLengthLimit READ passwordLengthLimit CONSTANT)
    // The field that has (or was last asked to take) the keyboard focus. The page writes it when the user
    // moves the focus and follows focusRequested.
    Q_PROPERTY(Field focusedField READ focusedField WRITE setFocusedField NOTIFY focusedFieldChanged)

public:
    enum class Field { None, Email, VerificationCode, Password, ConfirmPassword };
    Q_ENUM(Field)

    static constexpr int minimumPasswordLength = 6;

    explicit SignupScreenState(QObject *parent = nullptr);

    // Longer input is cut.
    int emailLengthLimit() const { return 250; }
    int passwordLengthLimit() const { return 100; }

    QString email() const { return m_email; }
    void setEmail(const QString &email);
    QString verificationCode() const { return m_verificationCode; }
    void setVerificationCode(const QString &code);
    QString password() const { return m_password; }
    void setPassword(const QString &password);
    QString confirmPassword() const { return m_confirmPassword; }
    void setConfirmPassword(const QString &password);
    bool isSigningUp() const { return m_isSigningUp; }
    bool isSendingCode() const { return m_isSendingCode; }
    int sendCodeCountdown() const;
    bool canSendCode() const { return !m_isSendingCode && sendCodeCountdown() == 0; }
    QString sendButtonTitle() const;
    Field focusedField() const { return m_focusedField; }
    void setFocusedField(Field field);

    Q_INVOKABLE void sendCodeButtonClicked();
    Q_INVOKABLE void signupButtonClicked();
    // The "Login, if you have an account" link.
    Q_INVOKABLE void openLogin();
    Q_INVOKABLE void openSupportChat();

signals:
    void emailChanged();
    void verificationCodeChanged();
    void passwordChanged();
    void confirmPasswordChanged();
    void isSigningUpChanged();
    void sendCodeChanged();
    void sendButtonTitleChanged();
    void focusedFieldChanged();
    // The page moves the keyboard focus to `field`.
    void focusRequested(ostrel::SignupScreenState::Field field);

protected:
    void afterFirstFrame() override;

private:
    QCoro::Task<> sendCode(QString email);
    QCoro::Task<> signUp(QString email, QString password, QString code);
    // The first failing check moves the focus (and may explain itself in a dialog); false then.
    bool validate(const QString &email, const QString &code, const QString &password,
                  const QString &confirmation);
    void requestFocus(Field field);
    void showError(std::optional<QString> message);
    void setSigningUp(bool signingUp);
    void setSendingCode(bool sendingCode);

    QString m_email;
    QString m_verificationCode;
    QString m_password;
    QString m_confirmPassword;
    bool m_isSigningUp = false;
    bool m_isSendingCode = false;
    SendCodeCountdown *m_countdown;
    Field m_focusedField = Field::None;
};

// The dialog text for a failure the service explained: its own message unless the code is one the
// screen words itself. None when the service gave no message.
std::optional<QString> signupErrorText(const ApiError &error);

} // namespace ostrel
