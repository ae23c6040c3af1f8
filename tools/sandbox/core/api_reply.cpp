/*
 * Builds the JSON envelopes that replies are sent in, and reads posted bodies without throwing on
 * bad input.
 */
#include "core/api_reply.h"

#include <QHttpServerResponse>

namespace ostrel::sandbox {

ApiReply ApiReply::ok(const Json &members) {
    Json body = {{"success", true}};
    // ordered_json keeps insertion order, so success stays the first member; a member named
    // success would overwrite its value in place.
    for (const auto &[key, value] : members.items())
        body[key] = value;
    return {200, body};
}

ApiReply ApiReply::data(Json data) {
    return ok({{"data", std::move(data)}});
}

ApiReply ApiReply::failure(int status, const QString &code, const QString &message) {
    return {status,
            Json{{"success", false}, {"code", code.toStdString()}, {"message", message.toStdString()}}};
}

QHttpServerResponse toResponse(const ApiReply &reply) {
    return QHttpServerResponse(QByteArrayLiteral("application/json; charset=utf-8"),
                               QByteArray::fromStdString(reply.body.dump()),
                               static_cast<QHttpServerResponse::StatusCode>(reply.status));
}

RequestBody::RequestBody(const QByteArray &bytes) {
    // With exceptions off, bad input parses to a discarded value, which is not an object, so
    // malformed and non-object bodies both become an empty object.
    Json parsed = Json::parse(bytes.toStdString(), nullptr, false);
    m_object = parsed.is_object() ? std::move(parsed) : Json::object();
}

QString RequestBody::text(const char *member) const {
    const auto found = m_object.find(member);
    if (found == m_object.end() || !found->is_string()) return {};
    return QString::fromStdString(found->get<std::string>());
}

bool RequestBody::boolean(const char *member) const {
    const auto found = m_object.find(member);
    // Absent, non-boolean and false members all read as false.
    return found != m_object.end() && found->is_boolean() && found->get<bool>();
}

} // namespace ostrel::sandbox
