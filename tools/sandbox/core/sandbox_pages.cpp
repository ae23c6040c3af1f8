/*
 * Serves the sandbox's HTML admin and payment pages, the crash-report inbox, JSON listings for
 * scripts, and PNG pictures drawn at request time. All of these are registered as routes on the
 * given server by the constructor. The pages read SandboxData (database flags, accounts, codes,
 * orders, ledger) and change it through POST forms. Each admin or payment form that succeeds
 * answers 303 to a page, so reloading the browser does not repeat the action. Reports live only in
 * m_reports, newest first, and at most 100 are kept. Unmatched paths get a JSON NotFound body.
 */
#include "core/sandbox_pages.h"

#include "core/api_reply.h"
#include "core/sandbox_catalogue.h"
#include "core/sandbox_log.h"
#include "core/secrets.h"

#include <QBuffer>
#include <QDateTime>
#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <algorithm>
#include <iterator>

namespace ostrel::sandbox {

namespace {

using Method = QHttpServerRequest::Method;

// kMinuteMs backdates expiries so they are already past. kListedCodes limits the codes page and
// its JSON. kKeptReports caps the reports held in memory.
constexpr qint64 kMinuteMs = 60LL * 1000;
constexpr int kListedCodes = 50;
constexpr int kKeptReports = 100;

QString escaped(const QString &text) {
    return text.toHtmlEscaped();
}

// A missing date shows as "-". Otherwise the local time is shown to the minute.
QString dateText(std::optional<qint64> ms) {
    if (!ms) return QStringLiteral("-");
    return QDateTime::fromMSecsSinceEpoch(*ms).toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

// Wraps body in a full page with shared styles. Only the title is escaped here; body goes in as
// given, so callers escape their own pieces. refresh adds a meta tag that reloads the page every 5
// seconds.
QHttpServerResponse htmlPage(const QString &title, const QString &body, bool refresh = false) {
    const QString html =
        QStringLiteral(
            "<!doctype html><html><head><meta charset=\"utf-8\"><title>%1</title>%2"
            "<style>body{font-family:sans-serif;margin:2em;max-width:70em}table{border-collapse:collapse}"
            "td,th{border:1px solid #ccc;padding:.3em .6em;text-align:left}form{display:inline}"
            "button{margin:.1em}.code{font:bold 1.4em monospace}</style></head><body><h1>%1</h1>%3"
            "</body></html>")
            .arg(escaped(title),
                 refresh ? QStringLiteral("<meta http-equiv=\"refresh\" content=\"5\">") : QString(), body);
    return QHttpServerResponse(QByteArrayLiteral("text/html; charset=utf-8"), html.toUtf8());
}

// A 303 See Other makes the browser follow with a GET, so reloading the target page does not
// resubmit the form.
QHttpServerResponse redirectTo(const QByteArray &location) {
    QHttpServerResponse response(QHttpServerResponse::StatusCode::SeeOther);
    response.setHeader(QByteArrayLiteral("Location"), location);
    return response;
}

// Each button is its own small POST form, so a click sends an empty-bodied POST to action. Both
// action and caption are escaped.
QString postButton(const QString &action, const QString &caption) {
    return QStringLiteral("<form method=\"post\" action=\"%1\"><button>%2</button></form>")
        .arg(escaped(action), escaped(caption));
}

// Encodes the image as PNG into an in-memory buffer and sends the bytes with an image/png type.
QHttpServerResponse png(const QImage &image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QHttpServerResponse(QByteArrayLiteral("image/png"), bytes);
}

// Draws a rounded rectangle filled with a diagonal gradient from the top-left to the bottom-right
// corner, on a transparent background. A radius of 0 fills the whole picture.
QImage gradientPicture(QSize size, QColor from, QColor to, int radius) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, from);
    gradient.setColorAt(1, to);
    painter.setBrush(gradient);
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(QRect(QPoint(0, 0), size), radius, radius);
    return image;
}

// Draws a 720 by 1280 portrait gradient with two translucent white circles centred at (360, 560):
// a fainter one of radius 220 with a brighter one of radius 120 on top.
QImage advertisementPicture() {
    QImage image = gradientPicture({720, 1280}, QColor(0x1e, 0x3c, 0x72), QColor(0x8e, 0x2d, 0xe2), 0);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 60));
    painter.drawEllipse(QPoint(360, 560), 220, 220);
    painter.setBrush(QColor(255, 255, 255, 120));
    painter.drawEllipse(QPoint(360, 560), 120, 120);
    return image;
}

