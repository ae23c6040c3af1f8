#include "screens/purchase/purchase_screen.h"

#include "api/api_server.h"
#include "app/app.h"
#include "app/events.h"
#include "app/navigator.h"
#include "i18n/placeholders.h"
#include "platform/clock.h"
#include "platform/crash_reporter.h"
#include "platform/logging.h"
#include "platform/timings.h"
#include "platform/url_opener.h"
#include "screens/purchase/price_text.h"
#include "service/vpn_service.h"
#include "utils/detached_task.h"
#include "utils/device.h"

#include <QGuiApplication>

namespace ostrel {

namespace {

// At most this many order queries in the life of one screen, across all its purchases.
constexpr int maxOrderQueries = 101;

const QString noPaymentDataDetail = QStringLiteral("\n\nServer-side error (no payment data).");
const QString noPaymentAddressDetail =
    QStringLiteral("\n\nServer-side error (no order info or payment url).");
const QString serverSideErrorDetail = QStringLiteral("\n\nServer-side error");
const QString orderFailedDetail = QStringLiteral("\n\nOrder failed.");

ApiServer::Token accessToken() {
    return App().authData ? App().authData->accessToken : std::nullopt;
}

bool holdsProAccount() {
    return App().account && App().account->type == AccountType::PRO;
}

QString errorText(const std::exception &error) {
    return QString::fromUtf8(error.what());
}

} // namespace

PurchaseScreenState::PurchaseScreenState(QObject *parent)
    : BaseState(parent), m_wasFreeAccount(!holdsProAccount()), m_applicationState(currentApplicationState()) {
    if (qGuiApp)
        connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
                &PurchaseScreenState::onApplicationStateChanged);
    connect(this, &BaseState::shownChanged, this, [this] {
        if (!isShown()) releaseWhenClosed();
    });
}

// The subscription ends with its member, the life-cycle connection with QObject; a sleeping order watch
// ends quietly when it wakes to a state that is gone.
PurchaseScreenState::~PurchaseScreenState() = default;

// --- Opening and the two lists

void PurchaseScreenState::afterFirstFrame() {
    runDetached(loadPlans(), lcUi());
    runDetached(loadMethods(), lcUi());
    if (!m_wasFreeAccount) return;
    m_upgradeSubscription =
        App().eventBus.on<AccountUpgradedEvent>(this, [this](const AccountUpgradedEvent &) {
            if (!isShown()) return;
            m_upgradeSubscription.cancel();
            checkUpgrade();
        });
}

QCoro::Task<> PurchaseScreenState::loadPlans() {
    m_isLoadingPlans = true;
    emit plansChanged();
    std::optional<QList<PaymentPlan>> plans;
    try {
        plans = co_await whileShown(ApiServer::getPaymentPlans(accessToken()));
    } catch (const std::exception &error) {
        crashReporter().captureException(error);
        qCWarning(lcUi).noquote() << "The payment plans could not be loaded:" << error.what();
    }
    m_isLoadingPlans = false;
    if (plans) m_plans.setRows(*plans);
    emit plansChanged();
    emit payButtonChanged();
}

QCoro::Task<> PurchaseScreenState::loadMethods() {
    std::optional<QList<PaymentMethod>> methods;
    try {
        methods = co_await whileShown(ApiServer::getPaymentMethods(accessToken()));
    } catch (const std::exception &error) {
        crashReporter().captureException(error);
        qCWarning(lcUi).noquote() << "The payment methods could not be loaded:" << error.what();
    }
    if (!methods) co_return;
    m_methods.setRows(*methods);
    emit methodsChanged();
    emit payButtonChanged();
}

void PurchaseScreenState::planTapped(int index) {
    if (index < 0 || index >= plans().size() || index == m_selectedPlanIndex) return;
    m_selectedPlanIndex = index;
    m_plans.refresh();
    emit selectionChanged();
    emit payButtonChanged();
}

void PurchaseScreenState::methodTapped(int index) {
    if (index < 0 || index >= methods().size() || index == m_selectedMethodIndex) return;
    m_selectedMethodIndex = index;
    m_methods.refresh();
    emit selectionChanged();
}

// --- The pay button

