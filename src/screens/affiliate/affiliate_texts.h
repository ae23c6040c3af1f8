#pragma once
// The level and payout-status texts of StringHelper for QML (the LevelText and PayoutStatusText items).

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace ostrel {

class AffiliateTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // Changes with the language, so bindings that read it are evaluated again.
    Q_PROPERTY(int language READ language NOTIFY languageChanged)

public:
    // No default argument: a QML singleton with a default constructor would bypass create().
    explicit AffiliateTexts(QObject *parent);
    static AffiliateTexts *create(QQmlEngine *, QJSEngine *);

    int language() const { return m_language; }
    Q_INVOKABLE QString level(int level) const;
    // `statusName` is the status value's name ("Pending", ...); anything else is the unknown status.
    Q_INVOKABLE QString statusText(const QString &statusName) const;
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