// Non-string values, such as missing fields, numbers or null, give an empty string instead of
// throwing.
QString textOf(const Json &value) {
    return value.is_string() ? QString::fromStdString(value.get<std::string>()) : QString();
}

// What a report says: the exception's type and text, or the message.
QString reportSummary(const Json &event) {
    // Only the first exception entry is summarised; for example, type "ValueError" with value
    // "bad" gives "ValueError: bad". Without one it falls back to message.formatted, which may be
    // empty.
    const Json &exceptions = event.value("exception", Json::object()).value("values", Json::array());
    if (exceptions.is_array() && !exceptions.empty() && exceptions[0].is_object())
        return textOf(exceptions[0].value("type", Json())) + QStringLiteral(": ") +
               textOf(exceptions[0].value("value", Json()));
    return textOf(event.value("message", Json::object()).value("formatted", Json()));
}

// The switches of the home page: what the remote service offers, and which of its answers fail on purpose
// (so that the client's failure paths can be seen by hand).
struct Switch {
    const char *flag;
    const char *caption;
};
// These names are both the database flags shown on the home page and the only names setFlag
// accepts.
const Switch switches[] = {
    {"advertisement", "Start-up advertisement"}, {"updateOffer", "Update offer"},
    {"plansFail", "Payment plans fail to load"}, {"methodsFail", "Payment methods fail to load"},
    {"upgradeFail", "Buying (/upgrade) fails"},  {"regionsRefuse", "Regions refuse every tunnel"},
};

// The affiliate actions of an account row: what it does to the account's payouts or commissions.
struct LedgerAction {
    const char *name;
    const char *caption;
    bool payouts; // else the commissions not yet in a payout
    const char *status;
};
// The name is the action segment of the admin URL. status is the value the matching ledger entries
// end with. payouts chooses between open payouts and pending commissions.
const LedgerAction ledgerActions[] = {
    {"settle-payouts", "Settle payouts", true, "Completed"},
    {"cancel-payouts", "Cancel payouts", true, "Cancelled"},
    {"fail-payouts", "Fail payouts", true, "Failed"},
    {"cancel-commissions", "Cancel pending commissions", false, "Cancelled"},
    {"fail-commissions", "Fail pending commissions", false, "Failed"},
};

// Shows cents as dollars with two decimals; for example, 1999 gives $19.99 and -50 gives $-0.50.
QString moneyText(int cents) {
    return QStringLiteral("$%1").arg(cents / 100.0, 0, 'f', 2);
}

} // namespace

