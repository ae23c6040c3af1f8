#pragma once
// The upgrade purchase: the service's plans and payment methods side by side, one of each chosen, a
// payment asked of the service (an order for the provider's own application, or a payment web page opened
// in the system browser), then the order watched every 10 seconds until the service reports it completed
// or failed. A free or trial account that has become PRO lands on the main screen; a PRO account that
// bought an extension goes back to where it came from.
//
// The screen's one order watch (order_watch.h) makes at most 101 queries in the life of the screen. Coming
// back to the client (the window active again after the browser) refreshes the account, so the upgrade is
// often seen before the watch sees the order.

#include "api/models/payment_data.h"
#include "api/models/payment_method.h"
#include "api/models/payment_plan.h"
#include "common/base_state.h"
#include "screens/purchase/order_watch.h"
#include "screens/purchase/price_text.h"
#include "ui/list_model.h"
#include "utils/subscription.h"

#include <QCoroTask>
#include <optional>

namespace ostrel {

class PurchaseScreenState : public ostrel::BaseState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool loadingPlans READ isLoadingPlans NOTIFY plansChanged)
    // A list the service did not give: its place says so, with a way to ask again (retryLoading).
    Q_PROPERTY(bool plansFailed READ havePlansFailed NOTIFY plansChanged)
    Q_PROPERTY(bool methodsFailed READ haveMethodsFailed NOTIFY methodsChanged)
    // One row per plan in the service's order; roles "name", "totalPriceText", "perDayPriceText" (empty
    // when the plan has no price per day), "selected".
    Q_PROPERTY(ostrel::ListModelBase *plans READ plansModel CONSTANT)
    // One row per payment method in the service's order; roles "name", "icon" (an image source, empty
    // for a method without an icon), "selected".
    Q_PROPERTY(ostrel::ListModelBase *methods READ methodsModel CONSTANT)
    Q_PROPERTY(int selectedPlanIndex READ selectedPlanIndex NOTIFY selectionChanged)
    Q_PROPERTY(int selectedMethodIndex READ selectedMethodIndex NOTIFY selectionChanged)
    Q_PROPERTY(PayButtonLook payButtonLook READ payButtonLook NOTIFY payButtonChanged)
    Q_PROPERTY(QString payButtonText READ payButtonText NOTIFY payButtonChanged)

public:
    // What the pay button shows.
    enum class PayButtonLook {
        Processing,  // a spinner and "Processing payment ...", disabled: also while the order is asked for
        Pay,         // "Pay now $…", starts the purchase
        Waiting,     // a spinner alone, disabled: the plans or methods are still loading
        Unavailable, // no button: the plans or methods could not be had (the page offers to try again)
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
    // Loads again the lists that failed.
    Q_INVOKABLE void retryLoading();

    bool isLoadingPlans() const { return m_isLoadingPlans; }
    bool havePlansFailed() const { return m_plansFailed; }
    bool haveMethodsFailed() const { return m_methodsFailed; }
    const QList<PaymentPlan> &plans() const { return m_plans.rows(); }
    const QList<PaymentMethod> &methods() const { return m_methods.rows(); }
    ListModelBase *plansModel() { return &m_plans; }
    ListModelBase *methodsModel() { return &m_methods; }
    int selectedPlanIndex() const { return m_selectedPlanIndex; }
    int selectedMethodIndex() const { return m_selectedMethodIndex; }
    bool isProcessingPayment() const { return m_isProcessingPayment; }
    bool wasFreeAccount() const { return m_wasFreeAccount; }
    const OrderWatch &orderWatch() const { return *m_orderWatch; }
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
    void setAskingForPayment(bool asking);

    // Watches the order of `payment` and shows the payment as processing.
    void watchOrder(const PaymentData &payment);
    void orderCompleted();
    void orderFailed();

    // The row at the selected index itself (two equal plans are still two cards).
    bool isSelected(const PaymentPlan &plan) const { return &plan == &m_plans.at(m_selectedPlanIndex); }
    bool isSelected(const PaymentMethod &method) const {
        return &method == &m_methods.at(m_selectedMethodIndex);
    }

    void onApplicationStateChanged(Qt::ApplicationState state);
    void goToMainScreen();
    void releaseWhenClosed();

    bool m_isLoadingPlans = true;
    bool m_isLoadingMethods = true;
    bool m_plansFailed = false;
    bool m_methodsFailed = false;
    int m_selectedPlanIndex = 0;
    int m_selectedMethodIndex = 0;
    ListModel<PaymentPlan> m_plans{{
        {"name", [](const PaymentPlan &plan) { return plan.name.value_or(QString()); }},
        {"totalPriceText", [](const PaymentPlan &plan) { return totalPriceText(plan.totalPrice); }},
        {"perDayPriceText",
         [](const PaymentPlan &plan) {
             return plan.pricePerDay > 0 ? perDayPriceText(plan.pricePerDay) : QString();
         }},
        {"selected", [this](const PaymentPlan &plan) { return isSelected(plan); }},
    }};
    ListModel<PaymentMethod> m_methods{{
        {"name", [](const PaymentMethod &method) { return method.name.value_or(QString()); }},
        {"icon", [](const PaymentMethod &method) { return paymentMethodImageSource(method); }},
        {"selected", [this](const PaymentMethod &method) { return isSelected(method); }},
    }};
    bool m_isProcessingPayment = false;
    bool m_isAskingForPayment = false;
    bool m_wasFreeAccount = true;
    OrderWatch *m_orderWatch;
    Qt::ApplicationState m_applicationState;
    Subscription m_upgradeSubscription;
};

} // namespace ostrel
