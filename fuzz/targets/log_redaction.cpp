// The log's redaction rule. Over any line it must end quickly (a log line can quote what a server sent);
// and whatever a secret's value holds, a JSON member or an address parameter named as a secret loses all
// of it: the input is also the value of such a member and such a parameter.

#include "platform/log/log_redaction.h"
#include "fuzz_support.h"

#include <QRegularExpression>
#include <nlohmann/json.hpp>

namespace {

using namespace ostrel;

// `value` as a JSON string, quoted and escaped as a JSON writer writes it.
QString jsonString(const QString &value) {
    return QString::fromStdString(nlohmann::json(value.toStdString()).dump());
}

// `value` without what ends a parameter's value in an address or a form. White space is what the rule's
// expressions take for it, which counts a few characters more than QChar::isSpace (U+180E, say).
QString parameterValue(QString value) {
    static const QRegularExpression ends(QStringLiteral("[\\s&\"',;#<>]"),
                                         QRegularExpression::UseUnicodePropertiesOption);
    return value.remove(ends);
}

void expectJsonMemberRedacted(const QString &value) {
    const QString line = QStringLiteral(R"({"user":"ann","accessToken":%1})").arg(jsonString(value));
    const QString expected =
        value.isEmpty() ? line : QStringLiteral(R"({"user":"ann","accessToken":"<redacted>"})");
    fuzz::expect(redactSecrets(line) == expected, "a token member loses its whole value");
}

void expectParameterRedacted(const QString &value) {
    if (value.isEmpty()) return;
    const QString line = QStringLiteral("GET /nodes?refresh_token=%1&page=2").arg(value);
    fuzz::expect(redactSecrets(line) == QStringLiteral("GET /nodes?refresh_token=<redacted>&page=2"),
                 "a token parameter loses its whole value");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QString text = QString::fromUtf8(fuzz::bytesOf(data, size));
    redactSecrets(text);
    expectJsonMemberRedacted(text);
    expectParameterRedacted(parameterValue(text));
    return 0;
}
