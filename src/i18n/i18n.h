#pragma once
// The text catalogue in effect: every text the user sees is read from it by key. C++ reads a key through
// its accessor (`i18n.SettingsScreenAppBarTitle()`), QML through the property of the same name on the I18n
// singleton or through qsTrId("SettingsScreenAppBarTitle"); both follow a change of language.

#include "i18n/i18n_keys.h"

#include <QObject>
#include <QQmlEngine>
#include <QtQml/qqmlregistration.h>

namespace ostrel {

class Catalogue;

#define OSTREL_I18N_PROPERTY(key) Q_PROPERTY(QString key READ key NOTIFY languageChanged)
#define OSTREL_I18N_ACCESSOR(key)                                                                            \
    QString key() const {                                                                                    \
        return text(#key);                                                                                   \
    }
#define OSTREL_I18N_PORT_OPERATION(key)                                                                      \
    Q_INVOKABLE QString key(const QString &port) const {                                                     \
        return fillText(#key, {port});                                                                       \
    }

class I18n : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    OSTREL_I18N_TEXT_KEYS(OSTREL_I18N_PROPERTY)
    Q_PROPERTY(Qt::LayoutDirection textDirection READ textDirection CONSTANT)

public:
    explicit I18n(const Catalogue &catalogue, QObject *parent = nullptr);
    // QML gets the process-wide catalogue that the language switcher keeps current.
    static I18n *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);

    OSTREL_I18N_TEXT_KEYS(OSTREL_I18N_ACCESSOR)
    OSTREL_I18N_PORT_OPERATION(SocksPortScreenUnavailablePortForSOCKS4DialogErrorText)
    OSTREL_I18N_PORT_OPERATION(SocksPortScreenUnavailablePortForSOCKS5DialogErrorText)

    // For QML: I18n.fill(qsTrId("AdScreenDisabledCloseButtonText"), [secondsLeft]).
    Q_INVOKABLE QString fill(const QString &text, const QStringList &values) const;

    Qt::LayoutDirection textDirection() const { return Qt::LeftToRight; }

    const Catalogue &catalogue() const { return *m_catalogue; }
    void setCatalogue(const Catalogue &catalogue);

signals:
    void languageChanged();

private:
    QString text(const char *key) const;
    QString fillText(const char *key, const QStringList &values) const;

    const Catalogue *m_catalogue;
};

} // namespace ostrel
