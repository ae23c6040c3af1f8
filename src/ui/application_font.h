#pragma once
// Makes every text of the application draw in one font family, also when the family changes while texts
// are shown. Qt Quick's Text does not inherit a font from its window: each text copies the application's
// font when it is created and keeps that copy. So a new family becomes the application's font (for texts
// created from then on) and is handed to every text already in a window that still draws in the previous
// family; a text that chose its own family (a monospaced figure) keeps it. The root window declares it
// once, bound to the theme, so screens set no family of their own:
//
//     Window {
//         ApplicationFont { family: Theme.fontFamily }
//     }

#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace ostrel {

class ApplicationFont : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString family READ family WRITE setFamily NOTIFY familyChanged)

public:
    using QObject::QObject;

    QString family() const { return m_family; }
    void setFamily(const QString &family);

    void classBegin() override {}
    // The texts created with the window are in place now: the family is applied to them.
    void componentComplete() override;

signals:
    void familyChanged();

private:
    void apply();

    QString m_family;
    bool m_complete = false;
};

} // namespace ostrel
