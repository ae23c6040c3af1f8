/*
 * Drives the purchase screen: two detached loads fill the plan and method lists, the pay button's
 * look follows the loading, asking and processing flags, and purchase asks the service for payment
 * data, then hands the order to a provider application or opens a web page. Either route starts
 * the order watch, whose completed and failed signals end the flow; an account upgrade seen
 * through the event bus or on a return to the foreground can end it first. Hiding the screen
 * releases the watch and its connections.
 */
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

// Each detail is appended to the localized failure text, which is why every one starts with a
// blank line.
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

// m_wasFreeAccount is fixed at construction, so the account type at opening decides where a
// success leads even after the account turns PRO; m_applicationState starts from the current state
// so the first change can be judged as a return to the foreground.
PurchaseScreenState::PurchaseScreenState(QObject *parent)
    : BaseState(parent), m_wasFreeAccount(!holdsProAccount()), m_orderWatch(new OrderWatch(this)),
      m_applicationState(currentApplicationState()) {
    connect(m_orderWatch, &OrderWatch::completed, this, &PurchaseScreenState::orderCompleted);
    connect(m_orderWatch, &OrderWatch::failed, this, &PurchaseScreenState::orderFailed);
    if (qGuiApp)
        connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
                &PurchaseScreenState::onApplicationStateChanged);
    // Leaving the screen releases the watch and the connections at once rather than at
    // destruction, so no poll or upgrade check works for a hidden screen.
    connect(this, &BaseState::shownChanged, this, [this] {
        if (!isShown()) releaseWhenClosed();
    });
}

// The subscription ends with its member, the life-cycle connection and the order watch with QObject.
PurchaseScreenState::~PurchaseScreenState() = default;

// --- Opening and the two lists

void PurchaseScreenState::afterFirstFrame() {
    runDetached(loadPlans(), lcUi());
    runDetached(loadMethods(), lcUi());
    // Only a free account listens for the upgrade event; a PRO account learns of success from the
    // order watch alone.
    if (!m_wasFreeAccount) return;
    m_upgradeSubscription =
        App().eventBus.on<AccountUpgradedEvent>(this, [this](const AccountUpgradedEvent &) {
            if (!isShown()) return;
            // The subscription is cancelled at the first event seen while shown, so checkUpgrade
            // runs at most once from this path; events while hidden leave it in place.
            m_upgradeSubscription.cancel();
            checkUpgrade();
        });
}

QCoro::Task<> PurchaseScreenState::loadPlans() {
    m_isLoadingPlans = true;
    m_plansFailed = false;
    emit plansChanged();
    emit payButtonChanged();
    std::optional<QList<PaymentPlan>> plans;
    try {
        plans = co_await whileShown(ApiServer::getPaymentPlans(accessToken()));
    } catch (const std::exception &error) {
        reportUnexpected(error, "The payment plans could not be loaded");
    }
    m_isLoadingPlans = false;
    m_plansFailed = !plans;
    if (plans) m_plans.setRows(*plans);
    emit plansChanged();
    emit payButtonChanged();
}

QCoro::Task<> PurchaseScreenState::loadMethods() {
    m_isLoadingMethods = true;
    m_methodsFailed = false;
    emit methodsChanged();
    emit payButtonChanged();
    std::optional<QList<PaymentMethod>> methods;
    try {
        methods = co_await whileShown(ApiServer::getPaymentMethods(accessToken()));
    } catch (const std::exception &error) {
        reportUnexpected(error, "The payment methods could not be loaded");
    }
    m_isLoadingMethods = false;
    m_methodsFailed = !methods;
    if (methods) m_methods.setRows(*methods);
    emit methodsChanged();
    emit payButtonChanged();
}

void PurchaseScreenState::retryLoading() {
    if (m_plansFailed) runDetached(loadPlans(), lcUi());
    if (m_methodsFailed) runDetached(loadMethods(), lcUi());
}

void PurchaseScreenState::planTapped(int index) {
    // Out-of-range and repeated taps are ignored; the selection starts at index 0.
    if (index < 0 || index >= plans().size() || index == m_selectedPlanIndex) return;
    m_selectedPlanIndex = index;
    // refresh makes the rows read their "selected" role again, which compares each row's address
    // with the row at the new index.
    m_plans.refresh();
    emit selectionChanged();
    // The button text carries the selected plan's price, so it changes here; a method tap does not
    // emit this.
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
    // Order matters: a payment being asked for or processed outranks everything, and two non-empty
    // lists show Pay even while one reloads. With plans loaded and methods still loading the look
    // is Waiting; if the methods failed or came back empty it is Unavailable.
    if (m_isProcessingPayment || m_isAskingForPayment) return PayButtonLook::Processing;
    if (!plans().isEmpty() && !methods().isEmpty()) return PayButtonLook::Pay;
    if (m_isLoadingPlans || m_isLoadingMethods) return PayButtonLook::Waiting;
    return PayButtonLook::Unavailable;
}

QString PurchaseScreenState::payButtonText() const {
    if (payButtonLook() != PayButtonLook::Pay) return {};
    return fillPlaceholders(loc("PurchaseScreenPayNodeButtonTitleTemplate"),
                            {formatPrice(plans().at(m_selectedPlanIndex).totalPrice)});
}

void PurchaseScreenState::retranslate() {
    // Price texts are read from the catalogue each time, so a language change refreshes the plan
    // rows and the button text; method rows carry no translated text.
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
    // The button turns to Processing before the first await, so a second press stops at the guard
    // above.
    setAskingForPayment(true);
    std::optional<QString> failure;
    try {
        failure = co_await pay(plan, method);
    } catch (const std::exception &error) {
        crashReporter().captureException(error);
        // An exception escaping pay, such as the browser failing to open, goes to the crash
        // reporter and into the dialog with its message.
        failure = "\n\nError: " + errorText(error);
    }
    setAskingForPayment(false);
    if (!failure) co_return;
    // No payment is under way after a failure: the user may choose and pay again.
    m_orderWatch->stop();
    setProcessingPayment(false);
    co_await showFailure(*failure);
}