// Routes are bound by path and method, so the two /sandbox/reports routes differ only by method.
// baseUrl is called each time the home page renders, not once here.
SandboxPages::SandboxPages(SandboxData &data, QHttpServer &server, ApiFault &fault,
                           std::function<QString()> baseUrl)
    : m_data(data), m_fault(fault), m_baseUrl(std::move(baseUrl)) {
    server.route(QStringLiteral("/"), Method::Get, [] { return redirectTo(QByteArrayLiteral("/sandbox/")); });
    server.route(QStringLiteral("/sandbox/"), Method::Get, [this] { return home(); });
    server.route(QStringLiteral("/sandbox/codes"), Method::Get, [this] { return codes(); });
    server.route(QStringLiteral("/sandbox/codes.json"), Method::Get, [this] { return codesJson(); });
    server.route(QStringLiteral("/sandbox/reports"), Method::Post,
                 [this](const QHttpServerRequest &request) { return receiveReport(request); });
    server.route(QStringLiteral("/sandbox/reports"), Method::Get, [this] { return reports(); });
    server.route(QStringLiteral("/sandbox/reports.json"), Method::Get, [this] { return reportsJson(); });
    // Each <arg> segment arrives as the next QString parameter. For example,
    // /sandbox/admin/flag/plansFail/on gives name "plansFail" and state "on".
    server.route(QStringLiteral("/sandbox/admin/flag/<arg>/<arg>"), Method::Post,
                 [this](const QString &name, const QString &state) { return setFlag(name, state); });
    server.route(QStringLiteral("/sandbox/admin/api-fault/<arg>"), Method::Post,
                 [this](const QString &name) { return setApiFault(name); });
    server.route(QStringLiteral("/sandbox/admin/account/<arg>/<arg>"), Method::Post,
                 [this](const QString &uid, const QString &action) { return accountAction(uid, action); });
    server.route(QStringLiteral("/sandbox/pay/<arg>"), Method::Get,
                 [this](const QString &orderUid) { return paymentPage(orderUid); });
    server.route(
        QStringLiteral("/sandbox/pay/<arg>/<arg>"), Method::Post,
        [this](const QString &orderUid, const QString &outcome) { return settleOrder(orderUid, outcome); });
    server.route(QStringLiteral("/sandbox/support"), Method::Get, [] {
        return htmlPage(
            QStringLiteral("Ostrel support"),
            QStringLiteral("<p>The sandbox has no support chat. This page stands in for it.</p>"));
    });
    server.route(QStringLiteral("/sandbox/ad.png"), Method::Get, [] { return png(advertisementPicture()); });
    // Any file name other than card.png gets the second colour pair, so every /sandbox/method/
    // request answers with a 64-pixel picture.
    server.route(QStringLiteral("/sandbox/method/<arg>"), Method::Get, [](const QString &file) {
        const bool card = file == QLatin1String("card.png");
        return png(gradientPicture({64, 64}, card ? QColor(0x2e, 0x7d, 0x32) : QColor(0x00, 0x9f, 0xe8),
                                   card ? QColor(0x81, 0xc7, 0x84) : QColor(0x4f, 0xc3, 0xf7), 12));
    });
    // Logs the path with 404. It answers in a JSON error shape with success false, not with an
    // HTML page.
    server.setMissingHandler([](const QHttpServerRequest &request, QHttpServerResponder &&responder) {
        qCInfo(lcSandbox).noquote() << "api" << request.url().path() << 404;
        responder.write(
            QByteArrayLiteral(R"({"success":false,"code":"NotFound","message":"No such operation"})"),
            QByteArrayLiteral("application/json; charset=utf-8"), QHttpServerResponder::StatusCode::NotFound);
    });
}

QHttpServerResponse SandboxPages::home() {
    // Each row shows the switch's current state and a button that posts the opposite state.
    const auto switchRow = [](const QString &flag, const QString &caption, bool on) {
        return QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td></tr>")
            .arg(escaped(caption), on ? QStringLiteral("on") : QStringLiteral("off"),
                 postButton(QStringLiteral("/sandbox/admin/flag/%1/%2").arg(flag, on ? "off" : "on"),
                            on ? QStringLiteral("Switch off") : QStringLiteral("Switch on")));
    };
    QString switchRows;
    for (const Switch &entry : switches) {
        const QString flag = QString::fromLatin1(entry.flag);
        // Every switch is read from the database on each render, so the page shows the stored
        // value even after a command-line override or another request.
        switchRows += switchRow(flag, QString::fromLatin1(entry.caption), m_data.db.flag(flag));
    }
    // The base URL is escaped. Only five codes are listed here. %5, the API fault row, lands after
    // the switch rows inside the same table.
    const QString body =
        QStringLiteral(
            "<p>Remote service at <code>%1</code>. E-mail codes are listed on <a href=\"/sandbox/codes\">"
            "/sandbox/codes</a> and printed on the sandbox's console; the client's crash and error reports "
            "on "
            "<a href=\"/sandbox/reports\">/sandbox/reports</a>.</p>"
            "<h2>Switches</h2><table>%2%5</table>"
            "<h2>Latest e-mail codes</h2>%3<h2>Accounts</h2>%4")
            .arg(escaped(m_baseUrl()), switchRows, codesTable(5), accountsTable(), apiFaultRow());
    return htmlPage(QStringLiteral("Ostrel sandbox"), body);
}

QHttpServerResponse SandboxPages::codes() {
    return htmlPage(
        QStringLiteral("E-mail codes"),
        QStringLiteral("<p><a href=\"/sandbox/\">Sandbox home</a>. This page reloads every 5 s.</p>") +
            codesTable(kListedCodes),
        true);
}

