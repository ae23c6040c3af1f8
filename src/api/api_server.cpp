#include "api/api_server.h"

#include "api/api_client_context.h"
#include "api/reply_size_limit.h"
#include "app/configuration.h"
#include "platform/crash_reporter.h"
#include "platform/logging.h"
#include "platform/platform.h"
#include "platform/timings.h"
#include "platform/url_opener.h"

#include <QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStringDecoder>
#include <QTimer>
#include <cstring>
#include <stdexcept>

namespace ostrel {

namespace {

struct BaseList {
    std::optional<QStringList> hosts{}; // set by tests; the configured hosts otherwise
    QStringList urls{};                 // empty until first use
    int index = 0;
};

BaseList &bases() {
    static BaseList list;
    return list;
}

using Headers = QList<std::pair<QByteArray, QByteArray>>;

// The headers of every attempt of one call, in the order they are sent; the values are taken once.
Headers requestHeaders(const ApiServer::Token &token, bool post) {
    const ApiClientContext context = apiClientContext();
    Headers headers;
    if (token) headers.emplaceBack("Authorization", "Bearer " + token->toUtf8());
    if (post) headers.emplaceBack("Content-Type", "application/json; charset=utf-8");
    headers.emplaceBack("Accept", "application/json");
    headers.emplaceBack("Platform", ApiServer::buildPlatformToken().toUtf8());
    headers.emplaceBack("AppMode", context.appMode.toUtf8());
    headers.emplaceBack("AppVersion", context.version.toUtf8());
    headers.emplaceBack("AppBuild", context.buildNumber.toUtf8());
    return headers;
}

// A request that got no HTTP answer: refused, unresolved, TLS, reset, ...
class TransportError : public std::runtime_error {
public:
    TransportError(const QString &what, bool requestSent)
        : std::runtime_error(what.toStdString()), m_requestSent(requestSent) {}
    // Whether a server may have received the request before the failure.
    bool requestSent() const { return m_requestSent; }

private:
    bool m_requestSent;
};

// What one attempt got back.
struct Answer {
    bool timedOut = false;    // our deadline passed; the reply was aborted
    bool requestSent = false; // a server may have received the request
    int status = 0;
    QByteArray contentType{};
    QByteArray body{};
};

// Notes whether a server may have the request: once it was written, or once the encrypted connection stood
// (whether every protocol reports the writing is not documented, so the handshake counts already).
class SendWatch {
public:
    explicit SendWatch(QNetworkReply *reply) {
        const auto sent = [this] { m_sent = true; };
        QObject::connect(reply, &QNetworkReply::requestSent, reply, sent);
        QObject::connect(reply, &QNetworkReply::encrypted, reply, sent);
        QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, sent);
    }
    bool requestSent() const { return m_sent; }

private:
    bool m_sent = false;
};

// A request body that can be read only once. Qt sends a request again on its own when the connection
// closes before any answer; for a request that creates something, that would create it twice. Without a
// way back to the start of the body, Qt fails the request instead.
class OneShotBody : public QIODevice {
public:
    OneShotBody(QByteArray data, QObject *parent) : QIODevice(parent), m_data(std::move(data)) {
        open(QIODevice::ReadOnly);
    }
    bool isSequential() const override { return true; }
    bool reset() override { return false; }
    qint64 bytesAvailable() const override { return m_data.size() - m_read + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char *data, qint64 maxSize) override {
        const qint64 size = std::min(maxSize, m_data.size() - m_read);
        std::memcpy(data, m_data.constData() + m_read, size_t(size));
        m_read += size;
        return size;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_data;
    qint64 m_read = 0;
};

enum class Method {
    Get,
    Post,
    PostOnce, // a POST that Qt may not send again by itself (OneShotBody)
};

QNetworkReply *send(QNetworkAccessManager &network, QNetworkRequest request, Method method,
                    const QByteArray &body) {
    switch (method) {
    case Method::Get:
        return network.get(request);
    case Method::Post:
        return network.post(request, body);
    case Method::PostOnce:
        request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
        request.setHeader(QNetworkRequest::ContentLengthHeader, body.size());
        return network.post(request, new OneShotBody(body, &network));
    }
    return nullptr;
}

// Qt reports an HTTP error status as an error too; below 100 the network itself failed.
bool isNetworkFailure(QNetworkReply::NetworkError error) {
    return error != QNetworkReply::NoError && error < QNetworkReply::ProxyConnectionRefusedError;
}

// Sends one request on a connection of its own (a fresh access manager: nothing is shared or cached between
// requests). A reply that is not complete by the deadline is aborted and answers `timedOut`; one larger than
// the size limit is aborted and fails the attempt.
QCoro::Task<Answer> exchange(Method method, QUrl url, Headers headers, QByteArray body,
                             std::chrono::milliseconds deadline) {
    // Deleted later: the reply may still be inside its finished signal when this coroutine resumes.
    auto *network = new QNetworkAccessManager;
    const auto release = qScopeGuard([network] { network->deleteLater(); });
    // A redirect is an answer outside the accepted statuses, not something to follow with the token.
    network->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);

