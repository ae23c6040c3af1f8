#include "screens/auth/forgot_password_screen.h"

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

namespace {

void showError(const char *messageKey) {
    runDetached(showErrorDialog(BaseState::loc(messageKey)), lcUi());
}

// The service's own words for an address it does not know (or will not serve).
const QString accountNotFoundMessage = QStringLiteral("Account not found or banned");

} // namespace

ForgotPasswordScreenState::ForgotPasswordScreenState(QObject *parent)
    : BaseState(parent), m_countdown(new SendCodeCountdown(this)) {
    connect(m_countdown, &SendCodeCountdown::secondsLeftChanged, this,
            &ForgotPasswordScreenState::sendCodeChanged);
    connect(m_countdown, &SendCodeCountdown::titleChanged, this,
            &ForgotPasswordScreenState::sendButtonTitleChanged);
}

// --- Fields and flags

void ForgotPasswordScreenState::setEmail(const QString &email) {
    if (m_email == email) return;
    m_email = email;
    emit emailChanged();
}

void ForgotPasswordScreenState::setVerificationCode(const QString &code) {
    if (m_verificationCode == code) return;
    m_verificationCode = code;
    emit verificationCodeChanged();
}

void ForgotPasswordScreenState::setNewPassword(const QString &password) {
    if (m_newPassword == password) return;
    m_newPassword = password;
    emit newPasswordChanged();
}

void ForgotPasswordScreenState::setConfirmPassword(const QString &password) {
    if (m_confirmPassword == password) return;
    m_confirmPassword = password;
    emit confirmPasswordChanged();
}

void ForgotPasswordScreenState::setFocusedField(Field field) {
    if (m_focusedField == field) return;
    m_focusedField = field;
    emit focusedFieldChanged();
}

void ForgotPasswordScreenState::requestFocus(Field field) {
    setFocusedField(field);
    emit focusRequested(field);
}

void ForgotPasswordScreenState::setChangingPassword(bool changing) {
    if (m_isChangingPassword == changing) return;
    m_isChangingPassword = changing;
    emit isChangingPasswordChanged();
}

void ForgotPasswordScreenState::setSendingCode(bool sending) {
    if (m_isSendingCode == sending) return;
    m_isSendingCode = sending;
    emit sendCodeChanged();
}

int ForgotPasswordScreenState::sendCodeCountdown() const {
    return m_countdown->secondsLeft();
}

QString ForgotPasswordScreenState::sendButtonTitle() const {
    return m_countdown->title();
}

void ForgotPasswordScreenState::afterFirstFrame() {
    m_countdown->showSendTitle();
}

// --- Sending a code

void ForgotPasswordScreenState::sendCodeButtonClicked() {
    if (!canSendCode()) return;
    const QString email = m_email.trimmed();
    if (!StringHelper::isEmail(email)) {
        requestFocus(Field::Email);
        return;
    }
    setSendingCode(true);
    runDetached(sendCode(email), lcUi());
}

QCoro::Task<> ForgotPasswordScreenState::sendCode(QString email) {
    try {
        const bool sent = co_await whileShown(App().sendPasswordResetCode(email));
        if (sent) {
            m_countdown->start();
            runDetached(showSuccessDialog(loc("ForgotPasswordScreenVerificationCodeSentDialogText")), lcUi());
        } else {
            showError("ForgotPasswordScreenFailedToSendVerificationCodeDialogText");
        }
    } catch (const ApiError &error) {
        // The service explained itself: say so, and leave the focus where the user put it.
        showError(error.message == accountNotFoundMessage
                      ? "ForgotPasswordScreenAccountNotFoundDialogText"
                      : "ForgotPasswordScreenFailedToSendVerificationCodeDialogText");
        setSendingCode(false);
        co_return;
    } catch (const std::exception &error) {
        reportUnexpected(error);
        showError("ForgotPasswordScreenFailedToSendVerificationCodeDialogText");
    }
    setSendingCode(false);
    requestFocus(Field::VerificationCode);
}

// --- Changing the password

bool ForgotPasswordScreenState::validate(const QString &email, const QString &code, const QString &password,
                                         const QString &confirmation) {
    const auto fail = [this](Field field, const char *messageKey = nullptr) {
        requestFocus(field);
        if (messageKey) showError(messageKey);
        return false;
    };
    // The form of the address is left to the service here.
    if (email.isEmpty()) return fail(Field::Email);
    if (code.isEmpty()) return fail(Field::VerificationCode);
    if (password.isEmpty()) return fail(Field::NewPassword);
    if (password.size() < minimumPasswordLength)
        return fail(Field::NewPassword, "SignupScreenMinimumPasswordLengthErrorDialogText");
    if (confirmation.isEmpty() || confirmation != password) return fail(Field::ConfirmPassword);
    return true;
}

void ForgotPasswordScreenState::confirmButtonClicked() {
    if (m_isChangingPassword) return;
    const QString email = m_email.trimmed();
    const QString code = m_verificationCode.trimmed();
    const QString password = m_newPassword.trimmed();
    if (!validate(email, code, password, m_confirmPassword.trimmed())) return;
    setChangingPassword(true);
    runDetached(changePassword(email, code, password), lcUi());
}

QCoro::Task<> ForgotPasswordScreenState::changePassword(QString email, QString code, QString password) {
    bool signedIn = false;
    try {
        const bool changed = co_await whileShown(App().changePassword(email, code, password));
        if (!changed) {
            showError("ForgotPasswordScreenFailedToChangePasswordDialogText");
            setChangingPassword(false);
            co_return;
        }
        signedIn = co_await whileShown(App().login(email, password));
    } catch (const std::exception &error) {
        // Both calls fold their failures into false; anything else is a fault to report.
        reportUnexpected(error);
    }
    if (signedIn) {
        navigator().replaceAll(QStringLiteral("/main"));
        co_return;
    }
    // The password may have changed even so: the user signs in by hand, no dialog.
    setChangingPassword(false);
}

} // namespace ostrel
