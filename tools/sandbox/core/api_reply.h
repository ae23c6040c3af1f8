#pragma once
// The remote service's envelope: {"success": true, ...} or {"success": false, "code", "message"},
// always as UTF-8 JSON with the charset named (the client decodes ISO-8859-1 otherwise).

#include <QByteArray>
#include <QString>
#include <nlohmann/json.hpp>

class QHttpServerResponse;

namespace ostrel::sandbox {

using Json = nlohmann::ordered_json;

struct ApiReply {
    int status = 200;
    Json body;

    // "success": true followed by `members` (an object) in their order.
    static ApiReply ok(const Json &members = Json::object());
    // "success": true and "data".
    static ApiReply data(Json data);
    static ApiReply failure(int status, const QString &code, const QString &message);
};

QHttpServerResponse toResponse(const ApiReply &reply);

// The JSON object a client posted; anything else reads as an empty object.
class RequestBody {
public:
    explicit RequestBody(const QByteArray &bytes);
    // The member as text, or the empty text when absent or not a JSON string.
    QString text(const char *member) const;
    bool boolean(const char *member) const;

private:
    Json m_object;
};

} // namespace ostrel::sandbox
