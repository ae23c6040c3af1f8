#pragma once
// What the service answered to one request, as a result mapper sees it: the decoded JSON object, or the raw
// body text of a POST answered without a JSON content type.

#include "api/json_reader.h"

#include <QString>
#include <variant>

namespace ostrel {

class ApiResponse {
public:
    explicit ApiResponse(Json object) : m_content(std::move(object)) {}
    explicit ApiResponse(QString rawText) : m_content(std::move(rawText)) {}

    bool isRawText() const { return std::holds_alternative<QString>(m_content); }
    // The decoded object. Throws JsonTypeError when the answer was raw text: every reader of members fails
    // on it.
    const Json &object() const;

private:
    std::variant<Json, QString> m_content;
};

} // namespace ostrel
