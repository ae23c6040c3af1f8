#pragma once
// The dialog host of the window: one modal popup (DialogLayer.qml) shows the current dialog; dialogs
// asked for while one is open wait their turn.

#include "ui/dialog_host.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace ostrel {

class QmlDialogHost : public QObject, public DialogHost {
    Q_OBJECT
    QML_NAMED_ELEMENT(Dialogs)
    QML_SINGLETON
    Q_PROPERTY(bool open READ isOpen NOTIFY currentChanged)
    Q_PROPERTY(QString kind READ kind NOTIFY currentChanged)
    Q_PROPERTY(QString title READ title NOTIFY currentChanged)
    Q_PROPERTY(QString text READ text NOTIFY currentChanged)
    Q_PROPERTY(QStringList buttons READ buttons NOTIFY currentChanged)

public:
    // No default argument: a QML singleton with a default constructor would bypass create().
    explicit QmlDialogHost(QObject *parent);
    ~QmlDialogHost() override;
    static QmlDialogHost *create(QQmlEngine *, QJSEngine *);
    // The window's host; the root view installs it as the dialog host.
    static QmlDialogHost &instance();

    QCoro::Task<int> show(DialogRequest request) override;

    bool isOpen() const { return m_current != nullptr; }
    QString kind() const;
    QString title() const;
    QString text() const;
    QStringList buttons() const;

    // The popup closed: with the index of the pressed button, or -1 for a tap outside or Escape.
    Q_INVOKABLE void finish(int choice);
    // Closes every dialog as dismissed (the window is going away).
    void dismissAll();

signals:
    void currentChanged();

private:
    void showNext();

    QPointer<OpenDialog> m_current;
    QList<QPointer<OpenDialog>> m_waiting;
};

} // namespace ostrel
