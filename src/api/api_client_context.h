#pragma once
// What the remote API client sends about the running client with every request. The facade owns these
// values and keeps this context up to date; the API client reads it once at the start of each call.
//
//     apiClientContext().appMode = QStringLiteral("development");
//     apiClientContext().effectiveLocaleCode = QStringLiteral("zh_CN");

#include <QString>
#include <optional>

namespace ostrel {

struct ApiClientContext {
    QString appMode = QStringLiteral("production"); // or "development"
    QString version = QStringLiteral("1.0.0");      // the running build's version text
    QString buildNumber = QStringLiteral("125");    // the running build's build-number text
    std::optional<QString> effectiveLocaleCode{};   // language and country joined by "_", as "zh_CN"
};

// The process-wide context.
ApiClientContext &apiClientContext();

} // namespace ostrel
