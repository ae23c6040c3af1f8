/*
 * Each exception builds its what() text once, at construction, and keeps it in m_what, so the
 * returned pointer lives as long as the exception.
 */
#include "platform/channel_errors.h"

namespace ostrel {

// The text reads this->code and this->message because the same-named parameters have already been
// moved into those members.
PlatformException::PlatformException(QString code, QString message, QVariant details)
    : code(std::move(code)), message(std::move(message)), details(std::move(details)),
      m_what(QStringLiteral("PlatformException(%1, %2)").arg(this->code, this->message).toUtf8()) {}

NotImplementedException::NotImplementedException(QString channel, QString method)
    : channel(std::move(channel)), method(std::move(method)),
      m_what(QStringLiteral("No implementation found for method %1 on channel %2")
                 .arg(this->method, this->channel)
                 .toUtf8()) {}

} // namespace ostrel