PurchaseScreenState::PayButtonLook PurchaseScreenState::payButtonLook() const {
    if (m_isProcessingPayment) return PayButtonLook::Processing;
    if (!plans().isEmpty() && !methods().isEmpty()) return PayButtonLook::Pay;
    return PayButtonLook::Waiting;
}

QString PurchaseScreenState::payButtonText() const {
    if (payButtonLook() != PayButtonLook::Pay) return {};
    return fillPlaceholders(loc("PurchaseScreenPayNodeButtonTitleTemplate"),
                            {formatPrice(plans().at(m_selectedPlanIndex).totalPrice)});
}

void PurchaseScreenState::retranslate() {
    m_plans.refresh();
    emit payButtonChanged();
}

void PurchaseScreenState::payButtonPressed() {
    runDetached(purchase(), lcUi());
}

// --- The purchase

QCoro::Task<> PurchaseScreenState::purchase() {
    // A second press while the service is still being asked would create a second order.
    if (payButtonLook() != PayButtonLook::Pay || m_isAskingForPayment) co_return;
    const PaymentPlan plan = plans().at(m_selectedPlanIndex);
    const PaymentMethod method = methods().at(m_selectedMethodIndex);
    m_isAskingForPayment = true;
    std::optional<QString> failure;
    try {
        failure = co_await pay(plan, method);
    } catch (const std::exception &error) {
        crashReporter().captureException(error);
        failure = "\n\nError: " + errorText(error);
    }
    m_isAskingForPayment = false;
    if (!failure) co_return;
    // No payment is under way after a failure: the user may choose and pay again.
    stopOrderWatch();
    setProcessingPayment(false);
    co_await showFailure(*failure);
}

QCoro::Task<std::optional<QString>> PurchaseScreenState::pay(PaymentPlan plan, PaymentMethod method) {
    const bool nativeApp = useNativeApp(method);
    std::optional<PaymentData> data;
    try {
        data = co_await whileShown(App().purchase(plan, method, nativeApp));
    } catch (const ApiError &error) {
        co_return error.message && !error.message->isEmpty() ? "\n\n" + *error.message
                                                             : serverSideErrorDetail;
    } catch (const std::exception &error) {
        crashReporter().captureException(error);
        qCWarning(lcUi).noquote() << "The purchase request failed:" << error.what();
        co_return serverSideErrorDetail;
    }
    if (!data) co_return noPaymentDataDetail;
    if (data->orderInfo) {
        startOrderWatch(data->orderUid.value_or(QString()));
        setProcessingPayment(true);
        const bool shown = co_await payInApp(*data->orderInfo, method);
        if (shown) co_return std::nullopt;
        // No payment application here (a desktop system): the web page of the same answer takes over.
        stopOrderWatch();
        setProcessingPayment(false);
    }
    if (!data->paymentUrl) co_return noPaymentAddressDetail;
    // The page takes card details: never over plain http, except from the sandbox on this computer.
    if (!isEncryptedOrLocal(QUrl(*data->paymentUrl))) {
        qCWarning(lcUi).noquote() << "The payment page is not an https address; it is not opened";
        co_return noPaymentAddressDetail;
    }
    startOrderWatch(data->orderUid.value_or(QString()));
    setProcessingPayment(true);
    if (!urlOpener().open(QUrl(*data->paymentUrl)))
        throw std::runtime_error("The payment page could not be opened in the browser");
    co_return std::nullopt;
}

bool PurchaseScreenState::useNativeApp(const PaymentMethod &method) const {
    if (method.provider != QLatin1String("nihaopay") || method.idname != QLatin1String("alipay"))
        return false;
    try {
        return Device::isAlipayInstalled();
    } catch (const std::exception &error) {
        crashReporter().captureException(error);
        qCWarning(lcUi).noquote() << "Could not tell whether Alipay is installed:" << error.what();
        return false;
    }
}

QCoro::Task<bool> PurchaseScreenState::payInApp(QString orderInfo, PaymentMethod method) {
    try {
        if (method.idname == QLatin1String("alipay"))
            co_await whileShown(VpnService::showAlipayInApp(orderInfo));
        else if (method.idname == QLatin1String("unionpay"))
            co_await whileShown(VpnService::showUnionPayInApp(orderInfo));
        // Any other method: the order watch alone follows the payment.
        co_return true;
    } catch (const std::exception &error) {
        qCWarning(lcUi).noquote() << "The in-app payment could not be shown:" << error.what();
        co_return false;
    }
}

