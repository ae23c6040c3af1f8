#pragma once
// The affiliate hub (route "/affiliate"): the balance and the ways to the balance screen and the three
// histories, with the program text the service sends along with the balance. The balance is asked for
// after the first frame and again whenever the hub is uncovered, one request at a time; an answer of none
// keeps the loading flag set, so this hub asks no more (the Balance card keeps its spinner).

#include "api/json_reader.h"
#include "common/base_state.h"

#include <QCoroTask>

namespace ostrel {

class AffiliateScreenState : public ostrel::BaseState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool loading READ isLoading NOTIFY balanceChanged)
    // "$" and the balance with two decimals.
    Q_PROPERTY(QString balanceText READ balanceText NOTIFY balanceChanged)
    // The service's text for the space below the cards; empty: nothing is shown there.
    Q_PROPERTY(QString programText READ programText NOTIFY balanceChanged)

public:
    using BaseState::BaseState;

    bool isLoading() const { return m_loading; }
    Number balance() const { return m_balance; }
    QString balanceText() const;
    QString programText() const { return m_programText; }

    // Does nothing while a balance request is in flight (or after one answered none).
    QCoro::Task<> loadBalance();

    Q_INVOKABLE void openBalance();
    Q_INVOKABLE void openCommissionHistory();
    Q_INVOKABLE void openAgentDetails();
    Q_INVOKABLE void openPayoutHistory();

signals:
    void balanceChanged();

protected:
    void afterFirstFrame() override;
    void routeUncovered() override;

private:
    bool m_loading = false;
    Number m_balance;
    QString m_programText;
};

} // namespace ostrel
