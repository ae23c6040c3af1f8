/*
 * Holds the fields of the mailed-code form and drives its send-code button and its submission. The
 * subclass supplies the address request, the refusal wording, the validation and the final
 * operation. Setters cut input to the rules' limits and emit only on a real change, and the
 * countdown's signals are passed on as the form's own. sendCodeButtonClicked checks canSendCode,
 * sets the sending flag and runs sendCode detached. submit trims the fields, asks validate, then
 * sets isSubmitting before handing the entries to submitEntries, which has to clear it.
 */
#include "screens/auth/email_code_form.h"

#include "api/api_error.h"
#include "platform/logging.h"
#include "screens/auth/send_code_countdown.h"
#include "ui/dialogs.h"
#include "utils/detached_task.h"
#include "utils/string_helper.h"

namespace ostrel {

namespace {

const char *const codeNotSentText = "ForgotPasswordScreenFailedToSendVerificationCodeDialogText";

// Sets `field` to `text` cut at `limit`; true when that changed it.
bool assignCut(QString &field, const QString &text, int limit) {
    const QString cut = text.left(limit);
    if (field == cut) return false;
    field = cut;
    return true;
}

} // namespace

EmailCodeFormState::EmailCodeFormState(EmailCodeRules rules, QObject *parent)
    : BaseState(parent), m_rules(rules), m_countdown(new SendCodeCountdown(this)) {
    // The sending flag and the countdown both feed canSendCode, so a change in either raises the
    // same sendCodeChanged.
    connect(m_countdown, &SendCodeCountdown::secondsLeftChanged, this, &EmailCodeFormState::sendCodeChanged);
    connect(m_countdown, &SendCodeCountdown::titleChanged, this, &EmailCodeFormState::sendButtonTitleChanged);
}

// --- Fields

void EmailCodeFormState::setEmail(const QString &email) {
    if (assignCut(m_email, email, m_rules.emailLengthLimit)) emit emailChanged();
}

void EmailCodeFormState::setVerificationCode(const QString &code) {
    // Unlike the address and the two passwords, the code is stored uncut.
    if (m_verificationCode == code) return;
    m_verificationCode = code;
    emit verificationCodeChanged();
}

void EmailCodeFormState::setPassword(const QString &password) {
    if (assignCut(m_password, password, m_rules.passwordLengthLimit)) emit passwordChanged();
}

void EmailCodeFormState::setConfirmPassword(const QString &password) {
    if (assignCut(m_confirmPassword, password, m_rules.passwordLengthLimit)) emit confirmPasswordChanged();
}

void EmailCodeFormState::setFocusedField(Field field) {
    if (m_focusedField == field) return;
    m_focusedField = field;
    emit focusedFieldChanged();
}

void EmailCodeFormState::requestFocus(Field field) {
    setFocusedField(field);
    emit focusRequested(field);
}

void EmailCodeFormState::showError(std::optional<QString> message) {
    // The dialog runs detached, so the caller goes on at once.
    runDetached(showErrorDialog(std::move(message)), lcUi());
}

bool EmailCodeFormState::refuse(Field field, const char *messageKey) {
    requestFocus(field);
    if (messageKey) showError(loc(messageKey));
    return false;
}

void EmailCodeFormState::setSubmitting(bool submitting) {
    if (m_isSubmitting == submitting) return;
    m_isSubmitting = submitting;
    emit isSubmittingChanged();
}

void EmailCodeFormState::submit() {
    // A second press while a submission runs is ignored. setSubmitting(true) below is called
    // before any await, so there is no gap for a second press.
    if (m_isSubmitting) return;
    const Entries entries{.email = m_email.trimmed(),
                          .code = m_verificationCode.trimmed(),
                          .password = m_password.trimmed(),
                          .confirmation = m_confirmPassword.trimmed()};
    if (!validate(entries)) return;
    setSubmitting(true);
    runDetached(submitEntries(entries), lcUi());
}

// --- The send-code button

void EmailCodeFormState::setSendingCode(bool sending) {
    if (m_isSendingCode == sending) return;
    m_isSendingCode = sending;
    emit sendCodeChanged();
}

int EmailCodeFormState::sendCodeCountdown() const {
    return m_countdown->secondsLeft();
}

QString EmailCodeFormState::sendButtonTitle() const {
    return m_countdown->title();
}

QString EmailCodeFormState::sendButtonAccessibleName() const {
    return m_countdown->accessibleName();
}

void EmailCodeFormState::afterFirstFrame() {
    m_countdown->showSendTitle();
}

void EmailCodeFormState::sendCodeButtonClicked() {
    if (!canSendCode()) return;
    const QString email = m_email.trimmed();
    // With checksAddressForm false, "abc" passes here and the service judges it. With it true,
    // isEmail must accept the address first.
    const bool addressGiven = m_rules.checksAddressForm ? StringHelper::isEmail(email) : !email.isEmpty();
    if (!addressGiven) {
        requestFocus(Field::Email);
        return;
    }
    setSendingCode(true);
    runDetached(sendCode(email), lcUi());
}

// canSendCode stays false from setSendingCode(true) until the flag is cleared on an exit path
// below, so only one request is in flight at a time.
QCoro::Task<> EmailCodeFormState::sendCode(QString email) {
    try {
        const bool sent = co_await whileShown(requestCode(email));
        if (sent) {
            // The countdown starts while isSendingCode is still true, so canSendCode never turns
            // true between the answer and the first tick.
            m_countdown->start();
            runDetached(showSuccessDialog(loc("ForgotPasswordScreenVerificationCodeSentDialogText")), lcUi());
        } else {
            showError(loc(codeNotSentText));
        }
    } catch (const ApiError &error) {
        // The service explained itself: say so, and leave the focus where the user put it.
        showError(codeRefusalText(error));
        setSendingCode(false);
        co_return;
    } catch (const std::exception &error) {
        // Any other exception is reported as unexpected and then treated like a false answer.
        reportUnexpected(error);
        showError(loc(codeNotSentText));
    }
    setSendingCode(false);
    // Reached after a success, a false answer or an unexpected error, so the user's next
    // keystrokes go to the code field.
    requestFocus(Field::VerificationCode);
}

} // namespace ostrel
