#include "utils/string_helper.h"

#include <QRegularExpression>
#include <cmath>
#include <limits>

namespace ostrel {

namespace {

// The e-mail pattern is written for ECMAScript regular expressions; PCRE reads three of its parts
// differently, so they are spelled out:
// - `$` would also match before a final line feed: the anchors are \A and \z;
// - `\s` is ASCII-only (or a different Unicode set): the ECMAScript white space is listed;
// - `.` would match a carriage return and the Unicode line separators: they are excluded.
const QString ecmaWhiteSpace =
    QStringLiteral(R"(\x{09}-\x{0D}\x{20}\x{A0}\x{1680}\x{2000}-\x{200A}\x{2028}\x{2029}\x{202F}\x{205F})"
                   R"(\x{3000}\x{FEFF})");
const QString ecmaAnyButLineTerminator = QStringLiteral(R"([^\n\r\x{2028}\x{2029}])");

QRegularExpression emailPattern() {
    const QString localChar = QStringLiteral(R"([^<>()[\]\\.,;:%1@"])").arg(ecmaWhiteSpace);
    const QString pattern =
        QStringLiteral(R"(\A((%1+(\.%1+)*)|("%2+"))@((\[[0-9]{1,3}\.[0-9]{1,3}\.[0-9]{1,3}\.[0-9]{1,3}\])|)"
                       R"(([a-zA-Z\-0-9]+\.)+[a-zA-Z]{2,})\z)")
            .arg(localChar, ecmaAnyButLineTerminator);
    return QRegularExpression(pattern);
}

} // namespace

bool StringHelper::isNullOrWhitespace(const QString &text) {
    return text.trimmed().isEmpty();
}

bool StringHelper::isEmail(const QString &text) {
    static const QRegularExpression pattern = emailPattern();
    return !text.isEmpty() && pattern.match(text).hasMatch();
}

QString StringHelper::twoDigits(qint64 value) {
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

QString StringHelper::formatDate(const QDateTime &moment) {
    const QDate date = moment.date();
    const QTime time = moment.time();
    const int hour12 = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
    return QStringLiteral("%1-%2-%3 %4:%5")
        .arg(date.year(), 4, 10, QLatin1Char('0'))
        .arg(twoDigits(date.month()), twoDigits(date.day()), twoDigits(hour12), twoDigits(time.minute()));
}

QString StringHelper::formatRatio(double ratio) {
    const double percent = std::round(ratio * 100);
    if (!std::isfinite(percent)) return QString::number(percent) + QLatin1Char('%');
    // A percentage beyond the integers saturates instead of overflowing the conversion (2^63 is the
    // first double above them).
    constexpr double beyond = 9223372036854775808.0;
    if (percent >= beyond) return QString::number(std::numeric_limits<qint64>::max()) + QLatin1Char('%');
    if (percent < -beyond) return QString::number(std::numeric_limits<qint64>::min()) + QLatin1Char('%');
    return QString::number(static_cast<qint64>(percent)) + QLatin1Char('%');
}

QString StringHelper::formatLevel(qint64 level) {
    switch (level) {
    case 1:
        return qtTrId("AffiliateCommissionHistoryScreenCommissionLevel1");
    case 2:
        return qtTrId("AffiliateCommissionHistoryScreenCommissionLevel2");
    case 3:
        return qtTrId("AffiliateCommissionHistoryScreenCommissionLevel3");
    default:
        return qtTrId("AffiliateCommissionHistoryScreenCommissionLevelN")
            .replace("{0}", QString::number(level));
    }
}

PayoutStatusLook StringHelper::buildStatus(std::optional<PayoutStatus> status) {
    if (!status) return {qtTrId("AffiliateCommissionHistoryScreenPayoutStatusUnknown"), {}};
    switch (*status) {
    case PayoutStatus::Pending:
        return {qtTrId("AffiliateCommissionHistoryScreenPayoutStatusPending"), {}};
    case PayoutStatus::Processing:
        return {qtTrId("AffiliateCommissionHistoryScreenPayoutStatusProcessing"), QColor(0xF9A602)};
    case PayoutStatus::Completed:
        return {qtTrId("AffiliateCommissionHistoryScreenPayoutStatusCompleted"), QColor(0x4CAF50)};
    case PayoutStatus::Cancelled:
        return {qtTrId("AffiliateCommissionHistoryScreenPayoutStatusCancelled"), QColor(0x9E9E9E)};
    case PayoutStatus::Failed:
        return {qtTrId("AffiliateCommissionHistoryScreenPayoutStatusFailed"), QColor(0xF44336)};
    }
    return {qtTrId("AffiliateCommissionHistoryScreenPayoutStatusUnknown"), {}};
}

} // namespace ostrel
