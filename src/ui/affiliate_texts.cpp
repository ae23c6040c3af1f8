/*
 * Provides translated texts for the affiliate commission screens: level labels, payout status
 * labels with colours, and a QML singleton that announces language changes.
 */
#include "ui/affiliate_texts.h"

#include <QCoreApplication>
#include <QEvent>

namespace ostrel {

// Levels 1 to 3 have their own texts. Any other level, including 0 or negatives, gets the general
// text with "{0}" replaced, so 7 gives that text with "7".
QString formatLevel(int level) {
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

PayoutStatusLook payoutStatusLook(const QString &statusName) {
    // Pending and unknown statuses get a default, invalid QColor, which statusColor turns into
    // transparent.
    if (statusName == "Pending") return {qtTrId("AffiliateCommissionHistoryScreenPayoutStatusPending"), {}};
    if (statusName == "Processing")
        return {qtTrId("AffiliateCommissionHistoryScreenPayoutStatusProcessing"), QColor(0xF9A602)};
    if (statusName == "Completed")
        return {qtTrId("AffiliateCommissionHistoryScreenPayoutStatusCompleted"), QColor(0x4CAF50)};
    if (statusName == "Cancelled")
        return {qtTrId("AffiliateCommissionHistoryScreenPayoutStatusCancelled"), QColor(0x9E9E9E)};
    if (statusName == "Failed")
        return {qtTrId("AffiliateCommissionHistoryScreenPayoutStatusFailed"), QColor(0xF44336)};
    return {qtTrId("AffiliateCommissionHistoryScreenPayoutStatusUnknown"), {}};
}

AffiliateTexts::AffiliateTexts(QObject *parent) : QObject(parent) {
    // The filter sits on the application object, where language changes arrive.
    QCoreApplication::instance()->installEventFilter(this);
}

AffiliateTexts *AffiliateTexts::create(QQmlEngine *, QJSEngine *) {
    return new AffiliateTexts(nullptr);
}

QColor AffiliateTexts::statusColor(const QString &statusName) const {
    const QColor color = payoutStatusLook(statusName).color;
    return color.isValid() ? color : QColor(Qt::transparent);
}

bool AffiliateTexts::eventFilter(QObject *watched, QEvent *event) {
    if (watched == QCoreApplication::instance() && event->type() == QEvent::LanguageChange) {
        // Bumping the counter and emitting the signal tells listeners to fetch their texts again
        // after a language switch.
        ++m_language;
        emit languageChanged();
    }
    // The event is always passed on and never consumed.
    return QObject::eventFilter(watched, event);
}

} // namespace ostrel
