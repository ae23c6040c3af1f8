/*
 * Builds the error's what() text once, at construction.
 */
#include "api/api_error.h"

namespace ostrel {

ApiError::ApiError(std::optional<QString> message, std::optional<QString> code)
    : message(std::move(message)), code(std::move(code)) {
    const QString none = QStringLiteral("none");
    // Reads the members, not the moved-from parameters; no code and a message "x" give
    // "ApiError(none): x".
    m_what = QStringLiteral("ApiError(%1): %2")
                 .arg(this->code.value_or(none), this->message.value_or(none))
                 .toStdString();
}

} // namespace ostrel
