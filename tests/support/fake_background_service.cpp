/*
 * Fakes the desktop background service: each known path answers POST with a scripted text body,
 * and every request is checked against its path's rule for body and headers before it is answered,
 * each problem kept as a violation reading "path: problem". A new service answers as a running
 * service without a tunnel.
 */
#include "support/fake_background_service.h"

namespace ostrel::test {

namespace {

enum class BodyKind { None, Json, Text };

// None: no body and no Content-Type; Json: the exact JSON Content-Type, a JSON Accept header and
// an object body; Text: the exact plain-text Content-Type.
struct PathRule {
    const char *path;
    BodyKind body;
};

constexpr PathRule pathRules[] = {
    {"/isrunning", BodyKind::None},         {"/enable_proxy", BodyKind::Json},
    {"/disable_proxy", BodyKind::None},     {"/proxy_stats", BodyKind::None},
    {"/isportavailable", BodyKind::Text},   {"/setsocksport", BodyKind::Json},
    {"/isdnscryptrunning", BodyKind::None}, {"/reinstalldnscrypt", BodyKind::None},
    {"/traffic_stats", BodyKind::None},
};

// Exact match by linear search; nullptr for an unknown path, which check() records as a violation
// of its own.
const PathRule *ruleFor(const QString &path) {
    for (const PathRule &rule : pathRules)
        if (path == QLatin1String(rule.path)) return &rule;
    return nullptr;
}

// What is wrong with `request` by the rules of its path; empty when nothing is.
QString problemWith(const HttpRequest &request, BodyKind kind) {
    switch (kind) {
    case BodyKind::None:
        if (!request.body.isEmpty()) return QStringLiteral("a body where none belongs");
        if (request.hasHeader("Content-Type")) return QStringLiteral("a Content-Type without a body");
        return {};
    case BodyKind::Json:
        // Compared byte for byte, so "application/json" without the charset is reported.
        if (request.header("Content-Type") != "application/json; charset=utf-8")
            return QStringLiteral("Content-Type ") + QString::fromLatin1(request.header("Content-Type"));
        if (request.header("Accept") != "application/json") return QStringLiteral("no JSON Accept header");
        // A body that does not parse throws out of json(), and is reported instead of failing the
        // request.
        try {
            if (!request.json().is_object()) return QStringLiteral("a JSON body that is not an object");
        } catch (const std::exception &) {
            return QStringLiteral("a body that is not JSON");
        }
        return {};
    case BodyKind::Text:
        if (request.header("Content-Type") != "text/plain; charset=utf-8")
            return QStringLiteral("Content-Type ") + QString::fromLatin1(request.header("Content-Type"));
        return {};
    }
    return {};
}

} // namespace

FakeBackgroundService::FakeBackgroundService(quint16 port) : m_server(port) {
    answerAsRunning();
}

FakeBackgroundService::FakeBackgroundService(const ReservedPort &port) : m_server(port) {
    answerAsRunning();
}

void FakeBackgroundService::answerAsRunning() {
    for (const PathRule &rule : pathRules) {
        const QString path = QLatin1String(rule.path);
        // Both stats paths answer "false", the answer serviceReportsUp gives for no tunnel; every
        // other path answers "true".
        answer(path, path == QLatin1String("/proxy_stats") || path == QLatin1String("/traffic_stats") ? "false"
                                                                                                        : "true");
    }
}

QString FakeBackgroundService::baseUrl() const {
    return QStringLiteral("http://") + m_server.hostAndPort();
}

void FakeBackgroundService::answer(const QString &path, QByteArray body, int status,
                                   std::chrono::milliseconds delay) {
    // Built once and captured by value, so each request to the path gets the same text, status and
    // delay.
    const HttpResponse response = HttpResponse::text(std::move(body), status).after(delay);
    m_server.on("POST", path, [this, response](const HttpRequest &request) {
        // Checked before answering, so requests that get an answer are checked too.
        check(request);
        return response;
    });
}

void FakeBackgroundService::dropRequestsTo(const QString &path) {
    m_server.on("POST", path, [this](const HttpRequest &request) {
        check(request);
        // Dropped requests are still checked.
        return HttpResponse::dropped();
    });
}

QStringList FakeBackgroundService::paths() const {
    QStringList paths;
    for (const HttpRequest &request : m_server.requests())
        paths.append(request.path);
    return paths;
}

void FakeBackgroundService::clearRequests() {
    m_server.clearRequests();
    // Violations go with the requests, so a test that clears starts from none.
    m_violations.clear();
}

void FakeBackgroundService::check(const HttpRequest &request) {
    const PathRule *rule = ruleFor(request.path);
    const QString problem = rule ? problemWith(request, rule->body) : QStringLiteral("an unknown path");
    // Example: "/enable_proxy: no JSON Accept header".
    if (!problem.isEmpty()) m_violations.append(request.path + QStringLiteral(": ") + problem);
}

} // namespace ostrel::test
