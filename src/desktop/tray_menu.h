#pragma once
// The tray's menu as the desktop's tray host reads it over D-Bus (com.canonical.dbusmenu, version 3): Connect
// or Disconnect, the selected region, the two copies of the proxy address, a separator, Show window and
// Quit, from a TrayView. The host asks for
// the layout, is told when it changed, and reports clicks back. Anything on the session bus may call it:
// an answer holds each item once however often it was asked for, a group of events is read only up to
// maxEvents, and a click waiting to be handed on swallows further ones.

#include "desktop/tray_dbus_types.h"
#include "desktop/tray_model.h"

#include <QObject>
#include <QStringList>
#include <functional>

namespace ostrel {

class TrayMenu : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.canonical.dbusmenu")
    Q_PROPERTY(uint Version READ version CONSTANT)
    Q_PROPERTY(QString TextDirection READ textDirection CONSTANT)
    Q_PROPERTY(QString Status READ status CONSTANT)
    Q_PROPERTY(QStringList IconThemePath READ iconThemePath CONSTANT)

public:
    // The items' ids; 0 is the menu itself.
    enum Entry { Action = 1, Region, CopyAddress, CopyShellLine, Separator, ShowWindow, Quit };
    Q_ENUM(Entry)
    static constexpr int maxEvents = 16;

    // `chosen` hears of each click on an entry, after the host has had its answer. (Not a signal: the bus
    // would try to send every signal of the object.)
    using Chosen = std::function<void(Entry)>;
    explicit TrayMenu(Chosen chosen, QObject *parent = nullptr);

    // Shows `view`; the host hears of it when a text or an item's state changed.
    void show(const TrayView &view);
    const TrayView &view() const { return m_view; }

    uint version() const { return 3; }
    QString textDirection() const { return QStringLiteral("ltr"); }
    QString status() const { return QStringLiteral("normal"); }
    QStringList iconThemePath() const { return {}; }

public slots:
    Q_SCRIPTABLE uint GetLayout(int parentId, int recursionDepth, const QStringList &propertyNames,
                                ostrel::TrayMenuItem &layout) const;
    Q_SCRIPTABLE QList<ostrel::TrayMenuItemProperties>
    GetGroupProperties(const QList<int> &ids, const QStringList &propertyNames) const;
    Q_SCRIPTABLE QDBusVariant GetProperty(int id, const QString &name) const;
    Q_SCRIPTABLE void Event(int id, const QString &eventId, const QDBusVariant &data, uint timestamp);
    Q_SCRIPTABLE QList<int> EventGroup(const QList<ostrel::TrayMenuEvent> &events);
    Q_SCRIPTABLE bool AboutToShow(int id) const;
    Q_SCRIPTABLE QList<int> AboutToShowGroup(const QList<int> &ids, QList<int> &idErrors) const;

signals:
    Q_SCRIPTABLE void LayoutUpdated(uint revision, int parent);

private:
    TrayMenuItem item(int id, const QStringList &propertyNames) const;
    QVariantMap properties(int id) const;

    Chosen m_chosen;
    TrayView m_view;
    uint m_revision = 1;
    bool m_clickPending = false; // a click is on its way to `m_chosen`
};

} // namespace ostrel
