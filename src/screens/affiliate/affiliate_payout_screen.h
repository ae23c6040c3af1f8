#pragma once
// The payout request (route "/affiliate/payout"): bank, payee and account, and the available balance,
// which is paid out as a whole (the request carries no amount). A granted request shows the success
// dialog and goes back to the hub; a refused one shows the error dialog, with the service's own words
// when it gave any, and keeps what was typed.

#include "screens/affiliate/affiliate_balance_state.h"

#include <QCoroTask>

namespace ostrel {

class AffiliatePayoutScreenState : public ostrel::AffiliateBalanceState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString bank READ bank WRITE setBank NOTIFY bankChanged)
    Q_PROPERTY(QString payee READ payee WRITE setPayee NOTIFY payeeChanged)
    Q_PROPERTY(QString account READ account WRITE setAccount NOTIFY accountChanged)
    Q_PROPERTY(bool submitting READ isSubmitting NOTIFY submittingChanged)
    Q_PROPERTY(bool confirmEnabled READ isConfirmEnabled NOTIFY balanceChanged)
    // The form is scrolled away from its top: the page writes it, the app bar is tinted by it.
    Q_PROPERTY(bool scrolled READ isScrolled WRITE setScrolled NOTIFY scrolledChanged)
    // The field that has (or was last asked to take) the keyboard focus; the page follows focusRequested.
    Q_PROPERTY(Field focusedField READ focusedField WRITE setFocusedField NOTIFY focusedFieldChanged)

public:
    enum class Field { None, Bank, Payee, Account };
    Q_ENUM(Field)

    explicit AffiliatePayoutScreenState(QObject *parent = nullptr);

    QString bank() const { return m_bank; }
    void setBank(const QString &bank);
    QString payee() const { return m_payee; }
    void setPayee(const QString &payee);
    QString account() const { return m_account; }
    void setAccount(const QString &account);
    bool isSubmitting() const { return m_submitting; }
    bool isConfirmEnabled() const;
    bool isScrolled() const { return m_scrolled; }
    void setScrolled(bool scrolled);
    Field focusedField() const { return m_focusedField; }
    void setFocusedField(Field field);

    // The Confirm button: the first blank field takes the focus, or the request goes out.
    Q_INVOKABLE void confirm();

signals:
    void bankChanged();
    void payeeChanged();
    void accountChanged();
    void submittingChanged();
    void scrolledChanged();
    void focusedFieldChanged();
    // The page moves the keyboard focus to `field` (None: away from every field).
    void focusRequested(ostrel::AffiliatePayoutScreenState::Field field);

private:
    QCoro::Task<> requestPayout(QString bank, QString payee, QString account);
    QCoro::Task<> payoutGranted();
    QCoro::Task<> payoutRefused(std::optional<QString> serviceMessage);
    Field firstBlankField() const;
    void requestFocus(Field field);
    void setSubmitting(bool submitting);

    QString m_bank;
    QString m_payee;
    QString m_account;
    bool m_submitting = false;
    bool m_scrolled = false;
    Field m_focusedField = Field::None;
};

} // namespace ostrel