QHttpServerResponse SandboxPages::codesJson() {
    Json list = Json::array();
    // sentDate and used go out as their raw values, unlike the formatted HTML table, and in the
    // same newest-first order as recentCodes returns them.
    for (const EmailCode &code : m_data.accounts.recentCodes(kListedCodes))
        list.push_back({{"email", code.email.toStdString()},
                        {"purpose", code.purpose.toStdString()},
                        {"code", code.code.toStdString()},
                        {"sentDate", code.createdDate},
                        {"used", code.used}});
    return QHttpServerResponse(QByteArrayLiteral("application/json; charset=utf-8"),
                               QByteArray::fromStdString(Json{{"codes", list}}.dump()));
}

QHttpServerResponse SandboxPages::receiveReport(const QHttpServerRequest &request) {
    // Parsing without exceptions turns malformed JSON into a discarded value. So only a JSON
    // object is kept, and anything else, including a JSON array, answers 400.
    Json event = Json::parse(request.body().toStdString(), nullptr, false);
    if (!event.is_object()) return QHttpServerResponse(QHttpServerResponse::StatusCode::BadRequest);
    // Prepends and then drops the oldest once past 100, so the 101st report pushes out the first
    // one received.
    m_reports.prepend(std::move(event));
    if (m_reports.size() > kKeptReports) m_reports.removeLast();
    return QHttpServerResponse(QByteArrayLiteral("application/json; charset=utf-8"), QByteArrayLiteral("{}"));
}

QHttpServerResponse SandboxPages::reports() {
    QString rows;
    // Timestamp and level are shown only when they are strings. Every cell is escaped, because the
    // report text comes from the client.
    for (const Json &event : m_reports)
        rows += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td></tr>")
                    .arg(escaped(textOf(event.value("timestamp", Json()))),
                         escaped(textOf(event.value("level", Json()))), escaped(reportSummary(event)));
    return htmlPage(
        QStringLiteral("Crash and error reports"),
        QStringLiteral("<p><a href=\"/sandbox/\">Sandbox home</a>. The latest %1 reports, newest "
                       "first; this page reloads every 5 s.</p><table><tr><th>Time</th><th>Level</th>"
                       "<th>Report</th></tr>%2</table>")
            .arg(kKeptReports)
            .arg(rows),
        true);
}

QHttpServerResponse SandboxPages::reportsJson() {
    Json list = Json::array();
    for (const Json &event : m_reports)
        list.push_back(event);
    return QHttpServerResponse(QByteArrayLiteral("application/json; charset=utf-8"),
                               QByteArray::fromStdString(Json{{"reports", list}}.dump()));
}

// Lists up to limit codes in the order recentCodes returns them. Each value is escaped, and used
// codes are marked in the last column.
QString SandboxPages::codesTable(int limit) {
    QString rows;
    for (const EmailCode &code : m_data.accounts.recentCodes(limit))
        rows +=
            QStringLiteral("<tr><td>%1</td><td>%2</td><td class=\"code\">%3</td><td>%4</td><td>%5</td></tr>")
                .arg(escaped(code.email), escaped(code.purpose), escaped(code.code),
                     dateText(code.createdDate), code.used ? QStringLiteral("used") : QString());
    if (rows.isEmpty()) return QStringLiteral("<p>No code has been sent yet.</p>");
    return QStringLiteral(
               "<table><tr><th>E-mail</th><th>Purpose</th><th>Code</th><th>Sent</th><th></th></tr>%1"
               "</table>")
        .arg(rows);
}

QString SandboxPages::accountsTable() {
    QString rows;
    // Each account row has fixed actions, plus toggles that follow its state: make-pro or
    // expire-pro, ban or unban. After these come one button per ledger action.
    for (const AccountRecord &account : m_data.accounts.all()) {
        QString actions;
        const auto action = [&](const char *name, const char *caption) {
            actions += postButton(QStringLiteral("/sandbox/admin/account/%1/%2").arg(account.uid, name),
                                  QString::fromLatin1(caption));
        };
        action("revoke-tokens", "Revoke tokens");
        action("expire-trial", "Expire trial");
        action(account.pro ? "expire-pro" : "make-pro", account.pro ? "Expire PRO" : "Make PRO (30 days)");
        action(account.banned ? "unban" : "ban", account.banned ? "Unban" : "Ban");
        action("seed-affiliate", "Add sample invitees");
        for (const LedgerAction &ledgerAction : ledgerActions)
            action(ledgerAction.name, ledgerAction.caption);
        rows +=
            QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td><td>%4</td><td>%5</td><td>%6</td><td>%7</td>"
                           "<td>%8</td></tr>")
                .arg(escaped(account.email), escaped(account.username),
                     account.pro ? QStringLiteral("PRO") : QStringLiteral("free"),
                     dateText(account.pro ? account.expirationDate : account.trialExpirationDate),
                     escaped(account.customReferralCode.isEmpty() ? account.referralCode
                                                                  : account.customReferralCode),
                     moneyText(m_data.ledger.balanceCents(account.uid)),
                     account.banned ? QStringLiteral("banned") : QString(), actions);
    }
    if (rows.isEmpty()) return QStringLiteral("<p>No account yet: sign up in the client.</p>");
    return QStringLiteral("<table><tr><th>E-mail</th><th>User name</th><th>Type</th><th>Expires</th>"
                          "<th>Referral code</th><th>Balance</th><th></th><th>Actions</th></tr>%1</table>")
        .arg(rows);
}

