#include "screens/auth/signup_screen.h"

#include "api/api_error.h"
#include "app/app.h"
#include "app/navigator.h"
#include "platform/crash_reporter.h"
#include "platform/logging.h"
#include "screens/auth/send_code_countdown.h"
#include "ui/dialogs.h"
#include "utils/detached_task.h"
#include "utils/string_helper.h"

namespace ostrel {

std::optional<QString> signupErrorText(const ApiError &error) {
    const QString code = error.code.value_or(QString());
    if (code == u"UsernameAlreadyTaken")
        return BaseState::loc("SignupScreenUsernameAlreadyTakenErrorDialogText");
    if (code == u"EmailAlreadyTaken") return BaseState::loc("SignupScreenEmailAlreadyTakenErrorDialogText");
    if (code == u"InvalidVerificationCode")
        return BaseState::loc("SignupScreenVerificationCodeIsInvalidErrorDialogText");
    return error.message;
}

SignupScreenState::SignupScreenState(QObject *parent)
    : BaseState(parent), m_countdown(new SendCodeCountdown(this)) {
    connect(m_countdown, &SendCodeCountdown::secondsLeftChanged, this, &SignupScreenState::sendCodeChanged);
    connect(m_countdown, &SendCodeCountdown::titleChanged, this, &SignupScreenState::sendButtonTitleChanged);
}

// --- Fields

void SignupScreenState::setEmail(const QString &email) {
    const QString cut = email.left(emailLengthLimit());
    if (m_email == cut) return;
    m_email = cut;
    emit emailChanged();
}

void SignupScreenState::setVerificationCode(const QString &code) {
    if (m_verificationCode == code) return;
    m_verificationCode = code;
    emit verificationCodeChanged();
}

void SignupScreenState::setPassword(const QString &password) {
    const QString cut = password.left(passwordLengthLimit());
    if (m_password == cut) return;
    m_password = cut;
    emit passwordChanged();
}

void SignupScreenState::setConfirmPassword(const QString &password) {
    const QString cut = password.left(passwordLengthLimit());
    if (m_confirmPassword == cut) return;
    m_confirmPassword = cut;
    emit confirmPasswordChanged();
}

void SignupScreenState::setFocusedField(Field field) {
    if (m_focusedField == field) return;
    m_focusedField = field;
    emit focusedFieldChanged();
}

void SignupScreenState::requestFocus(Field field) {
    setFocusedField(field);
    emit focusRequested(field);
}

// --- Flags

void SignupScreenState::setSigningUp(bool signingUp) {
    if (m_isSigningUp == signingUp) return;
    m_isSigningUp = signingUp;
    emit isSigningUpChanged();
}

void SignupScreenState::setSendingCode(bool sendingCode) {
    if (m_isSendingCode == sendingCode) return;
    m_isSendingCode = sendingCode;
    emit sendCodeChanged();
}

int SignupScreenState::sendCodeCountdown() const {
    return m_countdown->secondsLeft();
}

QString SignupScreenState::sendButtonTitle() const {
    return m_countdown->title();
}

void SignupScreenState::afterFirstFrame() {
    m_countdown->showSendTitle();
}

void SignupScreenState::showError(std::optional<QString> message) {
    runDetached(showErrorDialog(std::move(message)), lcUi());
}

// --- Links

void SignupScreenState::openLogin() {
    navigator().push(QStringLiteral("/login"));
}

void SignupScreenState::openSupportChat() {
    runDetached(App().showSupportChat(), lcUi());
}

// --- Sending a code

void SignupScreenState::sendCodeButtonClicked() {
    if (!canSendCode()) return;
    // The form of the address is left to the service here.
    const QString email = m_email.trimmed();
    if (email.isEmpty()) {
        requestFocus(Field::Email);
        return;
    }
    setSendingCode(true);
    runDetached(sendCode(email), lcUi());
}

QCoro::Task<> SignupScreenState::sendCode(QString email) {
    try {
        const bool sent = co_await whileShown(App().sendRegistrationCode(email));
        if (sent) {
            m_countdown->start();
            runDetached(showSuccessDialog(loc("ForgotPasswordScreenVerificationCodeSentDialogText")), lcUi());
        } else {
            showError(loc("ForgotPasswordScreenFailedToSendVerificationCodeDialogText"));
        }
    } catch (const ApiError &error) {
        // The service explained itself: say so, and leave the focus where the user put it.
        showError(signupErrorText(error));
        setSendingCode(false);
        co_return;
    } catch (const std::exception &error) {
        reportUnexpected(error);
        showError(loc("ForgotPasswordScreenFailedToSendVerificationCodeDialogText"));
    }
    setSendingCode(false);
    requestFocus(Field::VerificationCode);
}

// --- Signing up

bool SignupScreenState::validate(const QString &email, const QString &code, const QString &password,
                                 const QString &confirmation) {
    const auto fail = [this](Field field, const char *messageKey = nullptr) {
        requestFocus(field);
        if (messageKey) showError(loc(messageKey));
        return false;
    };
    if (email.isEmpty()) return fail(Field::Email);
    if (!StringHelper::isEmail(email)) return fail(Field::Email, "SignupScreenEmailIsInvalidText");
    if (code.isEmpty()) return fail(Field::VerificationCode);
    if (password.isEmpty()) return fail(Field::Password);
    if (password.size() < minimumPasswordLength)
        return fail(Field::Password, "SignupScreenMinimumPasswordLengthErrorDialogText");
    if (confirmation.isEmpty()) return fail(Field::ConfirmPassword);
    if (confirmation != password) return fail(Field::Password, "SignupScreenPasswordsDoNotMatchText");
    return true;
}

void SignupScreenState::signupButtonClicked() {
    if (m_isSigningUp) return;
    const QString email = m_email.trimmed();
    const QString code = m_verificationCode.trimmed();
    const QString password = m_password.trimmed();
    if (!validate(email, code, password, m_confirmPassword.trimmed())) return;
    setSigningUp(true);
    runDetached(signUp(email, password, code), lcUi());
}

QCoro::Task<> SignupScreenState::signUp(QString email, QString password, QString code) {
    try {
        const bool registered = co_await whileShown(App().register2(email, password, code));
        if (registered) {
            // The main screen takes this screen's place in the history.
            navigator().pushReplacement(QStringLiteral("/main"));
            setSigningUp(false);
            co_return;
        }
        setSigningUp(false);
        showError(loc("SignupScreenFailedToSignupErrorDialogText"));
    } catch (const ApiError &error) {
        showError(signupErrorText(error));
        setSigningUp(false);
    } catch (const std::exception &error) {
        reportUnexpected(error);
        setSigningUp(false);
        showError(loc("SignupScreenFailedToSignupErrorDialogText"));
    }
}

} // namespace ostrel