QCoro::Task<std::optional<QString>> PurchaseScreenState::pay(PaymentPlan plan, PaymentMethod method) {
    const bool nativeApp = useNativeApp(method);
    std::optional<PaymentData> data;
    try {
        data = co_await whileShown(App().purchase(plan, method, nativeApp));
    } catch (const ApiError &error) {
        // The service's own message, when it has one, becomes the detail; a missing or empty
        // message falls back to the generic server-side detail.
        co_return error.message && !error.message->isEmpty() ? "\n\n" + *error.message
                                                             : serverSideErrorDetail;
    } catch (const std::exception &error) {
        reportUnexpected(error, "The purchase request failed");
        co_return serverSideErrorDetail;
    }
    // Without its order there is nothing to watch: such an answer is no payment data.
    if (!data || data->orderUid.value_or(QString()).isEmpty()) co_return noPaymentDataDetail;
    // An order for an in-app payment is tried first; the watch starts and the button shows
    // Processing before the provider application is shown.
    if (data->orderInfo) {
        watchOrder(*data);
        const bool shown = co_await payInApp(*data->orderInfo, method);
        // A method with no in-app route also gives true here, leaving the payment to the watch
        // alone.
        if (shown) co_return std::nullopt;
        // No payment application here (a desktop system): the web page of the same answer takes over.
        m_orderWatch->stop();
        setProcessingPayment(false);
    }
    if (!data->paymentUrl) co_return noPaymentAddressDetail;
    // The page takes card details: never over plain http, except from the sandbox on this computer.
    if (!isEncryptedOrLocal(QUrl(*data->paymentUrl))) {
        qCWarning(lcUi).noquote() << "The payment page is not an https address; it is not opened";
        co_return noPaymentAddressDetail;
    }
    // The watch starts before the browser is asked to open; if opening throws, purchase stops the
    // watch again.
    watchOrder(*data);
    if (!urlOpener().open(QUrl(*data->paymentUrl)))
        throw std::runtime_error("The payment page could not be opened in the browser");
    co_return std::nullopt;
}

bool PurchaseScreenState::useNativeApp(const PaymentMethod &method) const {
    // Only the nihaopay provider's alipay method can use the native application, and only when it
    // is installed; an error during the check gives false.
    if (method.provider != QLatin1String("nihaopay") || method.idname != QLatin1String("alipay"))
        return false;
    try {
        return Device::isAlipayInstalled();
    } catch (const std::exception &error) {
        reportUnexpected(error, "Could not tell whether Alipay is installed");
        return false;
    }
}

QCoro::Task<bool> PurchaseScreenState::payInApp(QString orderInfo, PaymentMethod method) {
    // An exception from either provider call gives false, so pay falls back to the payment page of
    // the same answer.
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

void PurchaseScreenState::setAskingForPayment(bool asking) {
    m_isAskingForPayment = asking;
    emit payButtonChanged();
}

void PurchaseScreenState::setProcessingPayment(bool processing) {
    if (m_isProcessingPayment == processing) return;
    m_isProcessingPayment = processing;
    emit payButtonChanged();
}

// --- The order watch

void PurchaseScreenState::watchOrder(const PaymentData &payment) {
    m_orderWatch->start(payment.orderUid.value_or(QString()));
    setProcessingPayment(true);
}

void PurchaseScreenState::orderCompleted() {
    runDetached(App().updateAccount(), lcUi());
    setProcessingPayment(false);
    // The account at the screen's opening decides: a free account replaces the routes with
    // "/main", a PRO account closes this route.
    if (m_wasFreeAccount)
        goToMainScreen();
    else
        closeRoute();
}

void PurchaseScreenState::orderFailed() {
    // The pay button keeps showing the payment as processing until the screen is left.
    runDetached(showFailure(orderFailedDetail), lcUi());
}

// --- The upgrade seen from the account

void PurchaseScreenState::checkUpgrade() {
    // Every condition must hold: only a free account's screen, still shown, with a payment under
    // way, leaves once the account is PRO; an upgrade with no payment pending does nothing.
    if (!m_wasFreeAccount || !isShown() || !m_isProcessingPayment || !holdsProAccount()) return;
    setProcessingPayment(false);
    goToMainScreen();
}

void PurchaseScreenState::onApplicationStateChanged(Qt::ApplicationState state) {
    // A desktop window that becomes active again (after the browser) has come back to the foreground.
    const bool resumed = state == Qt::ApplicationActive && m_applicationState != Qt::ApplicationActive;
    m_applicationState = state;
    if (!resumed || !isShown()) return;
    // checkUpgrade here sees the account as held now, before the detached refresh finishes.
    runDetached(App().updateAccount(), lcUi());
    checkUpgrade();
}

// --- Leaving

void PurchaseScreenState::goToMainScreen() {
    navigator().replaceAll(QStringLiteral("/main"));
}

void PurchaseScreenState::releaseWhenClosed() {
    // Drops every connection from the application object to this screen; the watch signals stay
    // connected, but a stopped watch ends its loop and drops any late answer, so it emits nothing
    // more.
    if (qGuiApp) QObject::disconnect(qGuiApp, nullptr, this, nullptr);
    m_upgradeSubscription.cancel();
    m_orderWatch->stop();
}

} // namespace ostrel
