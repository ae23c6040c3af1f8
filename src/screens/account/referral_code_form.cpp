/*
 * Filters what the user types, checks the cleaned code's length on submit, and sends it through
 * the screen's send override in a detached coroutine. isSubmitting blocks a second request and is
 * cleared before the outcome is shown. Success closes the route, and every refusal shows an error
 * dialog chosen from the screen's rules.
 */
#include "screens/account/referral_code_form.h"

#include "api/api_error.h"
#include "platform/logging.h"
#include "ui/dialogs.h"
#include "utils/detached_task.h"

#include <QRegularExpression>

namespace ostrel {

namespace {

QString withoutForbiddenCharacters(const QString &text) {
    // The pattern is case-sensitive, so "A" is removed rather than lowered.
    static const QRegularExpression forbidden(QStringLiteral("[^a-z0-9_]"));
    return QString(text).remove(forbidden);
}

} // namespace

ReferralCodeFormState::ReferralCodeFormState(ReferralCodeRules rules, QObject *parent)
    : BaseState(parent), m_rules(std::move(rules)) {}

QString ReferralCodeFormState::cleaned(const QString &text) {
    return withoutForbiddenCharacters(text.trimmed());
}

void ReferralCodeFormState::setCode(const QString &typed) {
    const QString kept = withoutForbiddenCharacters(typed).left(maximumCodeLength);
    // Returns early only when nothing was dropped and the code is unchanged. Typing "ab!" over
    // "ab" still emits, so the field goes back to "ab".
    if (m_code == kept && typed == kept) return;
    m_code = kept;
    // Also when only dropped characters changed the text: the field shows the kept code again.
    emit codeChanged();
}

void ReferralCodeFormState::setCodeAsIs(const QString &text) {
    if (m_code == text) return;
    m_code = text;
    emit codeChanged();
}

void ReferralCodeFormState::setSubmitting(bool submitting) {
    if (m_isSubmitting == submitting) return;
    m_isSubmitting = submitting;
    emit isSubmittingChanged();
}

void ReferralCodeFormState::showError(const char *textKey) {
    runDetached(showErrorDialog(loc(textKey)), lcUi());
}

// The first matching error code wins; an unknown code falls back to failureText.
const char *ReferralCodeFormState::refusalText(const QString &errorCode) const {
    for (const auto &[code, text] : m_rules.errorTexts)
        if (code == errorCode) return text;
    return m_rules.failureText;
}

void ReferralCodeFormState::refuseLength(const QString &code, const char *textKey) {
    // The field shows the cleaned code, so the user sees the text whose length was refused.
    setCodeAsIs(code);
    showError(textKey);
    emit focusRequested();
}

void ReferralCodeFormState::submit() {
    // One request at a time: the button stays pressable, a second press waits for the answer.
    if (m_isSubmitting) return;
    const QString code = cleaned(m_code);
    // Lengths are those of the cleaned code. A prefilled " abc_1 " counts as 5 and fails the bind
    // screen's minimum of 6.
    if (code.size() < m_rules.minimumLength) return refuseLength(code, m_rules.minimumLengthText);
    if (code.size() > maximumCodeLength) return refuseLength(code, m_rules.maximumLengthText);
    setSubmitting(true);
    runDetached(sendAndClose(code), lcUi());
}

QCoro::Task<> ReferralCodeFormState::sendAndClose(QString code) {
    bool taken = false;
    // The service's error code when it refused with one.
    std::optional<QString> errorCode;
    try {
        taken = co_await whileShown(send(code));
    } catch (const ApiError &error) {
        // An ApiError without a code becomes an empty code, which matches no entry here and so
        // shows failureText.
        errorCode = error.code.value_or(QString());
    } catch (const std::exception &error) {
        reportUnexpected(error);
    }
    // Cleared before the route closes or the dialog opens, so a press after a refusal can send
    // again.
    setSubmitting(false);
    if (taken) {
        closeRoute();
        co_return;
    }
    showError(errorCode ? refusalText(*errorCode) : m_rules.failureText);
}

} // namespace ostrel
