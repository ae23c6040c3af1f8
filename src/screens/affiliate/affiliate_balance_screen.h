#pragma once
// The commission balance (route "/affiliate/balance"): a spinner until the balance arrives (for good when
// it never does), then the amount; Pay Out opens the payout request from a balance of 20 on.

#include "api/json_reader.h"
#include "common/base_state.h"

#include <QCoroTask>

namespace ostrel {

class AffiliateBalanceScreenState : public ostrel::BaseState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool loading READ isLoading NOTIFY balanceChanged)
    Q_PROPERTY(QString balanceText READ balanceText NOTIFY balanceChanged)
    Q_PROPERTY(bool payoutEnabled READ isPayoutEnabled NOTIFY balanceChanged)

public:
    using BaseState::BaseState;

    bool isLoading() const { return m_loading; }
    Number balance() const { return m_balance; }
    // The amount without the "$", which the page draws smaller: "7.50".
    QString balanceText() const;
    bool isPayoutEnabled() const;

    Q_INVOKABLE void openPayout();

signals:
    void balanceChanged();

protected:
    void afterFirstFrame() override;

private:
    QCoro::Task<> loadBalance();

    bool m_loading = true;
    Number m_balance;
};

} // namespace ostrel