    QNetworkRequest request(url);
    for (const auto &[name, value] : headers)
        request.setRawHeader(name, value);
    QNetworkReply *reply = send(*network, request, method, body);
    const ReplySizeLimit sizeLimit(reply, ReplySizeLimit::remoteApi);
    const SendWatch sending(reply);

    bool timedOut = false;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, reply, [reply, &timedOut] {
        timedOut = true;
        reply->abort();
    });
    timer.start(deadline);
    co_await reply;
    timer.stop();

    if (timedOut) co_return Answer{.timedOut = true, .requestSent = sending.requestSent()};
    if (sizeLimit.wasExceeded())
        throw TransportError(QStringLiteral("the answer is larger than %1 bytes (%2)")
                                 .arg(ReplySizeLimit::remoteApi)
                                 .arg(url.toString()),
                             true);
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (isNetworkFailure(reply->error()) || !status.isValid())
        throw TransportError(QStringLiteral("%1 (%2)").arg(reply->errorString(), url.toString()),
                             sending.requestSent());
    co_return Answer{.requestSent = true,
                     .status = status.toInt(),
                     .contentType = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray(),
                     .body = reply->readAll()};
}

// The charset parameter of a Content-Type value, ISO-8859-1 when it names none.
QByteArray charsetOf(const QByteArray &contentType) {
    const QList<QByteArray> parameters = contentType.split(';');
    for (qsizetype i = 1; i < parameters.size(); ++i) {
        const QByteArray parameter = parameters[i].trimmed();
        if (parameter.toLower().startsWith("charset="))
            return parameter.mid(qstrlen("charset=")).replace('"', "").trimmed();
    }
    return "ISO-8859-1";
}

QString decodeText(const Answer &answer) {
    const QByteArray charset = charsetOf(answer.contentType);
    QStringDecoder decoder(charset.constData());
    if (!decoder.isValid()) throw std::runtime_error("unsupported character set " + charset.toStdString());
    QString text = decoder(answer.body);
    if (decoder.hasError()) throw std::runtime_error("body is not valid " + charset.toStdString());
    return text;
}

bool isJson(const Answer &answer) {
    return answer.contentType.toLower().contains("application/json");
}

// The body as the envelope object; anything else is a failed attempt.
Json decodeObject(const Answer &answer) {
    Json document;
    try {
        document = Json::parse(decodeText(answer).toStdString());
    } catch (const Json::parse_error &error) {
        // The parser's own text quotes what it last read, which may be part of a token: name the place only.
        throw std::runtime_error("response: not valid JSON at byte " + std::to_string(error.byte));
    } catch (const Json::out_of_range &) {
        throw std::runtime_error("response: a number out of range");
    }
    if (!document.is_object())
        throw JsonTypeError(std::string("response: expected a JSON object, got ") + document.type_name());
    return document;
}

// The envelope's explicit failure, when "success" is the boolean false.
std::optional<ApiError> explicitFailure(const Json &envelope) {
    const Json &success = memberOf(envelope, "success");
    if (!success.is_boolean() || success.get<bool>()) return std::nullopt;
    const JsonReader reader(envelope, "response");
    return ApiError(reader.text("message"), reader.text("code"));
}

bool isAcceptedPostStatus(int status) {
    return status == 200 || status == 401 || status == 403 || status == 422;
}

void reportApiFailure(const std::exception &error, const QString &logLine) {
    crashReporter().captureException(error);
    qCWarning(lcApi).noquote() << logLine;
}

// One GET attempt: true when the call is over (mapped, or declined by the service), false to try the next
// base. Throws for a failed attempt.
QCoro::Task<bool> getOnce(QString path, Headers headers, std::function<void(const ApiResponse &)> accept) {
    const Answer answer = co_await exchange(Method::Get, QUrl(ApiServer::_resolveApiBaseURL() + path),
                                            headers, {}, timings().apiGetTimeout);
    if (answer.timedOut || answer.status != 200) co_return false;
    Json envelope = decodeObject(answer);
    if (JsonReader(envelope, "response").boolean("success") == true) accept(ApiResponse(std::move(envelope)));
    co_return true;
}

enum class PostOutcome {
    Mapped,     // the call is over
    NotSent,    // no server has the request: the next base may be tried
    Unanswered, // a server may have acted on the request without answering usably
};

// One POST attempt. Throws ApiError for the service's explicit failure, TransportError when no answer came,
// and anything else for an answer that could not be read (which the server sent, so it had the request).
QCoro::Task<PostOutcome> postOnce(QString path, Headers headers, QByteArray body, bool atMostOnce,
                                  std::function<void(const ApiResponse &)> accept) {
    const Answer answer = co_await exchange(atMostOnce ? Method::PostOnce : Method::Post,
                                            QUrl(ApiServer::_resolveApiBaseURL() + path), headers, body,
                                            timings().apiPostTimeout);
    if (answer.timedOut || !isAcceptedPostStatus(answer.status))
        co_return answer.requestSent ? PostOutcome::Unanswered : PostOutcome::NotSent;
    if (!isJson(answer)) {
        accept(ApiResponse(decodeText(answer)));
        co_return PostOutcome::Mapped;
    }
    Json envelope = decodeObject(answer);
    if (auto failure = explicitFailure(envelope)) {
        qCWarning(lcApi).noquote() << "Error calling api method 1 " + path + ": " +
                                          failure->message.value_or(QString());
        throw *failure;
    }
    accept(ApiResponse(std::move(envelope)));
    co_return PostOutcome::Mapped;
}

