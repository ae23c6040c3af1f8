#pragma once
// The affiliate hub (route "/affiliate"): the balance and the ways to the balance screen and the three
// histories, with the program text the service sends along with the balance. The balance is asked for
// after the first frame and again whenever the hub is uncovered, one request at a time; a balance that
// could not be had shows as failed on the Balance card, with a way to ask again.

#include "screens/affiliate/affiliate_balance_state.h"

namespace ostrel {

class AffiliateScreenState : public ostrel::AffiliateBalanceState {
    Q_OBJECT
    QML_ELEMENT
    // The service's text for the space below the cards; empty: nothing is shown there.
    Q_PROPERTY(QString programText READ programText NOTIFY balanceChanged)

public:
    explicit AffiliateScreenState(QObject *parent = nullptr);

    QString programText() const { return m_programText; }

    Q_INVOKABLE void openBalance();
    Q_INVOKABLE void openCommissionHistory();
    Q_INVOKABLE void openAgentDetails();
    Q_INVOKABLE void openPayoutHistory();

protected:
    void routeUncovered() override;
    void balanceArrived(const CalculateBalanceMethodData &answer) override;

private:
    QString m_programText;
};

} // namespace ostrel