QHttpServerResponse SandboxPages::setFlag(const QString &name, const QString &state) {
    // Only names listed in switches, with state on or off, are accepted. Anything else answers
    // 404, so a stray URL cannot store a flag the page does not show.
    const bool known = std::any_of(std::begin(switches), std::end(switches),
                                   [&](const Switch &entry) { return name == QLatin1String(entry.flag); });
    if (!known || (state != QLatin1String("on") && state != QLatin1String("off")))
        return QHttpServerResponse(QHttpServerResponse::StatusCode::NotFound);
    m_data.db.setFlag(name, state == QLatin1String("on"));
    qCInfo(lcSandbox).noquote() << "Switched" << name << state;
    return redirectTo(QByteArrayLiteral("/sandbox/"));
}

QHttpServerResponse SandboxPages::setApiFault(const QString &name) {
    // Names are resolved through ApiFault. An unknown name answers 404 and leaves the current
    // fault as it was.
    const std::optional<ApiFaultKind> kind = ApiFault::kindNamed(name);
    if (!kind) return QHttpServerResponse(QHttpServerResponse::StatusCode::NotFound);
    m_fault.setKind(*kind);
    qCInfo(lcSandbox).noquote() << "API fault" << name;
    return redirectTo(QByteArrayLiteral("/sandbox/"));
}

QString SandboxPages::apiFaultRow() const {
    QString buttons;
    // Adds one button per fault name, and shows the current fault's name beside them.
    for (const QString &name : ApiFault::names())
        buttons += postButton(QStringLiteral("/sandbox/admin/api-fault/") + name, name);
    return QStringLiteral("<tr><td>Every API operation answers with a fault</td><td>%1</td><td>%2</td></tr>")
        .arg(ApiFault::nameOf(m_fault.kind()), buttons);
}

bool SandboxPages::endLedgerEntries(const QString &uid, const QString &action) {
    // Finds the entry whose name matches the action. Payout entries end the account's open payouts
    // and the others end its pending commissions, both with the entry's status. It returns true
    // even if nothing was open.
    for (const LedgerAction &entry : ledgerActions) {
        if (action != QLatin1String(entry.name)) continue;
        const QString status = QString::fromLatin1(entry.status);
        if (entry.payouts)
            m_data.ledger.endOpenPayouts(uid, status);
        else
            m_data.ledger.endPendingCommissions(uid, status);
        return true;
    }
    return false;
}

QHttpServerResponse SandboxPages::accountAction(const QString &uid, const QString &action) {
    // An unknown account answers 404 before the action name is looked at.
    const auto account = m_data.accounts.byUid(uid);
    if (!account) return QHttpServerResponse(QHttpServerResponse::StatusCode::NotFound);
    // Expiry actions set the date one minute before the sandbox clock's now, so the account is
    // expired at once; for example, now 1,000,000 ms gives 940,000.
    const qint64 aMinuteAgo = m_data.nowMs() - kMinuteMs;
    // Actions are matched by exact name, and make-pro passes 30 as its button says. Any other name
    // falls to the ledger actions. A name none of them knows answers 404 without logging.
    if (action == QLatin1String("revoke-tokens"))
        m_data.accounts.revokeTokens(uid);
    else if (action == QLatin1String("expire-trial"))
        m_data.accounts.setTrialExpiration(uid, aMinuteAgo);
    else if (action == QLatin1String("expire-pro"))
        m_data.accounts.setExpiration(uid, aMinuteAgo);
    else if (action == QLatin1String("make-pro"))
        m_data.accounts.extendPro(uid, 30);
    else if (action == QLatin1String("ban"))
        m_data.accounts.setBanned(uid, true);
    else if (action == QLatin1String("unban"))
        m_data.accounts.setBanned(uid, false);
    else if (action == QLatin1String("seed-affiliate"))
        seedAffiliateHistory(uid);
    else if (!endLedgerEntries(uid, action))
        return QHttpServerResponse(QHttpServerResponse::StatusCode::NotFound);
    // The log names the action and the account's e-mail, not its uid.
    qCInfo(lcSandbox).noquote() << "Admin action" << action << "on" << account->email;
    return redirectTo(QByteArrayLiteral("/sandbox/"));
}