const std::runtime_error unknownFailure("unknown failure");

// A password, an e-mail address, a token or a proxy token travels only encrypted: over https, or to this
// computer itself (the sandbox and the tests speak plain http on the loopback address).
bool carriesSecret(const std::optional<Json> &params, const ApiServer::Token &token) {
    return token ||
           (params && params->is_object() && (params->contains("password") || params->contains("email")));
}

bool mayCarrySecret(const QString &baseUrl) {
    return isEncryptedOrLocal(QUrl(baseUrl));
}

} // namespace

QString ApiServer::buildPlatformToken() {
    switch (platform()) {
    case Platform::IOS:
        return QStringLiteral("ios");
    case Platform::Android:
        return QStringLiteral("android");
    case Platform::Windows:
        return QStringLiteral("windows");
    case Platform::MacOS:
        return QStringLiteral("mac");
    default:
        return QStringLiteral("unknown");
    }
}

QString ApiServer::buildLocaleCode() {
    const std::optional<QString> code = apiClientContext().effectiveLocaleCode;
    if (!code) return QStringLiteral("en_US");
    if (code->isEmpty()) return QStringLiteral("en-US");
    return *code;
}

const QStringList &ApiServer::_apiBaseURLs() {
    BaseList &list = bases();
    if (list.urls.isEmpty()) {
        for (const QString &host : list.hosts.value_or(configuration().apiHosts))
            list.urls << QStringLiteral("https://") + host << QStringLiteral("http://") + host;
    }
    return list.urls;
}

int ApiServer::_currentApiBaseURLIndex() {
    return bases().index;
}

QString ApiServer::_resolveApiBaseURL() {
    return _apiBaseURLs().at(bases().index);
}

void ApiServer::_tryNextApiBaseURL() {
    int &index = bases().index;
    index = index < _apiBaseURLs().size() - 1 ? index + 1 : 0;
}

void ApiServer::_resetForTesting(std::optional<QStringList> hosts) {
    bases() = BaseList{.hosts = std::move(hosts)};
}

QCoro::Task<> ApiServer::_get(QString path, Token token, Accept accept) {
    const Headers headers = requestHeaders(token, false);
    const bool secret = carriesSecret(std::nullopt, token);
    for (qsizetype attempt = 0; attempt < _apiBaseURLs().size(); ++attempt) {
        if (secret && !mayCarrySecret(_resolveApiBaseURL())) {
            _tryNextApiBaseURL();
            continue;
        }
        try {
            const bool answered = co_await getOnce(path, headers, accept);
            if (answered) co_return;
        } catch (const std::exception &error) {
            reportApiFailure(error, QString::fromStdString(error.what()));
        } catch (...) {
            reportApiFailure(unknownFailure, QString::fromStdString(unknownFailure.what()));
        }
        _tryNextApiBaseURL();
    }
}

QCoro::Task<> ApiServer::_post(QString path, std::optional<Json> params, Token token, bool atMostOnce,
                               Accept accept) {
    const Headers headers = requestHeaders(token, true);
    const QByteArray body = params ? QByteArray::fromStdString(params->dump()) : QByteArray();
    const QString failureLine = "Error calling api method 2 " + path + ": ";
    const bool secret = carriesSecret(params, token);
    for (qsizetype attempt = 0; attempt < _apiBaseURLs().size(); ++attempt) {
        if (secret && !mayCarrySecret(_resolveApiBaseURL())) {
            _tryNextApiBaseURL();
            continue;
        }
        PostOutcome outcome = PostOutcome::Unanswered;
        try {
            outcome = co_await postOnce(path, headers, body, atMostOnce, accept);
            if (outcome == PostOutcome::Mapped) co_return;
        } catch (const ApiError &) {
            throw;
        } catch (const TransportError &error) {
            reportApiFailure(error, failureLine + QString::fromStdString(error.what()));
            outcome = error.requestSent() ? PostOutcome::Unanswered : PostOutcome::NotSent;
        } catch (const std::exception &error) {
            reportApiFailure(error, failureLine + QString::fromStdString(error.what()));
        } catch (...) {
            reportApiFailure(unknownFailure, failureLine + QString::fromStdString(unknownFailure.what()));
        }
        _tryNextApiBaseURL();
        if (atMostOnce && outcome == PostOutcome::Unanswered) {
            qCWarning(lcApi).noquote() << failureLine + "a server had the request but gave no usable answer; "
                                                        "it is not sent again";
            co_return;
        }
    }
}

} // namespace ostrel
