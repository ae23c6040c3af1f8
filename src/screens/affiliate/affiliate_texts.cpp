/*
 * Gives QML the level and payout-status texts. A status name is read into a PayoutStatus and
 * looked up through StringHelper::buildStatus. An application-wide event filter counts
 * LanguageChange events into the language property, so bindings that read it run again.
 */
#include "screens/affiliate/affiliate_texts.h"

#include "utils/string_helper.h"

#include <QCoreApplication>
#include <QEvent>

namespace ostrel {

namespace {

PayoutStatusLook lookOf(const QString &statusName) {
    return StringHelper::buildStatus(getPayoutStatusFromString(statusName));
}

} // namespace

AffiliateTexts::AffiliateTexts(QObject *parent) : QObject(parent) {
    QCoreApplication::instance()->installEventFilter(this);
}

AffiliateTexts *AffiliateTexts::create(QQmlEngine *, QJSEngine *) {
    return new AffiliateTexts(nullptr);
}

QString AffiliateTexts::level(int level) const {
    return StringHelper::formatLevel(level);
}

QString AffiliateTexts::statusText(const QString &statusName) const {
    return lookOf(statusName).text;
}

QColor AffiliateTexts::statusColor(const QString &statusName) const {
    const QColor color = lookOf(statusName).color;
    // An invalid colour becomes transparent, which stands for the default text colour.
    return color.isValid() ? color : QColor(Qt::transparent);
}

bool AffiliateTexts::eventFilter(QObject *watched, QEvent *event) {
    if (watched == QCoreApplication::instance() && event->type() == QEvent::LanguageChange) {
        ++m_language;
        emit languageChanged();
    }
    // The event is passed on, not consumed, so other handlers still see the language change.
    return QObject::eventFilter(watched, event);
}

} // namespace ostrel
