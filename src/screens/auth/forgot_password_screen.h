#pragma once
// The forgot-password screen (route "/forgotPassword"): the service mails a code to the account's
// address, and the code with a new password replaces the old one. The screen then signs in with the new
// password and the main screen replaces the whole route stack.

#include "common/base_state.h"

#include <QCoroTask>

namespace ostrel {

class SendCodeCountdown;

class ForgotPasswordScreenState : public ostrel::BaseState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY emailChanged)
    Q_PROPERTY(QString verificationCode READ verificationCode WRITE setVerificationCode NOTIFY
                   verificationCodeChanged)
    Q_PROPERTY(QString newPassword READ newPassword WRITE setNewPassword NOTIFY newPasswordChanged)
    Q_PROPERTY(
        QString confirmPassword READ confirmPassword WRITE setConfirmPassword NOTIFY confirmPasswordChanged)
    Q_PROPERTY(bool isChangingPassword READ isChangingPassword NOTIFY isChangingPasswordChanged)
    Q_PROPERTY(bool isSendingCode READ isSendingCode NOTIFY sendCodeChanged)
    Q_PROPERTY(int sendCodeCountdown READ sendCodeCountdown NOTIFY sendCodeChanged)
    Q_PROPERTY(bool canSendCode READ canSendCode NOTIFY sendCodeChanged)
    Q_PROPERTY(QString sendButtonTitle READ sendButtonTitle NOTIFY sendButtonTitleChanged)
    // The field that has (or was last asked to take) the keyboard focus. The page writes it when the user
    // moves the focus and follows focusRequested.
    Q_PROPERTY(Field focusedField READ focusedField WRITE setFocusedField NOTIFY focusedFieldChanged)

public:
    enum class Field { None, Email, VerificationCode, NewPassword, ConfirmPassword };
    Q_ENUM(Field)

    static constexpr int minimumPasswordLength = 6;

    explicit ForgotPasswordScreenState(QObject *parent = nullptr);

    QString email() const { return m_email; }
    void setEmail(const QString &email);
    QString verificationCode() const { return m_verificationCode; }
    void setVerificationCode(const QString &code);
    QString newPassword() const { return m_newPassword; }
    void setNewPassword(const QString &password);
    QString confirmPassword() const { return m_confirmPassword; }
    void setConfirmPassword(const QString &password);
    bool isChangingPassword() const { return m_isChangingPassword; }
    bool isSendingCode() const { return m_isSendingCode; }
    int sendCodeCountdown() const;
    bool canSendCode() const { return !m_isSendingCode && sendCodeCountdown() == 0; }
    QString sendButtonTitle() const;
    Field focusedField() const { return m_focusedField; }
    void setFocusedField(Field field);

    Q_INVOKABLE void sendCodeButtonClicked();
    Q_INVOKABLE void confirmButtonClicked();

signals:
    void emailChanged();
    void verificationCodeChanged();
    void newPasswordChanged();
    void confirmPasswordChanged();
    void isChangingPasswordChanged();
    void sendCodeChanged();
    void sendButtonTitleChanged();
    void focusedFieldChanged();
    // The page moves the keyboard focus to `field`.
    void focusRequested(ostrel::ForgotPasswordScreenState::Field field);

protected:
    void afterFirstFrame() override;

private:
    QCoro::Task<> sendCode(QString email);
    QCoro::Task<> changePassword(QString email, QString code, QString password);
    // The first failing check moves the focus (and may explain itself in a dialog); false then.
    bool validate(const QString &email, const QString &code, const QString &password,
                  const QString &confirmation);
    void requestFocus(Field field);
    void setChangingPassword(bool changing);
    void setSendingCode(bool sending);

    QString m_email;
    QString m_verificationCode;
    QString m_newPassword;
    QString m_confirmPassword;
    bool m_isChangingPassword = false;
    bool m_isSendingCode = false;
    SendCodeCountdown *m_countdown;
    Field m_focusedField = Field::None;
};

} // namespace ostrel
