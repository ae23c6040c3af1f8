#pragma once
// The form shared by the screens that mail a code (signup, forgot password): the e-mail address, the code
// the service mails to it, a password and its confirmation, the field that holds the keyboard focus, and
// the send-code button with its countdown. A code sent starts the countdown, says so in a dialog and moves
// the focus to the code field; a code that could not be sent is explained in an error dialog. The form's
// button (and Return in the last field) submits the trimmed entries once the screen's own checks pass, one
// submission at a time. Each screen gives its own length limits, check of the address before sending, facade
// operation and wording of the service's refusals, and its checks and operation of the whole form.
//
//     SignupScreenState::SignupScreenState(QObject *parent)
//         : EmailCodeFormState({.emailLengthLimit = 250, ...}, parent) {}

#include "common/base_state.h"

#include <QCoroTask>
#include <optional>

namespace ostrel {

class ApiError;
class SendCodeCountdown;

// What sets the two screens' forms apart, besides their facade operation.
struct EmailCodeRules {
    // Longer input is cut (the fields' own limit by default).
    int emailLengthLimit = 32767;
    int passwordLengthLimit = 32767;
    // Whether the address must have the form of one before a code is asked for; otherwise it only must not
    // be blank, and its form is left to the service.
    bool checksAddressForm = false;
};

class EmailCodeFormState : public ostrel::BaseState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The e-mail code form is the base of the signup and forgot-password screens")
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY emailChanged)
    Q_PROPERTY(QString verificationCode READ verificationCode WRITE setVerificationCode NOTIFY
                   verificationCodeChanged)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY passwordChanged)
    Q_PROPERTY(
        QString confirmPassword READ confirmPassword WRITE setConfirmPassword NOTIFY confirmPasswordChanged)
    Q_PROPERTY(bool isSendingCode READ isSendingCode NOTIFY sendCodeChanged)
    Q_PROPERTY(int sendCodeCountdown READ sendCodeCountdown NOTIFY sendCodeChanged)
    Q_PROPERTY(bool canSendCode READ canSendCode NOTIFY sendCodeChanged)
    Q_PROPERTY(QString sendButtonTitle READ sendButtonTitle NOTIFY sendButtonTitleChanged)
    Q_PROPERTY(QString sendButtonAccessibleName READ sendButtonAccessibleName NOTIFY sendButtonTitleChanged)
    Q_PROPERTY(bool isSubmitting READ isSubmitting NOTIFY isSubmittingChanged)
    Q_PROPERTY(int emailLengthLimit READ emailLengthLimit CONSTANT)
    Q_PROPERTY(int passwordLengthLimit READ passwordLengthLimit CONSTANT)
    // The field that has (or was last asked to take) the keyboard focus. The page writes it when the user
    // moves the focus and follows focusRequested.
    Q_PROPERTY(Field focusedField READ focusedField WRITE setFocusedField NOTIFY focusedFieldChanged)

public:
    enum class Field { None, Email, VerificationCode, Password, ConfirmPassword };
    Q_ENUM(Field)

    static constexpr int minimumPasswordLength = 6;

    explicit EmailCodeFormState(EmailCodeRules rules, QObject *parent = nullptr);

    int emailLengthLimit() const { return m_rules.emailLengthLimit; }
    int passwordLengthLimit() const { return m_rules.passwordLengthLimit; }

    QString email() const { return m_email; }
    void setEmail(const QString &email);
    QString verificationCode() const { return m_verificationCode; }
    void setVerificationCode(const QString &code);
    QString password() const { return m_password; }
    void setPassword(const QString &password);
    QString confirmPassword() const { return m_confirmPassword; }
    void setConfirmPassword(const QString &password);
    bool isSendingCode() const { return m_isSendingCode; }
    int sendCodeCountdown() const;
    bool canSendCode() const { return !m_isSendingCode && sendCodeCountdown() == 0; }
    QString sendButtonTitle() const;
    QString sendButtonAccessibleName() const;
    Field focusedField() const { return m_focusedField; }
    void setFocusedField(Field field);
    bool isSubmitting() const { return m_isSubmitting; }

    Q_INVOKABLE void sendCodeButtonClicked();
    Q_INVOKABLE void submit();

signals:
    void emailChanged();
    void verificationCodeChanged();
    void passwordChanged();
    void confirmPasswordChanged();
    void sendCodeChanged();
    void sendButtonTitleChanged();
    void focusedFieldChanged();
    void isSubmittingChanged();
    // The page moves the keyboard focus to `field`.
    void focusRequested(ostrel::EmailCodeFormState::Field field);

protected:
    // What the form holds when it is submitted, without blanks at the ends.
    struct Entries {
        QString email;
        QString code;
        QString password;
        QString confirmation;
    };

    void afterFirstFrame() override;

    // The screen's checks of the whole form: false (through refuse) at the first that fails.
    virtual bool validate(const Entries &entries) = 0;
    // The screen's operation on the checked form; it ends the submission (setSubmitting(false)) unless it
    // leaves the screen.
    virtual QCoro::Task<> submitEntries(Entries entries) = 0;

    // The screen's facade operation: true when the service mailed a code; raises the service's refusal.
    virtual QCoro::Task<bool> requestCode(QString email) = 0;
    // The screen's error dialog text for the service's refusal to mail a code.
    virtual std::optional<QString> codeRefusalText(const ApiError &error) const = 0;

    void requestFocus(Field field);
    void showError(std::optional<QString> message);
    // A check of the form that failed: moves the focus to `field` and, given a text, explains itself in an
    // error dialog. Always false.
    bool refuse(Field field, const char *messageKey = nullptr);
    void setSubmitting(bool submitting);

private:
    QCoro::Task<> sendCode(QString email);
    void setSendingCode(bool sending);

    const EmailCodeRules m_rules;
    QString m_email;
    QString m_verificationCode;
    QString m_password;
    QString m_confirmPassword;
    bool m_isSendingCode = false;
    bool m_isSubmitting = false;
    SendCodeCountdown *m_countdown;
    Field m_focusedField = Field::None;
};

} // namespace ostrel
