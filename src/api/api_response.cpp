/*
 * Hands out the decoded object, and throws JsonTypeError when the answer was raw text.
 */
#include "api/api_response.h"

namespace ostrel {

const Json &ApiResponse::object() const {
    if (const Json *object = std::get_if<Json>(&m_content)) return *object;
    throw JsonTypeError("response: expected a JSON object, got text");
}

} // namespace ostrel
