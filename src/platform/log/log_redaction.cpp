#include "platform/log/log_redaction.h"

#include <QRegularExpression>
#include <algorithm>
#include <vector>

namespace ostrel {

namespace {

// The name of a secret key, captured as "key" (matched without regard to case).
const QString secretKey =
    QStringLiteral(R"re((?<key>[A-Za-z0-9_.-]*(?:token|password|passwd|pwd|secret|cookie|authorization)|)re"
                   R"re((?:[A-Za-z0-9_.-]*(?:e-?mail|verif(?:ication|y)))?[_-]?code))re");

bool isCodeKey(QStringView key) {
    return key.endsWith(u"code", Qt::CaseInsensitive);
}

bool holdsDigit(QStringView value) {
    return std::any_of(value.begin(), value.end(), [](QChar c) { return c.isDigit(); });
}

// One form a secret can take: where its value is, and what stands in for the value.
struct Form {
    QRegularExpression pattern;
    QString replacement;
};

QRegularExpression compiled(const QString &pattern, QRegularExpression::PatternOptions options = {}) {
    QRegularExpression expression(pattern, options | QRegularExpression::CaseInsensitiveOption |
                                               QRegularExpression::UseUnicodePropertiesOption);
    // Compiled once, before any thread matches with it: the log is written from every thread.
    expression.optimize();
    return expression;
}

const std::vector<Form> &forms() {
    static const std::vector<Form> table = {
        // JSON: a string member, the same inside a JSON text quoted in a string, and a number member.
        {compiled(R"re((?<!\\)")re" + secretKey + R"re("\s*:\s*"(?<value>(?:[^"\\]|\\.)*)")re"),
         redactedMark.toString()},
        {compiled(R"re(\\")re" + secretKey + R"re(\\"\s*:\s*\\"(?<value>.*?)\\")re"),
         redactedMark.toString()},
        {compiled(u'"' + secretKey + R"re("\s*:\s*(?<value>-?\d[\d.eE+-]*))re"),
         u'"' + redactedMark.toString() + u'"'},
        // A parameter of an address or a form.
        {compiled(R"re((?<![A-Za-z0-9_.-]))re" + secretKey + R"re(=(?<value>[^&\s"',;#<>]*))re"),
         redactedMark.toString()},
        // A header line: the whole value.
        {compiled(R"re(^[ \t>]*)re" + secretKey + R"re([ \t]*:[ \t]*(?<value>\S.*)$)re",
                  QRegularExpression::MultilineOption),
         redactedMark.toString()},
        // Credentials of an authorization, wherever they are quoted.
        {compiled(R"re(\b(?:Bearer|Basic)\s+(?<value>[A-Za-z0-9._~+/=-]+))re"), redactedMark.toString()},
        // The password in an address (scheme://user:password@host).
        {compiled(R"re(\b[A-Za-z][A-Za-z0-9+.-]*://[^\s/?#@:]*:(?<value>[^\s/?#@]*)@)re"),
         redactedMark.toString()},
    };
    return table;
}

// `text` with the "value" group of every match of `form` replaced, except an e-mail code key's value
// without a digit.
QString redactForm(const QString &text, const Form &form) {
    QString result;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch &match : form.pattern.globalMatch(text)) {
        const QStringView key = match.capturedView(u"key");
        const QStringView value = match.capturedView(u"value");
        if (value.isEmpty() || value == redactedMark) continue;
        if (!key.isEmpty() && isCodeKey(key) && !holdsDigit(value)) continue;
        const qsizetype start = match.capturedStart(u"value");
        result += QStringView(text).mid(copied, start - copied);
        result += form.replacement;
        copied = match.capturedEnd(u"value");
    }
    if (copied == 0) return text;
    result += QStringView(text).mid(copied);
    return result;
}

QString shortenEmailAddresses(const QString &text) {
    static const QRegularExpression address = compiled(
        R"re(([A-Za-z0-9._%+-])[A-Za-z0-9._%+-]*(@|%40)([A-Za-z0-9-]+(?:\.[A-Za-z0-9-]+)*\.[A-Za-z]{2,}))re");
    QString result = text;
    return result.replace(address, QStringLiteral("\\1***\\2\\3"));
}

} // namespace

QString redactSecrets(const QString &text) {
    QString result = text;
    for (const Form &form : forms())
        result = redactForm(result, form);
    return shortenEmailAddresses(result);
}

} // namespace ostrel