void SandboxPages::seedAffiliateHistory(const QString &uid) {
    // Each invitee is a new account named sample_ plus 6 random characters, linked to referrerUid.
    // It gets one completed order for the last payment plan, paid with the first method.
    const auto newInvitee = [this](const QString &referrerUid) {
        const QString name = QStringLiteral("sample_") + randomCode(6);
        // Nobody signs in as a sample invitee: its password is random and never shown.
        const AccountRecord invitee =
            m_data.accounts.create(name + QStringLiteral("@sandbox.invalid"), name, randomToken());
        m_data.accounts.setReferrer(invitee.uid, referrerUid);
        const OrderRecord order =
            m_data.orders.create(invitee.uid, paymentPlans().last(), paymentMethods().first());
        m_data.orders.complete(order.uid);
        return invitee.uid;
    };
    // The third invitee is referred by the first. So uid gets two direct invitees and one invitee
    // of an invitee, and each click adds three more accounts.
    const QString first = newInvitee(uid);
    newInvitee(uid);
    newInvitee(first);
}

QHttpServerResponse SandboxPages::paymentPage(const QString &orderUid) {
    const auto order = m_data.orders.byUid(orderUid);
    // A missing order, plan or method all lead to the same "No such order" page, sent with status
    // 200 rather than 404.
    const auto plan = order ? paymentPlan(order->planUid) : std::nullopt;
    const auto method = order ? paymentMethod(order->methodUid) : std::nullopt;
    if (!plan || !method) return htmlPage(QStringLiteral("Payment"), QStringLiteral("<p>No such order.</p>"));
    QString body =
        QStringLiteral("<p>Order <code>%1</code>: %2 for %3, paid by %4.</p><p>Status: <b>%5</b></p>")
            .arg(escaped(order->uid), escaped(plan->name), moneyText(order->amountCents),
                 escaped(method->name), escaped(order->status));
    // Only a Pending order offers the Pay and Fail buttons. Any other status shows the status and
    // a note to return to the client.
    if (order->status == QLatin1String("Pending"))
        body +=
            postButton(QStringLiteral("/sandbox/pay/%1/complete").arg(order->uid), QStringLiteral("Pay")) +
            postButton(QStringLiteral("/sandbox/pay/%1/fail").arg(order->uid),
                       QStringLiteral("Fail the payment"));
    else
        body += QStringLiteral("<p>You can go back to Ostrel now.</p>");
    return htmlPage(QStringLiteral("Sandbox payment"), body);
}

QHttpServerResponse SandboxPages::settleOrder(const QString &orderUid, const QString &outcome) {
    const auto order = m_data.orders.byUid(orderUid);
    if (!order) return QHttpServerResponse(QHttpServerResponse::StatusCode::NotFound);
    // Only the outcomes complete and fail are accepted; any other outcome, like an unknown order,
    // answers 404.
    if (outcome == QLatin1String("complete"))
        m_data.orders.complete(order->uid);
    else if (outcome == QLatin1String("fail"))
        m_data.orders.fail(order->uid);
    else
        return QHttpServerResponse(QHttpServerResponse::StatusCode::NotFound);
    qCInfo(lcSandbox).noquote() << "Order" << outcome;
    // Redirects back to the order's payment page, so the browser shows the new status without a
    // resubmittable form.
    return redirectTo((QStringLiteral("/sandbox/pay/") + order->uid).toUtf8());
}

} // namespace ostrel::sandbox
