#pragma once
// The signup screen (route "/signup"): creates an account from an e-mail address, a code the service
// mails to it and a password (the form's submit). After a code was sent, the send-code button waits out a
// countdown of 60 one-second ticks. Success replaces this screen with the main screen.

#include "screens/auth/email_code_form.h"

namespace ostrel {

class SignupScreenState : public ostrel::EmailCodeFormState {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit SignupScreenState(QObject *parent = nullptr);

    // The "Login, if you have an account" link.
    Q_INVOKABLE void openLogin();
    Q_INVOKABLE void openSupportChat();

protected:
    QCoro::Task<bool> requestCode(QString email) override;
    std::optional<QString> codeRefusalText(const ApiError &error) const override;
    bool validate(const Entries &entries) override;
    // Signs up.
    QCoro::Task<> submitEntries(Entries entries) override;
};

// The dialog text for a failure the service explained: its own message unless the code is one the
// screen words itself. None when the service gave no message.
std::optional<QString> signupErrorText(const ApiError &error);

} // namespace ostrel
