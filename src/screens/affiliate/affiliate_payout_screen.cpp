/*
 * Holds the payout form: the three texts, the submitting flag and the focused field, and each
 * setter emits only on a change. confirm() gives the focus to the first blank field or, when all
 * three are filled, raises submitting and starts requestPayout detached. That coroutine awaits the
 * service. A grant shows the success dialog and pops back to the hub; a refusal or failure clears
 * submitting and shows the error dialog, with the service's message added when there is one.
 */
#include "screens/affiliate/affiliate_payout_screen.h"

#include "api/api_error.h"
#include "app/app.h"
#include "app/navigator.h"
#include "platform/logging.h"
#include "ui/dialogs.h"
#include "utils/detached_task.h"
#include "utils/string_helper.h"

namespace ostrel {

namespace {

// Where a granted payout returns to.
const QString hubRoute = QStringLiteral("/affiliate");

} // namespace

AffiliatePayoutScreenState::AffiliatePayoutScreenState(QObject *parent)
    : AffiliateBalanceState(Loading::AtFirst, parent) {}

void AffiliatePayoutScreenState::setBank(const QString &bank) {
    if (m_bank == bank) return;
    m_bank = bank;
    emit bankChanged();
}

void AffiliatePayoutScreenState::setPayee(const QString &payee) {
    if (m_payee == payee) return;
    m_payee = payee;
    emit payeeChanged();
}

void AffiliatePayoutScreenState::setAccount(const QString &account) {
    if (m_account == account) return;
    m_account = account;
    emit accountChanged();
}

// Reads only the balance state, hence the property's balanceChanged notification; blank fields are
// left to confirm().
bool AffiliatePayoutScreenState::isConfirmEnabled() const {
    return !isLoading() && !hasBalanceFailed() && isPayoutAvailable();
}

void AffiliatePayoutScreenState::setScrolled(bool scrolled) {
    if (m_scrolled == scrolled) return;
    m_scrolled = scrolled;
    emit scrolledChanged();
}

void AffiliatePayoutScreenState::setFocusedField(Field field) {
    if (m_focusedField == field) return;
    m_focusedField = field;
    emit focusedFieldChanged();
}

// Emits focusRequested even when the field already has the focus, the case in which
// setFocusedField emits nothing.
void AffiliatePayoutScreenState::requestFocus(Field field) {
    setFocusedField(field);
    emit focusRequested(field);
}

void AffiliatePayoutScreenState::setSubmitting(bool submitting) {
    if (m_submitting == submitting) return;
    m_submitting = submitting;
    emit submittingChanged();
}

// Checks the fields in form order and counts whitespace-only text as blank: bank "x" with payee "
// " gives Payee.
AffiliatePayoutScreenState::Field AffiliatePayoutScreenState::firstBlankField() const {
    if (StringHelper::isNullOrWhitespace(m_bank)) return Field::Bank;
    if (StringHelper::isNullOrWhitespace(m_payee)) return Field::Payee;
    if (StringHelper::isNullOrWhitespace(m_account)) return Field::Account;
    return Field::None;
}

void AffiliatePayoutScreenState::confirm() {
    if (!isConfirmEnabled() || m_submitting) return;
    if (const Field blank = firstBlankField(); blank != Field::None) {
        requestFocus(blank);
        return;
    }
    requestFocus(Field::None);
    setSubmitting(true);
    // Sent as typed: blanks inside or around a bank or account name may matter to the bank.
    runDetached(requestPayout(m_bank, m_payee, m_account), lcUi());
}

QCoro::Task<> AffiliatePayoutScreenState::requestPayout(QString bank, QString payee, QString account) {
    // Stays false when either handler runs, so every failure ends in payoutRefused; only ApiError
    // supplies a message.
    bool granted = false;
    std::optional<QString> serviceMessage;
    try {
        granted = co_await whileShown(App().requestPayout(bank, payee, account));
    } catch (const ApiError &error) {
        qCWarning(lcUi).noquote() << "The payout was refused:" << error.what();
        serviceMessage = error.message;
    } catch (const std::exception &error) {
        reportUnexpected(error, "The payout request failed");
    }
    // The dialogs are awaited here because C++ allows no co_await inside a catch handler.
    if (granted)
        co_await payoutGranted();
    else
        co_await payoutRefused(serviceMessage);
}

QCoro::Task<> AffiliatePayoutScreenState::payoutGranted() {
    co_await whileShown(showSuccessDialog(loc("AffiliatePayoutScreenSuccessDialogText")));
    // The hub reloads its balance when it is uncovered.
    navigator().popUntil(hubRoute);
}

QCoro::Task<> AffiliatePayoutScreenState::payoutRefused(std::optional<QString> serviceMessage) {
    // Cleared before the dialog so the form can be confirmed again, with its texts kept.
    setSubmitting(false);
    QString text = loc("AffiliatePayoutScreenErrorDialogText");
    if (serviceMessage && !serviceMessage->trimmed().isEmpty())
        text += QStringLiteral("\n\n") + *serviceMessage;
    co_await showErrorDialog(text);
}

} // namespace ostrel
