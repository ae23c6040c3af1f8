#pragma once
// The commission balance (route "/affiliate/balance"): a spinner until the balance arrives (a failure with
// a way to try again when it does not), then the amount; Pay Out opens the payout request from a balance
// of 20 on.

#include "screens/affiliate/affiliate_balance_state.h"

namespace ostrel {

class AffiliateBalanceScreenState : public ostrel::AffiliateBalanceState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool payoutEnabled READ isPayoutAvailable NOTIFY balanceChanged)

public:
    explicit AffiliateBalanceScreenState(QObject *parent = nullptr);

    // The amount without the "$", which the page draws smaller: "7.50".
    QString balanceText() const override;

    Q_INVOKABLE void openPayout();
};

} // namespace ostrel
