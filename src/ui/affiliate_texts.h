#pragma once
// The level and payout-status texts of the affiliate lists, for screen states (C++) and list rows (QML,
// through the AffiliateTexts singleton and the LevelText and PayoutStatusText items).

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace ostrel {

// 1 → "1st", 2 → "2nd", 3 → "3rd", anything else → "{n}th".
QString formatLevel(int level);

struct PayoutStatusLook {
    QString text;
    QColor color; // invalid: the default text colour
};
// The look of a payout status given by its value name ("Pending", "Processing", "Completed",
// "Cancelled", "Failed"); an empty or other name is the unknown status.
PayoutStatusLook payoutStatusLook(const QString &statusName);

class AffiliateTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // Changes with the language, so bindings that read it are evaluated again.
    Q_PROPERTY(int language READ language NOTIFY languageChanged)

public:
    explicit AffiliateTexts(QObject *parent);
    static AffiliateTexts *create(QQmlEngine *, QJSEngine *);

    int language() const { return m_language; }
    Q_INVOKABLE QString level(int level) const { return formatLevel(level); }
    Q_INVOKABLE QString statusText(const QString &statusName) const {
        return payoutStatusLook(statusName).text;
    }
    // Transparent for the default text colour.
    Q_INVOKABLE QColor statusColor(const QString &statusName) const;

signals:
    void languageChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int m_language = 0;
};

} // namespace ostrel
