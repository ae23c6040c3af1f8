#pragma once
// The forgot-password screen (route "/forgotPassword"): the service mails a code to the account's
// address, and the code with a new password replaces the old one. The screen then signs in with the new
// password and the main screen replaces the whole route stack.

#include "screens/auth/email_code_form.h"

namespace ostrel {

class ForgotPasswordScreenState : public ostrel::EmailCodeFormState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isChangingPassword READ isChangingPassword NOTIFY isChangingPasswordChanged)

public:
    explicit ForgotPasswordScreenState(QObject *parent = nullptr);

    bool isChangingPassword() const { return m_isChangingPassword; }

    Q_INVOKABLE void confirmButtonClicked();

signals:
    void isChangingPasswordChanged();

protected:
    QCoro::Task<bool> requestCode(QString email) override;
    std::optional<QString> codeRefusalText(const ApiError &error) const override;

private:
    QCoro::Task<> changePassword(QString email, QString code, QString password);
    // The first failing check moves the focus (and may explain itself in a dialog); false then.
    bool validate(const QString &email, const QString &code, const QString &password,
                  const QString &confirmation);
    void setChangingPassword(bool changing);

    bool m_isChangingPassword = false;
};

} // namespace ostrel
