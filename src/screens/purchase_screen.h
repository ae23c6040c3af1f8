#pragma once
// The upgrade purchase: the service's plans and payment methods side by side, one of each chosen, a
// payment asked of the service (an order for the provider's own application, or a payment web page opened
// in the system browser), then the order watched every 10 seconds until the service reports it completed
// or failed. A free or trial account that has become PRO lands on the main screen; a PRO account that
// bought an extension goes back to where it came from.
//
// The order watch makes at most 101 queries in the life of one screen. Coming back to the client (the
// window active again after the browser) refreshes the account, so the upgrade is often seen before the
// watch sees the order.

#include "api/models/order.h"
#include "api/models/payment_data.h"
#include "common/base_state.h"
#include "screens/payment_method_list_model.h"
#include "screens/payment_plan_list_model.h"
#include "utils/subscription.h"

#include <QCoroTask>
#include <optional>

namespace ostrel {

class PurchaseScreenState : public BaseState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool loadingPlans READ isLoadingPlans NOTIFY plansChanged)
    Q_PROPERTY(QAbstractListModel *plans READ plansModel CONSTANT)
    Q_PROPERTY(QAbstractListModel *methods READ methodsModel CONSTANT)
    Q_PROPERTY(int selectedPlanIndex READ selectedPlanIndex NOTIFY selectionChanged)
    Q_PROPERTY(int selectedMethodIndex READ selectedMethodIndex NOTIFY selectionChanged)
    Q_PROPERTY(PayButtonLook payButtonLook READ payButtonLook NOTIFY payButtonChanged)
    Q_PROPERTY(QString payButtonText READ payButtonText NOTIFY payButtonChanged)

public:
    // What the pay button shows.
    enum class PayButtonLook {
        Processing, // a spinner and "Processing payment ...", disabled
        Pay,        // "Pay now $…", starts the purchase
        Waiting,    // a spinner alone, disabled: the plans or methods are missing
    };
    Q_ENUM(PayButtonLook)

    explicit PurchaseScreenState(QObject *parent = nullptr);
    ~PurchaseScreenState() override;

    // The whole purchase: the payment asked of the service and the answer handled. Every failure ends in
    // the failure dialog.
    QCoro::Task<> purchase();
    // Runs the rule for a PRO account seen while paying: a free account's screen goes to "/main".
    void checkUpgrade();

    // For QML: these start the work and do not wait for it.
    Q_INVOKABLE void payButtonPressed();
    Q_INVOKABLE void planTapped(int index);
    Q_INVOKABLE void methodTapped(int index);

    bool isLoadingPlans() const { return m_isLoadingPlans; }
    const QList<PaymentPlan> &plans() const { return m_plans.plans(); }
    const QList<PaymentMethod> &methods() const { return m_methods.methods(); }
    QAbstractListModel *plansModel() { return &m_plans; }
    QAbstractListModel *methodsModel() { return &m_methods; }
    int selectedPlanIndex() const { return m_selectedPlanIndex; }
    int selectedMethodIndex() const { return m_selectedMethodIndex; }
    bool isProcessingPayment() const { return m_isProcessingPayment; }
    bool wasFreeAccount() const { return m_wasFreeAccount; }
    bool isWatchingOrder() const { return m_orderWatch.has_value(); }
    QString monitoredOrderUid() const { return m_monitoredOrderUid; }
    bool isCheckingOrder() const { return m_isCheckingOrder; }
    int orderCheckCount() const { return m_orderCheckCount; }
    PayButtonLook payButtonLook() const;
    QString payButtonText() const;

signals:
    void plansChanged();
    void methodsChanged();
    void selectionChanged();
    void payButtonChanged();

protected:
    void afterFirstFrame() override;
    void retranslate() override;

private:
    QCoro::Task<> loadPlans();
    QCoro::Task<> loadMethods();
    // The purchase steps; completes with the failure dialog's detail, or none when the payment is under
    // way (or the screen has gone).
    QCoro::Task<std::optional<QString>> pay(PaymentPlan plan, PaymentMethod method);
    bool useNativeApp(const PaymentMethod &method) const;
    // Hands the order to the provider's application; false when that cannot be done here.
    QCoro::Task<bool> payInApp(QString orderInfo, PaymentMethod method);
    QCoro::Task<> showFailure(QString detail);
    void setProcessingPayment(bool processing);

    void startOrderWatch(const QString &orderUid);
    void stopOrderWatch();
    QCoro::Task<> runOrderWatch(quint64 watch);
    void orderWatchTick();
    QCoro::Task<> checkOrder(QString orderUid);
    void orderAnswered(const Order &order);
    void orderCompleted();

    void onApplicationStateChanged(Qt::ApplicationState state);
    void goToMainScreen();
    void closeScreen();
    void releaseWhenClosed();

    bool m_isLoadingPlans = true;
    PaymentPlanListModel m_plans;
    PaymentMethodListModel m_methods;
    int m_selectedPlanIndex = 0;
    int m_selectedMethodIndex = 0;
    bool m_isProcessingPayment = false;
    bool m_isAskingForPayment = false;
    bool m_wasFreeAccount = true;
    QString m_monitoredOrderUid;
    std::optional<quint64> m_orderWatch; // the running watch, if any
    quint64 m_watchesStarted = 0;
    bool m_isCheckingOrder = false;
    int m_orderCheckCount = 0;
    Qt::ApplicationState m_applicationState;
    Subscription m_upgradeSubscription;
};

} // namespace ostrel
