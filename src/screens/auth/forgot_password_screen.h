#pragma once
// The forgot-password screen (route "/forgotPassword"): the service mails a code to the account's
// address, and the code with a new password replaces the old one (the form's submit). The screen then signs
// in with the new password and the main screen replaces the whole route stack; when that sign-in fails,
// the user is told that the password was changed and goes to the login screen.

#include "screens/auth/email_code_form.h"

namespace ostrel {

class ForgotPasswordScreenState : public ostrel::EmailCodeFormState {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit ForgotPasswordScreenState(QObject *parent = nullptr);

protected:
    QCoro::Task<bool> requestCode(QString email) override;
    std::optional<QString> codeRefusalText(const ApiError &error) const override;
    bool validate(const Entries &entries) override;
    // Changes the password, then signs in with it.
    QCoro::Task<> submitEntries(Entries entries) override;

private:
    QCoro::Task<> signInByHand();
};

} // namespace ostrel
