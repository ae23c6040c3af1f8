// The remote service's operations: what each sends and how its result is read from the answer.

#include "api/api_server.h"

namespace ostrel {

namespace {

using Members = std::initializer_list<std::pair<const char *, Json>>;

// A body's JSON object, members in the order given.
Json body(Members members) {
    // Starting from an empty object, not null, lets a call with no members still send {}; each
    // pair is assigned in turn, so a name given twice keeps its later value.
    Json object = Json::object();
    for (const auto &[name, value] : members)
        object[name] = value;
    return object;
}

// Calls with a plain QString pick this overload. Calls with a std::optional (deviceName, the
// payment uids) pick the next one, so none becomes JSON null instead of failing to compile.
Json text(const QString &value) {
    return toJsonValue(value);
}

// JSON null for none.
Json text(const std::optional<QString> &value) {
    return toJsonValue(value);
}

// True only when "success" is the JSON boolean true. Anything else, such as the string "true", the
// number 1 or any non-boolean value, counts as not succeeded.
bool succeeded(const Json &envelope) {
    const Json &success = memberOf(envelope, "success");
    return success.is_boolean() && success.get<bool>();
}

// The member "data" of an answer whose mapper reads inside it; a failed attempt when it is not an object.
const Json &dataOf(const Json &envelope) {
    // Throwing here, not returning none, makes the attempt a failed one, as ResultMapper
    // describes. An answer whose "data" is an array or null therefore fails the attempt instead of
    // yielding an empty result.
    const Json &data = memberOf(envelope, "data");
    if (!data.is_object())
        throw JsonTypeError(std::string("response: member \"data\" must be an object, got ") +
                            data.type_name());
    return data;
}

// The operations that answer only whether the service did it.
std::optional<bool> successFlag(const ApiResponse &response) {
    // Always yields true or false, never none. In postForSuccess a refused request and an
    // unanswered one both end as false.
    return succeeded(response.object());
}

// The records of "data"."items" without the ones that read as none; none when "items" is absent.
template <typename Record> std::optional<QList<Record>> itemsOf(const Json &data) {
    // Every list read through here is looked up under "items" inside the already checked "data"
    // object.
    return readRecordList<Record>(memberOf(data, "items"), "items");
}

// A page of the affiliate history: the items and their total count, the number of items when none is given.
template <typename List, typename Record> List historyPage(const ApiResponse &response) {
    // A page is read without checking "success"; dataOf throws when "data" is not an object, so
    // only a missing or malformed "data" fails the attempt.
    const Json &data = dataOf(response.object());
    List page;
    // A missing "items" gives an empty list, so a page always carries a list.
    page.items = itemsOf<Record>(data).value_or(QList<Record>());
    // The count falls back to the items read. Example: 3 items and no "totalCount" give 3; 3 items
    // with "totalCount": 40 keep 40, one page of a longer history.
    page.totalCount = JsonReader(data, "data").integer("totalCount").value_or(page.items.size());
    return page;
}

// Reads the top-level "auth", not "data". Its null makes loginResult and registrationResult return
// none.
std::optional<AuthData> authOf(const Json &envelope) {
    const Json &auth = memberOf(envelope, "auth");
    // Only JSON null is tested here; any other non-object value goes on to JsonReader.
    if (auth.is_null()) return std::nullopt;
    const JsonReader reader(auth, "auth");
    // Each token can itself read as none; only registrationResult checks them.
    return AuthData{reader.text("accessToken"), reader.text("refreshToken")};
}

bool isBlank(const std::optional<QString> &token) {
    // Whitespace counts as blank: "  " trims to empty, so it is rejected like a missing token.
    return !token || token->trimmed().isEmpty();
}

// Login needs both the success flag and an "auth" member.
std::optional<LoginMethodData> loginResult(const ApiResponse &response) {
    const Json &envelope = response.object();
    if (!succeeded(envelope)) return std::nullopt;
    const std::optional<AuthData> auth = authOf(envelope);
    if (!auth) return std::nullopt;
    // The tokens are not checked for blankness here, unlike registration, so a login result may
    // carry an empty token. The splash ad comes from the envelope's top level.
    return LoginMethodData{*auth, SplashScreenAd::fromJson(memberOf(envelope, "splashScreenAd"))};
}

std::optional<CreateMethodData> registrationResult(const ApiResponse &response) {
    const Json &envelope = response.object();
    if (!succeeded(envelope)) return std::nullopt;
    const std::optional<AuthData> auth = authOf(envelope);
    // A registration without two non-blank tokens yields none, although the server may have
    // created the account; since register2 is at most once, it is not sent again.
    if (!auth || isBlank(auth->accessToken) || isBlank(auth->refreshToken)) return std::nullopt;
    return CreateMethodData{*auth};
}

std::optional<AccountMethodData> accountResult(const ApiResponse &response) {
    const Json &envelope = response.object();
    if (!succeeded(envelope)) return std::nullopt;
    // Only the account must parse; the splash ad, main-screen text and update data are passed on
    // as their fromJson calls return them.
    std::optional<Account> account = Account::fromJson(memberOf(envelope, "account"));
    if (!account) return std::nullopt;
    return AccountMethodData{*std::move(account),
                             SplashScreenAd::fromJson(memberOf(envelope, "splashScreenAd")),
                             MainScreenText::fromJson(memberOf(envelope, "mainScreenText")),
                             AppUpdateData::fromJson(memberOf(envelope, "appUpdateData"))};
}

std::optional<QString> proxyTokenResult(const ApiResponse &response) {
    const Json &envelope = response.object();
    if (!succeeded(envelope)) return std::nullopt;
    // After a reported success, a non-object "data" fails the attempt. This POST is not at most
    // once, so another base may be tried. A missing "proxyToken" yields none.
    return JsonReader(dataOf(envelope), "data").text("proxyToken");
}

// `read` applied to the member "data" when the service reports success; none otherwise.
template <typename T>
ResultMapper<T> dataWhenSucceeded(std::function<std::optional<T>(const Json &data)> read) {
    // `read` is captured by copy because the returned mapper is called after this function has
    // returned.
    return [read](const ApiResponse &response) -> std::optional<T> {
        const Json &envelope = response.object();
        if (!succeeded(envelope)) return std::nullopt;
        // Unlike dataOf, "data" is handed to `read` without checking that it is an object; what a
        // non-object yields is up to `read`.
        return read(memberOf(envelope, "data"));
    };
}

std::optional<CalculateBalanceMethodData> balanceResult(const ApiResponse &response) {
    // The balance is read without checking "success"; a missing "balance" becomes a
    // default-constructed Number.
    const Json &data = dataOf(response.object());
    return CalculateBalanceMethodData{JsonReader(data, "data").number("balance").value_or(Number()),
                                      AffiliateData::fromJson(memberOf(data, "screenData"))};
}

std::optional<QList<Payout>> payoutsResult(const ApiResponse &response) {
    // No success check here either; a missing "items" yields none rather than an empty list.
    return itemsOf<Payout>(dataOf(response.object()));
}

std::optional<QList<VpnNode>> nodesResult(const ApiResponse &response) {
    // Nodes are read from the top-level "nodes", not from "data", and without checking "success".
    return readRecordList<VpnNode>(memberOf(response.object(), "nodes"), "nodes");
}

std::optional<QList<Announcement>> announcementsResult(const ApiResponse &response) {
    // Announcements are the "data" member itself, read as a list of records, not an object holding
    // "items".
    return readRecordList<Announcement>(memberOf(response.object(), "data"), "data");
}

// Whether a request goes to the next base after a server received it without answering usably. Requests
// that create something or spend a code are sent once (PostOptions::atMostOnce); reading, and setting what
// a second send sets the same way (a password, a push token), may be repeated.
enum class Resend { Allowed, Never };

// For the operations that answer only whether the service did it: false when no base answers.
QCoro::Task<bool> postForSuccess(QString path, Json params, ApiServer::Token token = std::nullopt,
                                 Resend resend = Resend::Allowed) {
    // The default of false is the result when no base answers; atMostOnce is set only for
    // Resend::Never.
    PostOptions<bool> options{.params = std::move(params),
                              .token = std::move(token),
                              .defaultValue = false,
                              .atMostOnce = resend == Resend::Never};
    const std::optional<bool> done =
        co_await ApiServer::_invokePostMethod<bool>(std::move(path), successFlag, std::move(options));
    // The default is false, so `done` holds a value whenever the call returns; value_or only turns
    // it into a plain bool.
    co_return done.value_or(false);
}

} // namespace

QCoro::Task<std::optional<LoginMethodData>> ApiServer::login(QString username, QString password) {
    // Not at most once: a lost answer may send the credentials to the next base.
    return _invokePostMethod<LoginMethodData>(
        QStringLiteral("/login"), loginResult,
        {.params = body({{"username", text(username)}, {"password", text(password)}})});
}

QCoro::Task<std::optional<CreateMethodData>> ApiServer::register2(QString deviceUid, QString email,
                                                                  QString password, QString code) {
    // At most once: a second send would find the code already spent.
    return _invokePostMethod<CreateMethodData>(QStringLiteral("/register2"), registrationResult,
                                               {.params = body({{"platform", text(buildPlatformToken())},
                                                                {"deviceUid", text(deviceUid)},
                                                                {"email", text(email)},
                                                                {"password", text(password)},
                                                                {"code", text(code)}}),
                                                .atMostOnce = true});
}

// Resend stays Allowed, so a lost answer may lead to a second code being sent by another base.
QCoro::Task<bool> ApiServer::sendRegistrationCode(QString email) {
    return postForSuccess(QStringLiteral("/account/sendregistrationcode"), body({{"email", text(email)}}));
}

QCoro::Task<bool> ApiServer::sendPasswordResetCode(QString email) {
    return postForSuccess(QStringLiteral("/auth/sendpasswordresetcode"), body({{"email", text(email)}}));
}

// No token, since the e-mailed code identifies the account.
QCoro::Task<bool> ApiServer::changePassword(QString email, QString code, QString password) {
    // The code is spent by the first send, so the request is never repeated.
    return postForSuccess(QStringLiteral("/auth/changepassword"),
                          body({{"email", text(email)}, {"code", text(code)}, {"password", text(password)}}),
                          std::nullopt, Resend::Never);
}

// May be repeated: setting the same password twice leaves the same result.
QCoro::Task<bool> ApiServer::changeMyPassword(Token token, QString password) {
    return postForSuccess(QStringLiteral("/account/changemypassword"), body({{"password", text(password)}}),
                          std::move(token));
}

// A read, but sent as a POST carrying platform and locale; it may go to the next base.
QCoro::Task<std::optional<AccountMethodData>> ApiServer::getAccountData(Token token) {
    return _invokePostMethod<AccountMethodData>(
        QStringLiteral("/account"), accountResult,
        {.params = body({{"platform", text(buildPlatformToken())}, {"locale", text(buildLocaleCode())}}),
         .token = std::move(token)});
}

// The token is read from "data" by proxyTokenResult; a successful answer without a "proxyToken"
// still yields none.
QCoro::Task<std::optional<QString>> ApiServer::getProxyToken2(Token token, QString deviceUid,
                                                              std::optional<QString> deviceName) {
    return _invokePostMethod<QString>(QStringLiteral("/account/proxytoken2"), proxyTokenResult,
                                      {.params = body({{"deviceUid", text(deviceUid)},
                                                       {"deviceName", text(deviceName)},
                                                       {"platform", text(buildPlatformToken())}}),
                                       .token = std::move(token)});
}

// A GET: no answer yields none and the call never throws.
QCoro::Task<std::optional<QList<VpnNode>>> ApiServer::getNodeList(Token token) {
    return _invokeGetMethod<QList<VpnNode>>(QStringLiteral("/nodes/list"), nodesResult, std::move(token));
}

// Uses _invokePostMethod directly, with no default value. No answer then gives none, while a
// refusal gives false, so the caller can tell them apart.
QCoro::Task<std::optional<bool>> ApiServer::addDeviceToken(Token token, QString deviceToken) {
    return _invokePostMethod<bool>(
        QStringLiteral("/account/adddevicetoken"), successFlag,
        {.params = body({{"platform", text(buildPlatformToken())}, {"deviceToken", text(deviceToken)}}),
         .token = std::move(token)});
}

// May be repeated on another base, unlike the referral-code calls below.
QCoro::Task<bool> ApiServer::removeDeviceToken(Token token, QString deviceToken) {
    return postForSuccess(
        QStringLiteral("/account/removedevicetoken"),
        body({{"platform", text(buildPlatformToken())}, {"deviceToken", text(deviceToken)}}),
        std::move(token));
}

// Sent once; false after a lost answer does not prove the code was left unbound.
QCoro::Task<bool> ApiServer::bindReferralCode(Token token, QString code) {
    return postForSuccess(QStringLiteral("/account/bindreferralcode"), body({{"code", text(code)}}),
                          std::move(token), Resend::Never);
}

// Sent once for the same reason as bindReferralCode.
QCoro::Task<bool> ApiServer::customizeReferralCode(Token token, QString code) {
    return postForSuccess(QStringLiteral("/account/customizereferralcode"), body({{"code", text(code)}}),
                          std::move(token), Resend::Never);
}

// A GET that also needs "success"; the plans are read from "data" by PaymentPlan::listFromJson.
QCoro::Task<std::optional<QList<PaymentPlan>>> ApiServer::getPaymentPlans(Token token) {
    return _invokeGetMethod<QList<PaymentPlan>>(
        QStringLiteral("/payment/plans"), dataWhenSucceeded<QList<PaymentPlan>>(PaymentPlan::listFromJson),
        std::move(token));
}

// Same shape as getPaymentPlans, with PaymentMethod::listFromJson.
QCoro::Task<std::optional<QList<PaymentMethod>>> ApiServer::getPaymentMethods(Token token) {
    return _invokeGetMethod<QList<PaymentMethod>>(
        QStringLiteral("/payment/methods"),
        dataWhenSucceeded<QList<PaymentMethod>>(PaymentMethod::listFromJson), std::move(token));
}

// Sends useNativeApp as a JSON boolean; the plan and method uids become null when none.
QCoro::Task<std::optional<PaymentData>> ApiServer::purchase(Token token,
                                                            std::optional<QString> paymentPlanUid,
                                                            std::optional<QString> paymentMethodUid,
                                                            bool useNativeApp) {
    // At most once: a second send would create a second order.
    return _invokePostMethod<PaymentData>(QStringLiteral("/upgrade"),
                                          dataWhenSucceeded<PaymentData>(PaymentData::fromJson),
                                          {.params = body({{"paymentPlan", text(paymentPlanUid)},
                                                           {"paymentMethod", text(paymentMethodUid)},
                                                           {"useNativeApp", useNativeApp}}),
                                           .token = std::move(token),
                                           .atMostOnce = true});
}

// A read sent as a POST; it may be repeated on another base.
QCoro::Task<std::optional<Order>> ApiServer::getOrder(Token token, QString orderUid) {
    return _invokePostMethod<Order>(QStringLiteral("/payment/order"),
                                    dataWhenSucceeded<Order>(Order::fromJson),
                                    {.params = body({{"uid", text(orderUid)}}), .token = std::move(token)});
}

// Carries platform and locale like getAccountData; the answer is read by balanceResult without a
// success check.
QCoro::Task<std::optional<CalculateBalanceMethodData>>
ApiServer::calculateAvailablePayoutBalance(Token token) {
    return _invokePostMethod<CalculateBalanceMethodData>(
        QStringLiteral("/affiliates/balance"), balanceResult,
        {.params = body({{"platform", text(buildPlatformToken())}, {"locale", text(buildLocaleCode())}}),
         .token = std::move(token)});
}

// Never resent; false after a lost answer does not mean no payout was requested.
QCoro::Task<bool> ApiServer::requestPayout(Token token, QString bank, QString payee, QString account) {
    return postForSuccess(QStringLiteral("/affiliates/requestpayout"),
                          body({{"bank", text(bank)}, {"payee", text(payee)}, {"account", text(account)}}),
                          std::move(token), Resend::Never);
}

// Sends an empty object {} as the body, unlike getAnnouncementList, which sends none.
QCoro::Task<std::optional<QList<Payout>>> ApiServer::getPayouts(Token token) {
    return _invokePostMethod<QList<Payout>>(QStringLiteral("/affiliates/payouts"), payoutsResult,
                                            {.params = Json::object(), .token = std::move(token)});
}

// Commissions and invitees share historyPage and differ only in the record type.
QCoro::Task<std::optional<CommissionList>> ApiServer::getCommissions(Token token) {
    return _invokePostMethod<CommissionList>(QStringLiteral("/affiliates/commissions"),
                                             historyPage<CommissionList, Commission>,
                                             {.params = Json::object(), .token = std::move(token)});
}

QCoro::Task<std::optional<InviteeList>> ApiServer::getInvitees(Token token) {
    return _invokePostMethod<InviteeList>(QStringLiteral("/affiliates/invitees"),
                                          historyPage<InviteeList, Invitee>,
                                          {.params = Json::object(), .token = std::move(token)});
}

// No params and no token: the body is empty, no Authorization header is sent, and a failure yields
// none.
QCoro::Task<std::optional<QList<Announcement>>> ApiServer::getAnnouncementList() {
    return _invokePostMethod<QList<Announcement>>(QStringLiteral("/content/announcements"),
                                                  announcementsResult);
}

} // namespace ostrel
