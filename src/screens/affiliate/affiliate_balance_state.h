#pragma once
// The available payout balance as the affiliate hub, the balance screen and the payout form load it: one
// request at a time, started after the first frame. An answer sets the balance; no answer (no address of
// the service answered, or the service refused) is a failure the page shows with a way to try again,
// never a spinner for the screen's life.
//
//     class AffiliateBalanceScreenState : public ostrel::AffiliateBalanceState {
//         AffiliateBalanceScreenState() : AffiliateBalanceState(Loading::AtFirst) {}
//     };
//     // QML: LoadFailure { visible: screenState.balanceFailed; action: screenState.retryBalance }

#include "api/json_reader.h"
#include "api/response/calculate_balance_method_data.h"
#include "common/base_state.h"

#include <QCoroTask>

namespace ostrel {

class AffiliateBalanceState : public ostrel::BaseState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("AffiliateBalanceState is the base of the screens that show the affiliate balance")
    Q_PROPERTY(bool loading READ isLoading NOTIFY balanceChanged)
    Q_PROPERTY(bool balanceFailed READ hasBalanceFailed NOTIFY balanceChanged)
    // "$" and the balance with two decimals.
    Q_PROPERTY(QString balanceText READ balanceText NOTIFY balanceChanged)

public:
    // Whether the first frame shows the balance as loading (the hub's does not).
    enum class Loading { AtFirst, AfterFirstFrame };

    explicit AffiliateBalanceState(Loading loading, QObject *parent = nullptr);

    bool isLoading() const { return m_loading; }
    bool hasBalanceFailed() const { return m_failed; }
    Number balance() const { return m_balance; }
    virtual QString balanceText() const;
    // From a balance of 20 on, as shown: rounded to cents.
    bool isPayoutAvailable() const;

    // Does nothing while a request is in flight.
    QCoro::Task<> loadBalance();
    Q_INVOKABLE void retryBalance();

signals:
    void balanceChanged();

protected:
    void afterFirstFrame() override;
    // The service's answer, for what a screen keeps besides the balance.
    virtual void balanceArrived(const CalculateBalanceMethodData &) {}

private:
    bool m_loading;
    bool m_requesting = false;
    bool m_failed = false;
    Number m_balance;
};

} // namespace ostrel
