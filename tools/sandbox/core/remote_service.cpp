/*
 * Serves the sandbox's HTTP API on loopback and owns the region endpoints that carry proxied
 * traffic. The constructor registers every route through addOperation. Its handler first lets the
 * fault switch answer; otherwise dispatch resolves the bearer token to an account when the route
 * needs one, calls the member operation with the parsed body and that account, and turns the
 * ApiReply into a response. All state is shared through SandboxData: accounts, codes, orders, the
 * ledger, flags and raw tables. Node lists carry real ports only after listen has opened the
 * region listeners, because portOf answers 0 for an unknown region.
 */
#include "core/remote_service.h"

#include "core/loopback_listener.h"
#include "core/sandbox_catalogue.h"
#include "core/sandbox_log.h"
#include "core/secrets.h"

#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QRegularExpression>
#include <cstdio>

namespace ostrel::sandbox {

namespace {

using Method = QHttpServerRequest::Method;

// Applies to registration, password reset and changing one's own password. It counts QString
// characters, which are UTF-16 units.
constexpr int kMinimumPasswordLength = 6;
// Business refusals all use 422 with a code and a message. Missing tokens, bans, expiry and
// switched failures use 401, 403 or 503 instead.
constexpr int kUnprocessable = 422;

// Goes through std::string from toStdString, so the value is sent as UTF-8.
Json text(const QString &value) {
    return value.toStdString();
}
// An empty string becomes JSON null rather than "".
Json textOrNull(const QString &value) {
    return value.isEmpty() ? Json() : text(value);
}
Json dateOrNull(const std::optional<qint64> &value) {
    return value ? Json(*value) : Json();
}
// Converts cents to dollars, so 1999 becomes 19.99.
double dollars(int cents) {
    return cents / 100.0;
}

ApiReply refusal(const QString &code, const QString &message) {
    return ApiReply::failure(kUnprocessable, code, message);
}

QString bearerToken(const QHttpServerRequest &request) {
    const QByteArray header = request.value(QByteArrayLiteral("Authorization"));
    const QByteArray prefix = QByteArrayLiteral("Bearer ");
    // The scheme match is case-sensitive and needs exactly one space. Any other header, or none,
    // gives an empty token.
    return header.startsWith(prefix) ? QString::fromUtf8(header.mid(prefix.size())) : QString();
}

// A new account's user name is the local part of its e-mail address, so two addresses with the same local
// part collide: that is how the sandbox shows the "user name taken" answer.
QString usernameFor(const QString &email) {
    // Takes the part before the first '@' of the normalized address, so it follows whatever
    // normalizedEmail does to case and spacing.
    return normalizedEmail(email).section(QLatin1Char('@'), 0, 0);
}

bool isExpired(const AccountRecord &account, qint64 now) {
    // A pro account is judged by its subscription date and any other account by its trial date. No
    // date means the account never expires, and expiry begins exactly at the stored millisecond.
    const auto until = account.pro ? account.expirationDate : account.trialExpirationDate;
    return until && now >= *until;
}

// Only the path and the status: bodies and headers carry passwords and tokens.
void logAnswer(const QHttpServerRequest &request, const QHttpServerResponse &response) {
    qCInfo(lcSandbox).noquote() << "api" << request.url().path() << static_cast<int>(response.statusCode());
}

} // namespace

// The region check and the refusal flag are lambdas over this object, so they query the database
// for each connection. Changing regionsRefuse therefore takes effect on the next connection.
RemoteService::RemoteService(SandboxData &data, QSslConfiguration regionTls, QObject *parent)
    : QObject(parent), m_data(data),
      m_regionEndpoints(
          [this](const QString &user, const QString &password) { return acceptsRegionUser(user, password); },
          std::move(regionTls), [this] { return m_data.db.flag(QStringLiteral("regionsRefuse")); }) {
    addOperation("/login", Method::Post, false, &RemoteService::login);
    addOperation("/register2", Method::Post, false, &RemoteService::register2);
    addOperation("/account/sendregistrationcode", Method::Post, false, &RemoteService::sendRegistrationCode);
    addOperation("/auth/sendpasswordresetcode", Method::Post, false, &RemoteService::sendPasswordResetCode);
    addOperation("/auth/changepassword", Method::Post, false, &RemoteService::changePassword);
    addOperation("/account/changemypassword", Method::Post, true, &RemoteService::changeMyPassword);
    addOperation("/account", Method::Post, true, &RemoteService::accountData);
    addOperation("/account/proxytoken2", Method::Post, true, &RemoteService::proxyToken);
    addOperation("/nodes/list", Method::Get, true, &RemoteService::nodeList);
    addOperation("/account/adddevicetoken", Method::Post, true, &RemoteService::addDeviceToken);
    addOperation("/account/removedevicetoken", Method::Post, true, &RemoteService::removeDeviceToken);
    addOperation("/account/bindreferralcode", Method::Post, true, &RemoteService::bindReferralCode);
    addOperation("/account/customizereferralcode", Method::Post, true, &RemoteService::customizeReferralCode);
    addOperation("/payment/plans", Method::Get, true, &RemoteService::paymentPlans);
    addOperation("/payment/methods", Method::Get, true, &RemoteService::paymentMethods);
    addOperation("/upgrade", Method::Post, true, &RemoteService::upgrade);
    addOperation("/payment/order", Method::Post, true, &RemoteService::order);
    addOperation("/affiliates/balance", Method::Post, true, &RemoteService::balance);
    addOperation("/affiliates/requestpayout", Method::Post, true, &RemoteService::requestPayout);
    addOperation("/affiliates/payouts", Method::Post, true, &RemoteService::payouts);
    addOperation("/affiliates/commissions", Method::Post, true, &RemoteService::commissions);
    addOperation("/affiliates/invitees", Method::Post, true, &RemoteService::invitees);
    addOperation("/content/announcements", Method::Post, false, &RemoteService::announcements);
    // The pages share the server and the fault switch. They get baseUrl as a callback because the
    // port is only known after listen.
    m_pages = std::make_unique<SandboxPages>(m_data, m_server, m_fault, [this] { return baseUrl(); });

    // Writes the same path-and-status log line for responses that go through the server's
    // after-request hook.
    m_server.afterRequest([](QHttpServerResponse &&response, const QHttpServerRequest &request) {
        logAnswer(request, response);
        return std::move(response);
    });
}

bool RemoteService::listen(quint16 port) {
    // listenOnLoopback returns 0 on failure. The region listeners are opened only after the API
    // port is bound, and a failure of either step makes listen return false.
    m_port = listenOnLoopback(m_server, port);
    return m_port != 0 && m_regionEndpoints.open(regions());
}

QString RemoteService::baseUrl() const {
    // m_port is read at each call, so a URL built before listen would carry port 0.
    return QStringLiteral("http://127.0.0.1:%1").arg(m_port);
}

void RemoteService::addOperation(const char *path, Method method, bool needsToken, Operation operation) {
    m_server.route(
        QString::fromLatin1(path), method,
        [this, needsToken, operation](const QHttpServerRequest &request, QHttpServerResponder &&responder) {
            // When a fault is set, it answers the request and is logged by name, and the operation
            // does not run at all.
            if (m_fault.answer(responder)) {
                qCInfo(lcSandbox).noquote()
                    << "api" << request.url().path() << "fault" << ApiFault::nameOf(m_fault.kind());
                return;
            }
            const QHttpServerResponse response = dispatch(request, needsToken, operation);
            logAnswer(request, response);
            response.write(std::move(responder));
        });
}

QHttpServerResponse RemoteService::dispatch(const QHttpServerRequest &request, bool needsToken,
                                            Operation operation) {
    const RequestBody body(request.body());
    std::optional<AccountRecord> account;
    if (needsToken) {
        // The account is looked up again for every request, so a revoked or unknown token fails at
        // once with 401.
        account = m_data.accounts.byAccessToken(bearerToken(request));
        if (!account)
            return toResponse(
                ApiReply::failure(401, QStringLiteral("Unauthorized"),
                                  QStringLiteral("The access token is missing, revoked or unknown")));
    }
    // Routes that need no token get a default-constructed account, so every operation can read
    // call.account without checking it first.
    const AccountRecord anonymous;
    // Calls the member-function pointer that was stored when the route was registered.
    return toResponse((this->*operation)({body, account ? *account : anonymous}));
}

// --- Accounts -----------------------------------------------------------------------------------------

Json RemoteService::accountJson(const AccountRecord &account) const {
    // A custom referral code takes the place of the generated one in the share text, but both
    // codes are sent as fields.
    const QString code =
        account.customReferralCode.isEmpty() ? account.referralCode : account.customReferralCode;
    return {
        {"uid", text(account.uid)},
        {"type", account.pro ? "pro" : "free"},
        {"username", text(account.username)},
        {"email", text(account.email)},
        {"expirationDate", account.pro ? dateOrNull(account.expirationDate) : Json()},
        {"trialExpirationDate", dateOrNull(account.trialExpirationDate)},
        {"referralCode", text(account.referralCode)},
        {"customReferralCode", textOrNull(account.customReferralCode)},
        {"canBindReferrer", account.referrerUid.isEmpty()},
        {"shareAppUrl", text(baseUrl() + QStringLiteral("/sandbox/"))},
        {"shareAppText", text(QStringLiteral("Join me on Ostrel with my referral code %1").arg(code))},
        {"supportUrl", text(baseUrl() + QStringLiteral("/sandbox/support"))},
        {"supportEmail", "support@sandbox.invalid"},
        {"canUpgradeToPro", true},
    };
}

Json RemoteService::extrasJson(bool withAccountExtras) const {
    Json extras = Json::object();
    const QString home = baseUrl() + QStringLiteral("/sandbox/");
    // The splash ad is sent with login as well, where withAccountExtras is false. The main-screen
    // text and the update offer come only with account data.
    if (m_data.db.flag(QStringLiteral("advertisement")))
        extras["splashScreenAd"] = {{"imageUrl", text(baseUrl() + QStringLiteral("/sandbox/ad.png"))},
                                    {"redirectUrl", text(home)},
                                    {"hideDelayInSec", 5},
                                    {"presentNotMoreOftenThenInSec", 60}};
    if (!withAccountExtras) return extras;
    extras["mainScreenText"] = {{"Text", "You are connected to the Ostrel sandbox"}, {"URL", text(home)}};
    if (m_data.db.flag(QStringLiteral("updateOffer")))
        extras["appUpdateData"] = {{"ForBuildsLowerThen", OSTREL_BUILD_NUMBER_FOR_SANDBOX + 1},
                                   {"RedirectUrl", text(home)},
                                   {"DialogText", "A new version of Ostrel is available."}};
    return extras;
}

void RemoteService::mailCode(const QString &email, CodePurpose purpose) {
    // issueCode stores the code, and the console line is the only way it is delivered. The flush
    // makes it appear at once even when stdout is piped.
    const QString code = m_data.accounts.issueCode(email, purpose);
    const char *what = purpose == CodePurpose::Registration ? "registration" : "password reset";
    // Codes are not mailed: the console and the codes page are the mailbox.
    std::fprintf(stdout, "E-mail code for %s (%s): %s\n", qPrintable(normalizedEmail(email)), what,
                 qPrintable(code));
    std::fflush(stdout);
}

ApiReply RemoteService::login(const Call &call) {
    const auto account = m_data.accounts.byLogin(call.body.text("username"));
    // An unknown user and a wrong password get the same refusal. A ban is reported only after the
    // password has matched.
    if (!account || !m_data.accounts.passwordMatches(account->uid, call.body.text("password")))
        return refusal(QStringLiteral("InvalidCredentials"), QStringLiteral("Invalid user name or password"));
    if (account->banned)
        return ApiReply::failure(403, QStringLiteral("AccountBanned"),
                                 QStringLiteral("Account not found or banned"));
    const IssuedTokens tokens = m_data.accounts.issueTokens(account->uid);
    Json members = {
        {"auth", {{"accessToken", text(tokens.accessToken)}, {"refreshToken", text(tokens.refreshToken)}}}};
    // update merges the extras into the same top-level object as auth.
    members.update(extrasJson(false));
    return ApiReply::ok(members);
}

ApiReply RemoteService::sendRegistrationCode(const Call &call) {
    const QString email = call.body.text("email");
    if (!looksLikeEmail(email.trimmed()))
        return refusal(QStringLiteral("InvalidEmail"), QStringLiteral("Enter a valid e-mail address"));
    // The sandbox collides two addresses that share a local part, which yields
    // UsernameAlreadyTaken even though the e-mail itself is new.
    if (m_data.accounts.byEmail(email))
        return refusal(QStringLiteral("EmailAlreadyTaken"), QStringLiteral("Email already taken"));
    if (m_data.accounts.byUsername(usernameFor(email)))
        return refusal(QStringLiteral("UsernameAlreadyTaken"), QStringLiteral("Username already taken"));
    mailCode(email, CodePurpose::Registration);
    return ApiReply::ok();
}

ApiReply RemoteService::register2(const Call &call) {
    const QString email = call.body.text("email");
    const QString password = call.body.text("password");
    if (!looksLikeEmail(email.trimmed()))
        return refusal(QStringLiteral("InvalidEmail"), QStringLiteral("Enter a valid e-mail address"));
    // The order of checks decides which refusal the client sees. With a short password and a wrong
    // code, for example, the answer is PasswordTooShort, and the code is consumed only after every
    // other check has passed.
    if (password.size() < kMinimumPasswordLength)
        return refusal(QStringLiteral("PasswordTooShort"),
                       QStringLiteral("Minimum password length is 6 characters"));
    // These checks are repeated from sendRegistrationCode because the name or address may have
    // been taken between sending the code and using it.
    if (m_data.accounts.byEmail(email))
        return refusal(QStringLiteral("EmailAlreadyTaken"), QStringLiteral("Email already taken"));
    if (m_data.accounts.byUsername(usernameFor(email)))
        return refusal(QStringLiteral("UsernameAlreadyTaken"), QStringLiteral("Username already taken"));
    if (!m_data.accounts.consumeCode(email, CodePurpose::Registration, call.body.text("code")))
        return refusal(QStringLiteral("InvalidVerificationCode"),
                       QStringLiteral("Verification code is invalid"));
    // The new account is created only once the code has been consumed, and it is signed in at once
    // with fresh tokens.
    const AccountRecord account = m_data.accounts.create(email, usernameFor(email), password);
    qCInfo(lcSandbox).noquote() << "New account" << account.username << "for" << account.email;
    const IssuedTokens tokens = m_data.accounts.issueTokens(account.uid);
    return ApiReply::ok(
        {{"auth", {{"accessToken", text(tokens.accessToken)}, {"refreshToken", text(tokens.refreshToken)}}}});
}

ApiReply RemoteService::sendPasswordResetCode(const Call &call) {
    const QString email = call.body.text("email");
    const auto account = m_data.accounts.byEmail(email);
    if (!account || account->banned)
        return refusal(QStringLiteral("AccountNotFound"), QStringLiteral("Account not found or banned"));
    mailCode(email, CodePurpose::PasswordReset);
    return ApiReply::ok();
}

ApiReply RemoteService::changePassword(const Call &call) {
    const QString email = call.body.text("email");
    const QString password = call.body.text("password");
    const auto account = m_data.accounts.byEmail(email);
    if (!account || account->banned)
        return refusal(QStringLiteral("AccountNotFound"), QStringLiteral("Account not found or banned"));
    if (password.size() < kMinimumPasswordLength)
        return refusal(QStringLiteral("PasswordTooShort"),
                       QStringLiteral("Minimum password length is 6 characters"));
    // The code is consumed only after the account and the password have passed, so a refused
    // request leaves the code usable.
    if (!m_data.accounts.consumeCode(email, CodePurpose::PasswordReset, call.body.text("code")))
        return refusal(QStringLiteral("InvalidVerificationCode"),
                       QStringLiteral("Verification code is invalid"));
    m_data.accounts.setPassword(account->uid, password);
    // Whoever knew the old password is signed out everywhere.
    m_data.accounts.revokeTokens(account->uid);
    return ApiReply::ok();
}

ApiReply RemoteService::changeMyPassword(const Call &call) {
    const QString password = call.body.text("password");
    if (password.size() < kMinimumPasswordLength)
        return refusal(QStringLiteral("PasswordTooShort"),
                       QStringLiteral("Minimum password length is 6 characters"));
    // The account comes from the bearer token, so no code and no old password are asked for.
    m_data.accounts.setPassword(call.account.uid, password);
    return ApiReply::ok();
}

ApiReply RemoteService::accountData(const Call &call) {
    Json members = {{"account", accountJson(call.account)}};
    members.update(extrasJson(true));
    return ApiReply::ok(members);
}

ApiReply RemoteService::proxyToken(const Call &call) {
    if (isExpired(call.account, m_data.nowMs()))
        return ApiReply::failure(403, QStringLiteral("SubscriptionExpired"),
                                 QStringLiteral("The subscription of this account has expired"));
    // The plaintext token is returned once, and only its digest is stored, which is what
    // acceptsRegionUser compares against. Each call adds a row, so tokens issued earlier keep
    // working.
    const QString token = randomToken(24);
    m_data.db.run(
        QStringLiteral("INSERT INTO proxy_tokens (token_digest, account_uid, device_uid, device_name, "
                       "created_date) VALUES (?, ?, ?, ?, ?)"),
        {tokenDigest(token), call.account.uid, call.body.text("deviceUid"), call.body.text("deviceName"),
         m_data.nowMs()});
    return ApiReply::data({{"proxyToken", text(token)}});
}

bool RemoteService::acceptsRegionUser(const QString &userName, const QString &password) {
    // The user name is read as kind:uid, so "trial:abc" gives the kind trial and the uid abc.
    // section(…, 1) keeps any later colons as part of the uid.
    const QString kind = userName.section(u':', 0, 0);
    const QString uid = userName.section(u':', 1);
    const auto owner =
        m_data.db.value(QStringLiteral("SELECT account_uid FROM proxy_tokens WHERE token_digest = ?"),
                        {tokenDigest(password)});
    const auto account = m_data.accounts.byUid(uid);
    // A user is accepted only when the kind is pro or trial, the token's digest is on record, its
    // owner is that uid, and the account exists and is not banned. Expiry is not checked here,
    // only when the token is issued.
    const bool accepted = (kind == QLatin1String("pro") || kind == QLatin1String("trial")) && owner &&
                          owner->toString() == uid && account && !account->banned;
    if (!accepted)
        qCInfo(lcSandbox).noquote() << "region: the proxy token of" << userName
                                    << "is wrong, revoked or not theirs";
    return accepted;
}

ApiReply RemoteService::addDeviceToken(const Call &call) {
    const QString token = call.body.text("deviceToken");
    if (token.isEmpty())
        return refusal(QStringLiteral("InvalidDeviceToken"), QStringLiteral("No device token"));
    // A row that the table's constraints reject is silently skipped, so the call answers ok in
    // either case.
    m_data.db.run(QStringLiteral("INSERT OR IGNORE INTO device_tokens (account_uid, platform, device_token) "
                                 "VALUES (?, ?, ?)"),
                  {call.account.uid, call.body.text("platform"), token});
    return ApiReply::ok();
}

ApiReply RemoteService::removeDeviceToken(const Call &call) {
    // Deleting a token that is not on record still answers ok.
    m_data.db.run(QStringLiteral("DELETE FROM device_tokens WHERE account_uid = ? AND device_token = ?"),
                  {call.account.uid, call.body.text("deviceToken")});
    return ApiReply::ok();
}

ApiReply RemoteService::bindReferralCode(const Call &call) {
    // A referrer can be bound only once, and the account JSON's canBindReferrer reflects the same
    // test.
    if (!call.account.referrerUid.isEmpty())
        return refusal(QStringLiteral("ReferralCodeAlreadyBinded"),
                       QStringLiteral("Referral code was already binded on this account"));
    const auto referrer = m_data.accounts.byReferralCode(call.body.text("code").trimmed());
    if (!referrer)
        return refusal(QStringLiteral("InvalidReferralCode"), QStringLiteral("Invalid referral code"));
    // Looking up by the code may find the caller's own account, so binding to oneself is refused
    // here.
    if (referrer->uid == call.account.uid)
        return refusal(QStringLiteral("CantBindToOwnReferralCode"),
                       QStringLiteral("You can't bind your own referral code"));
    m_data.accounts.setReferrer(call.account.uid, referrer->uid);
    return ApiReply::ok();
}

ApiReply RemoteService::customizeReferralCode(const Call &call) {
    // Static, so the pattern is compiled once. Only lower case letters, digits and underscores are
    // allowed, 7 to 25 of them, and the code is trimmed before the match.
    static const QRegularExpression validCode(QStringLiteral("^[a-z0-9_]{7,25}$"));
    const QString code = call.body.text("code").trimmed();
    if (!call.account.customReferralCode.isEmpty())
        return refusal(QStringLiteral("ReferralCodeAlreadyCustomized"),
                       QStringLiteral("Referral code was already customized"));
    if (!validCode.match(code).hasMatch())
        return refusal(QStringLiteral("InvalidReferralCode"),
                       QStringLiteral("A referral code has 7 to 25 characters from a-z, 0-9 and _"));
    const auto holder = m_data.accounts.byReferralCode(code);
    // A code that the caller already holds passes, so the caller's own generated referral code can
    // become its custom one.
    if (holder && holder->uid != call.account.uid)
        return refusal(QStringLiteral("CustomReferralCodeAlreadyTaken"),
                       QStringLiteral("This referral code is not available"));
    m_data.accounts.setCustomReferralCode(call.account.uid, code);
    return ApiReply::ok();
}

// --- Regions and purchases ----------------------------------------------------------------------------

ApiReply RemoteService::nodeList(const Call &) {
    Json nodes = Json::array();
    // Regions are listed in regions() order, and sort_index is passed along for the client to
    // order by.
    for (const Region &region : regions())
        nodes.push_back({{"type", region.pro ? "pro" : "free"},
                         {"idname", text(region.idname)},
                         {"name", text(region.name)},
                         {"country", text(region.country)},
                         {"transport", region.tls ? "wss" : "ws"},
                         {"protocol", "socks5"},
                         {"host", "127.0.0.1"},
                         {"port", m_regionEndpoints.portOf(region.idname)},
                         {"path", text(regionPath)},
                         {"sort_index", region.sortIndex}});
    // Each node list served opens one room window on every slow region, which is what lets the
    // client's retried measurement in.
    m_regionEndpoints.nodeListServed();
    return ApiReply::ok({{"nodes", nodes}});
}

// What the home page's failure switches make the purchase requests answer; none while `flag` is off.
std::optional<ApiReply> RemoteService::switchedFailure(const char *flag) {
    // The check runs at each request, so switching the flag takes effect on the next call.
    if (!m_data.db.flag(QString::fromLatin1(flag))) return std::nullopt;
    return ApiReply::failure(503, QStringLiteral("Unavailable"),
                             QStringLiteral("The sandbox was told to fail this request"));
}

ApiReply RemoteService::paymentPlans(const Call &) {
    if (std::optional<ApiReply> failure = switchedFailure("plansFail")) return *failure;
    Json plans = Json::array();
    // price_per_day is rounded to whole cents: 2999 cents over 30 days is 99.97, which rounds to
    // 100 and is sent as 1.00.
    for (const PaymentPlanOffer &plan : sandbox::paymentPlans())
        plans.push_back({{"uid", text(plan.uid)},
                         {"idname", text(plan.idname)},
                         {"name", text(plan.name)},
                         {"period", text(plan.period)},
                         {"total_price", dollars(plan.totalCents)},
                         {"price_per_day", std::round(plan.totalCents / double(plan.days)) / 100.0}});
    return ApiReply::data(plans);
}

ApiReply RemoteService::paymentMethods(const Call &) {
    if (std::optional<ApiReply> failure = switchedFailure("methodsFail")) return *failure;
    Json methods = Json::array();
    for (const PaymentMethodOffer &method : sandbox::paymentMethods())
        methods.push_back(
            {{"uid", text(method.uid)},
             {"provider", text(method.provider)},
             {"idname", text(method.idname)},
             {"name", text(method.name)},
             {"image_url", text(baseUrl() + QStringLiteral("/sandbox/method/%1.png").arg(method.idname))}});
    return ApiReply::data(methods);
}

ApiReply RemoteService::upgrade(const Call &call) {
    if (std::optional<ApiReply> failure = switchedFailure("upgradeFail")) return *failure;
    const auto plan = paymentPlan(call.body.text("paymentPlan"));
    if (!plan) return refusal(QStringLiteral("InvalidPaymentPlan"), QStringLiteral("Unknown payment plan"));
    const auto method = paymentMethod(call.body.text("paymentMethod"));
    if (!method)
        return refusal(QStringLiteral("InvalidPaymentMethod"), QStringLiteral("Unknown payment method"));
    // The order is created first because the payment page's URL ends in the order's uid.
    const OrderRecord order = m_data.orders.create(call.account.uid, *plan, *method);
    const QString paymentPage = baseUrl() + QStringLiteral("/sandbox/pay/") + order.uid;
    // The client opens the page in the browser; the console says where it is, as for the e-mail codes.
    std::fprintf(stdout, "Payment page for %s (%s by %s): %s\n", qPrintable(call.account.email),
                 qPrintable(plan->name), qPrintable(method->name), qPrintable(paymentPage));
    std::fflush(stdout);
    Json data = {{"paymentUrl", text(paymentPage)}, {"orderUid", text(order.uid)}};
    // An in-app method also answers an order text; on a desktop the client falls back to the web page.
    if (method->inAppOrder) data["orderInfo"] = text(QStringLiteral("sandbox-order:") + order.uid);
    return ApiReply::data(data);
}

ApiReply RemoteService::order(const Call &call) {
    const auto order = m_data.orders.byUid(call.body.text("uid"));
    // Another account's order gets the same answer as a missing one, so the existence of an order
    // is not revealed.
    if (!order || order->accountUid != call.account.uid)
        return refusal(QStringLiteral("OrderNotFound"), QStringLiteral("Order not found"));
    return ApiReply::data({{"uid", text(order->uid)}, {"status", text(order->status)}});
}

// --- Affiliate program --------------------------------------------------------------------------------

ApiReply RemoteService::balance(const Call &call) {
    // Shows the custom referral code when there is one, as accountJson does.
    const QString rules =
        QStringLiteral("Share your referral code %1: you earn 20% of what your invitees pay, "
                       "10% and 5% from the next levels. Payouts from $20.")
            .arg(call.account.customReferralCode.isEmpty() ? call.account.referralCode
                                                           : call.account.customReferralCode);
    return ApiReply::data({{"balance", dollars(m_data.ledger.balanceCents(call.account.uid))},
                           {"screenData", {{"Text", text(rules)}}}});
}

ApiReply RemoteService::requestPayout(const Call &call) {
    const QString bank = call.body.text("bank"), payee = call.body.text("payee"),
                  account = call.body.text("account");
    // Fields made only of spaces count as empty, but the values are stored untrimmed.
    if (bank.trimmed().isEmpty() || payee.trimmed().isEmpty() || account.trimmed().isEmpty())
        return refusal(QStringLiteral("InvalidPayoutDetails"),
                       QStringLiteral("Bank, payee and account are required"));
    // Every false answer from the ledger is reported as an insufficient balance.
    if (!m_data.ledger.requestPayout(call.account.uid, bank, payee, account))
        return refusal(QStringLiteral("InsufficientBalance"), QStringLiteral("The minimum payout is $20.00"));
    return ApiReply::ok();
}

ApiReply RemoteService::payouts(const Call &call) {
    Json items = Json::array();
    for (const PayoutRecord &payout : m_data.ledger.payouts(call.account.uid))
        items.push_back({{"number", text(QString::number(payout.number))},
                         {"bank", text(payout.bank)},
                         {"payee", text(payout.payee)},
                         {"account", text(payout.account)},
                         {"comment", text(payout.comment)},
                         {"amount", dollars(payout.amountCents)},
                         {"status", text(payout.status)},
                         {"created_date", payout.createdDate}});
    // totalCount is the number of items returned, with no paging.
    return ApiReply::data({{"items", items}, {"totalCount", items.size()}});
}

ApiReply RemoteService::commissions(const Call &call) {
    Json items = Json::array();
    for (const CommissionRecord &commission : m_data.ledger.commissions(call.account.uid))
        items.push_back({{"invitee_username", text(commission.inviteeUsername)},
                         {"level", commission.level},
                         {"ratio", commission.ratio},
                         {"amount", dollars(commission.amountCents)},
                         {"created_date", commission.createdDate},
                         {"status", text(commission.status)}});
    return ApiReply::data({{"items", items}, {"totalCount", items.size()}});
}

ApiReply RemoteService::invitees(const Call &call) {
    Json items = Json::array();
    for (const InviteeRecord &invitee : m_data.ledger.invitees(call.account.uid))
        items.push_back({{"username", text(invitee.username)},
                         {"level", invitee.level},
                         {"ratio", invitee.ratio},
                         {"created_date", invitee.createdDate}});
    return ApiReply::data({{"items", items}, {"totalCount", items.size()}});
}

ApiReply RemoteService::announcements(const Call &) {
    QSqlQuery rows =
        m_data.db.run(QStringLiteral("SELECT date, text FROM announcements ORDER BY date DESC, id DESC"));
    Json list = Json::array();
    while (rows.next())
        list.push_back({{"date", text(rows.value(0).toString())}, {"text", text(rows.value(1).toString())}});
    return ApiReply::data(list);
}

} // namespace ostrel::sandbox
