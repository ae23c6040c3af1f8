#pragma once
// The client of the remote HTTP JSON API. It has no instances: a list of ten base addresses (five service
// hosts, each as https and then as http), the index of the one in use, shared by every call, and the
// operations of the service.
//
//     const auto login = co_await ApiServer::login(username, password);       // none: not signed in
//     const bool sent = co_await ApiServer::sendRegistrationCode(email);      // may throw ApiError
//
// Every call tries the base in use first and moves on to the next one (wrapping) when an attempt fails,
// at most ten attempts in all; the base that answered stays in use for later calls. A call that carries a
// password, an e-mail address or a token skips the plain http bases, unless their host is this computer
// (loopback): a blocked port 443 or a bad certificate must not move a secret onto an unencrypted
// connection. A request that creates something (an order, a payout, an account, ...) is sent at most once:
// after it reached a server, a lost answer, a time-out or a 5xx ends the call with its default value
// instead of sending it again to the next base. A POST answered with
// "success": false fails with ApiError; no other failure reaches the caller: a GET completes with none, a
// POST with its default value. An attempt fails when its complete answer takes longer than its time-out
// (timings(): 30 s for a POST, 60 s for a GET) or is larger than ReplySizeLimit::remoteApi. Each request
// goes over its own connection.

#include "api/api_error.h"
#include "api/api_response.h"
#include "api/models/announcement.h"
#include "api/models/order.h"
#include "api/models/payment_data.h"
#include "api/models/payment_method.h"
#include "api/models/payment_plan.h"
#include "api/models/payout.h"
#include "api/models/vpn_node.h"
#include "api/response/account_method_data.h"
#include "api/response/calculate_balance_method_data.h"
#include "api/response/commission_list.h"
#include "api/response/create_method_data.h"
#include "api/response/invitee_list.h"
#include "api/response/login_method_data.h"

#include <QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace ostrel {

// Turns the service's answer into an operation's result; throwing makes the attempt a failed one.
template <typename T> using ResultMapper = std::function<std::optional<T>(const ApiResponse &response)>;

// The optional parts of a POST.
template <typename T> struct PostOptions {
    std::optional<Json> params{};    // the body's JSON object; the body is empty when none
    std::optional<QString> token{};  // the access token, sent as "Authorization: Bearer <token>"
    std::optional<T> defaultValue{}; // the result when no base answers (or no mapper is given)
    // Not sent to another base once a server received it: a second send would act twice (a second order)
    // or be refused for the first one's effect (a spent code).
    bool atMostOnce = false;
};

class ApiServer {
public:
    using Token = std::optional<QString>;

    // Account
    static QCoro::Task<std::optional<LoginMethodData>> login(QString username, QString password);
    static QCoro::Task<std::optional<CreateMethodData>> register2(QString deviceUid, QString email,
                                                                  QString password, QString code);
    static QCoro::Task<bool> sendRegistrationCode(QString email);
    static QCoro::Task<bool> sendPasswordResetCode(QString email);
    static QCoro::Task<bool> changePassword(QString email, QString code, QString password);
    static QCoro::Task<bool> changeMyPassword(Token token, QString password);
    static QCoro::Task<std::optional<AccountMethodData>> getAccountData(Token token);
    // A device name of none is sent as JSON null.
    static QCoro::Task<std::optional<QString>> getProxyToken2(Token token, QString deviceUid,
                                                              std::optional<QString> deviceName);
    static QCoro::Task<std::optional<QList<VpnNode>>> getNodeList(Token token);
    // None, not false, when no base answers.
    static QCoro::Task<std::optional<bool>> addDeviceToken(Token token, QString deviceToken);
    static QCoro::Task<bool> removeDeviceToken(Token token, QString deviceToken);
    static QCoro::Task<bool> bindReferralCode(Token token, QString code);
    static QCoro::Task<bool> customizeReferralCode(Token token, QString code);
    // Purchases
    static QCoro::Task<std::optional<QList<PaymentPlan>>> getPaymentPlans(Token token);
    static QCoro::Task<std::optional<QList<PaymentMethod>>> getPaymentMethods(Token token);
    // A uid of none is sent as JSON null.
    static QCoro::Task<std::optional<PaymentData>> purchase(Token token,
                                                            std::optional<QString> paymentPlanUid,
                                                            std::optional<QString> paymentMethodUid,
                                                            bool useNativeApp);
    static QCoro::Task<std::optional<Order>> getOrder(Token token, QString orderUid);
    // Affiliate program
    static QCoro::Task<std::optional<CalculateBalanceMethodData>>
    calculateAvailablePayoutBalance(Token token);
    static QCoro::Task<bool> requestPayout(Token token, QString bank, QString payee, QString account);
    static QCoro::Task<std::optional<QList<Payout>>> getPayouts(Token token);
    static QCoro::Task<std::optional<CommissionList>> getCommissions(Token token);
    static QCoro::Task<std::optional<InviteeList>> getInvitees(Token token);
    // Content
    static QCoro::Task<std::optional<QList<Announcement>>> getAnnouncementList();

    // "ios", "android", "windows", "mac", or "unknown" on any other system.
    static QString buildPlatformToken();
    // The effective locale code ("zh_CN"); "en_US" when none is set, "en-US" when it is empty.
    static QString buildLocaleCode();

    // The transport under the operations: the mapper's result, or none (GET) / the default value (POST)
    // when no base answers. Only a POST throws, and only ApiError.
    template <typename T>
    static QCoro::Task<std::optional<T>> _invokeGetMethod(QString path, ResultMapper<T> mapper, Token token);
    template <typename T>
    static QCoro::Task<std::optional<T>> _invokePostMethod(QString path, ResultMapper<T> mapper,
                                                           PostOptions<T> options = {});

    // The ten base addresses, built at first use from the configured hosts.
    static const QStringList &_apiBaseURLs();
    static int _currentApiBaseURLIndex();
    // The base address in use.
    static QString _resolveApiBaseURL();
    // Moves to the next base address, wrapping after the last.
    static void _tryNextApiBaseURL();
    // For tests: forgets the list and goes back to index 0; the list is built again at next use from
    // `hosts`, or from the configured hosts when none are given.
    static void _resetForTesting(std::optional<QStringList> hosts = std::nullopt);

private:
    // Hands the response of the attempt that answered to the typed mapper.
    using Accept = std::function<void(const ApiResponse &response)>;
    static QCoro::Task<> _get(QString path, Token token, Accept accept);
    static QCoro::Task<> _post(QString path, std::optional<Json> params, Token token, bool atMostOnce,
                               Accept accept);
};

template <typename T>
QCoro::Task<std::optional<T>> ApiServer::_invokeGetMethod(QString path, ResultMapper<T> mapper, Token token) {
    std::optional<T> result;
    co_await _get(std::move(path), std::move(token), [&result, &mapper](const ApiResponse &response) {
        if (mapper) result = mapper(response);
    });
    co_return result;
}

template <typename T>
QCoro::Task<std::optional<T>> ApiServer::_invokePostMethod(QString path, ResultMapper<T> mapper,
                                                           PostOptions<T> options) {
    std::optional<T> result = options.defaultValue;
    co_await _post(std::move(path), std::move(options.params), std::move(options.token), options.atMostOnce,
                   [&result, &mapper](const ApiResponse &response) {
                       if (mapper) result = mapper(response);
                   });
    co_return result;
}

} // namespace ostrel