QCoro::Task<> PurchaseScreenState::showFailure(QString detail) {
    qCWarning(lcUi).noquote() << "Failed to purchase the plan:" << detail.trimmed();
    co_await showErrorDialog(loc("PurchaseScreenFailedToPurchaseErrorDialogText") + detail);
}

void PurchaseScreenState::setProcessingPayment(bool processing) {
    if (m_isProcessingPayment == processing) return;
    m_isProcessingPayment = processing;
    emit payButtonChanged();
}

// --- The order watch

void PurchaseScreenState::startOrderWatch(const QString &orderUid) {
    m_monitoredOrderUid = orderUid;
    m_orderWatch = ++m_watchesStarted;
    runDetached(runOrderWatch(*m_orderWatch), lcUi());
}

void PurchaseScreenState::stopOrderWatch() {
    m_orderWatch.reset(); // the running watch sees the change when it wakes and ends
}

QCoro::Task<> PurchaseScreenState::runOrderWatch(quint64 watch) {
    while (true) {
        co_await whileShown(clock().sleep(timings().orderWatchPeriod));
        if (m_orderWatch != watch) co_return;
        orderWatchTick();
    }
}

void PurchaseScreenState::orderWatchTick() {
    // A query that takes longer than the period is not overlapped by the next one.
    if (!isShown() || m_isCheckingOrder) return;
    if (m_orderCheckCount >= maxOrderQueries) {
        stopOrderWatch();
        return;
    }
    m_isCheckingOrder = true;
    ++m_orderCheckCount;
    runDetached(checkOrder(m_monitoredOrderUid), lcUi());
}

QCoro::Task<> PurchaseScreenState::checkOrder(QString orderUid) {
    std::optional<Order> order;
    try {
        order = co_await whileShown(App().getOrder(orderUid));
    } catch (const std::exception &error) {
        // The next tick asks again.
        crashReporter().captureException(error);
        qCWarning(lcUi).noquote() << "The order could not be checked:" << error.what();
    }
    if (order) orderAnswered(*order);
    m_isCheckingOrder = false;
}

void PurchaseScreenState::orderAnswered(const Order &order) {
    // Pending, or a status this client does not know: the next tick asks again.
    if (order.status == OrderStatus::Completed) {
        orderCompleted();
    } else if (order.status == OrderStatus::Failed) {
        // The pay button keeps showing the payment as processing until the screen is left.
        stopOrderWatch();
        runDetached(showFailure(orderFailedDetail), lcUi());
    }
}

void PurchaseScreenState::orderCompleted() {
    stopOrderWatch();
    runDetached(App().updateAccount(), lcUi());
    setProcessingPayment(false);
    if (m_wasFreeAccount)
        goToMainScreen();
    else
        closeScreen();
}

// --- The upgrade seen from the account

void PurchaseScreenState::checkUpgrade() {
    if (!m_wasFreeAccount || !isShown() || !m_isProcessingPayment || !holdsProAccount()) return;
    setProcessingPayment(false);
    goToMainScreen();
}

void PurchaseScreenState::onApplicationStateChanged(Qt::ApplicationState state) {
    // A desktop window that becomes active again (after the browser) has come back to the foreground.
    const bool resumed = state == Qt::ApplicationActive && m_applicationState != Qt::ApplicationActive;
    m_applicationState = state;
    if (!resumed || !isShown()) return;
    runDetached(App().updateAccount(), lcUi());
    checkUpgrade();
}

// --- Leaving

void PurchaseScreenState::goToMainScreen() {
    navigator().replaceAll(QStringLiteral("/main"));
}

void PurchaseScreenState::closeScreen() {
    // Only this screen's own route, never the one below it.
    if (route() && navigator().currentRoute() == route()) navigator().pop();
}

void PurchaseScreenState::releaseWhenClosed() {
    if (qGuiApp) QObject::disconnect(qGuiApp, nullptr, this, nullptr);
    m_upgradeSubscription.cancel();
    stopOrderWatch();
}

} // namespace ostrel
