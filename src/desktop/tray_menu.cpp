/*
 * Answers the dbusmenu calls from a fixed flat list of ids, from the root 0 through Action to
 * Quit. The texts and enabled states of Action and Region come from the last TrayView given to
 * show(); the other texts are looked up by key each time they are asked for. GetLayout,
 * GetGroupProperties and GetProperty all build on properties(), trimmed to the requested names by
 * only(). show() raises the revision and emits LayoutUpdated only when something the menu displays
 * changed. Clicks arrive through Event or EventGroup and reach the Chosen callback one event-loop
 * turn later.
 */
#include "desktop/tray_menu.h"

#include <QMetaObject>
#include <QSet>
#include <algorithm>

namespace ostrel {

namespace {

// The root's id. GetLayout answers any id that isEntry rejects with the whole menu, and
// properties() gives the root and any unknown id the submenu marker.
constexpr int menuId = 0;

// The host reads an underscore as the mark of a keyboard mnemonic; a doubled one is the character itself.
QString label(const QString &text) {
    // Example: "tcp_udp" is sent as "tcp__udp", so the host shows the underscore instead of
    // treating the next letter as a mnemonic.
    return QString(text).replace(u'_', QStringLiteral("__"));
}

QVariantMap entry(const QString &text, bool enabled = true) {
    return {{QStringLiteral("label"), label(text)}, {QStringLiteral("enabled"), enabled}};
}

// The properties named in `names` (all of them when it is empty); each name counts once.
QVariantMap only(const QVariantMap &properties, const QSet<QString> &names) {
    // An empty name list is read as a request for every property.
    if (names.isEmpty()) return properties;
    QVariantMap kept;
    for (auto property = properties.cbegin(); property != properties.cend(); ++property)
        if (names.contains(property.key())) kept.insert(property.key(), property.value());
    return kept;
}

QSet<QString> nameSet(const QStringList &names) {
    // Building a set drops repeated names, so each property appears at most once in an answer.
    return QSet<QString>(names.cbegin(), names.cend());
}

bool isEntry(int id) {
    // Relies on the Entry values being consecutive from Action (1) to Quit (7).
    return id >= TrayMenu::Action && id <= TrayMenu::Quit;
}

} // namespace

TrayMenu::TrayMenu(Chosen chosen, QObject *parent) : QObject(parent), m_chosen(std::move(chosen)) {}

void TrayMenu::show(const TrayView &view) {
    const auto shown = [](const TrayView &v) {
        // Only the four fields the menu shows are compared; a new picture, state text or tooltip
        // alone does not touch the menu.
        return std::tie(v.actionText, v.actionEnabled, v.regionText, v.regionEnabled);
    };
    // Compared before m_view is overwritten.
    const bool changed = shown(view) != shown(m_view);
    m_view = view;
    // A change of language changes the view's texts too, so the host then also reads the fixed entries anew.
    if (changed) emit LayoutUpdated(++m_revision, menuId);
}

QVariantMap TrayMenu::properties(int id) const {
    switch (id) {
    case Action:
        return entry(m_view.actionText, m_view.actionEnabled);
    case Region:
        return entry(m_view.regionText, m_view.regionEnabled);
    case CopyAddress:
        return entry(qtTrId("DesktopTrayCopyProxyAddressItem"));
    case CopyShellLine:
        return entry(qtTrId("DesktopTrayCopyProxyShellLineItem"));
    case Separator:
        return {{QStringLiteral("type"), QStringLiteral("separator")}};
    case ShowWindow:
        return entry(qtTrId("DesktopTrayShowWindowItem"));
    case Quit:
        return entry(qtTrId("DesktopTrayQuitItem"));
    default:
        // Reached for the root (0) and for any id outside the entries.
        return {{QStringLiteral("children-display"), QStringLiteral("submenu")}};
    }
}

TrayMenuItem TrayMenu::item(int id, const QStringList &propertyNames) const {
    const QSet<QString> names = nameSet(propertyNames);
    TrayMenuItem item{id, only(properties(id), names), {}};
    // Children are added only for the root: all seven entries, with no nesting.
    if (id == menuId)
        for (int child = Action; child <= Quit; ++child)
            item.children << TrayMenuItem{child, only(properties(child), names), {}};
    return item;
}

uint TrayMenu::GetLayout(int parentId, int, const QStringList &propertyNames, TrayMenuItem &layout) const {
    // The recursion depth is not read. An unknown parentId gets the whole menu, not an error.
    layout = item(isEntry(parentId) ? parentId : menuId, propertyNames);
    return m_revision;
}

QList<TrayMenuItemProperties> TrayMenu::GetGroupProperties(const QList<int> &ids,
                                                           const QStringList &propertyNames) const {
    const QSet<QString> names = nameSet(propertyNames);
    QList<TrayMenuItemProperties> answer;
    // Walks the known ids in order instead of the requested list, so repeated or unknown ids
    // cannot multiply the answer. Example: ids {2, 2, 99} give one item, for id 2.
    for (int id = menuId; id <= Quit; ++id)
        if (ids.contains(id)) answer << TrayMenuItemProperties{id, only(properties(id), names)};
    return answer;
}

QDBusVariant TrayMenu::GetProperty(int id, const QString &name) const {
    // A name the item lacks gives an invalid QVariant, since QVariantMap::value returns a
    // default-constructed one.
    return QDBusVariant(properties(id).value(name));
}

void TrayMenu::Event(int id, const QString &eventId, const QDBusVariant &, uint) {
    // Only "clicked" on an entry other than the separator counts.
    if (eventId != QLatin1String("clicked") || !isEntry(id) || id == Separator || m_clickPending) return;
    // The host waits for this call's answer: what the entry does runs after it has been sent.
    m_clickPending = true;
    // Queued, so the lambda runs after this slot has returned and its reply has gone out.
    // m_clickPending stays set until then, so a second click in between is dropped.
    QMetaObject::invokeMethod(
        this,
        [this, id] {
            m_clickPending = false;
            m_chosen(Entry(id));
        },
        Qt::QueuedConnection);
}

QList<int> TrayMenu::EventGroup(const QList<TrayMenuEvent> &events) {
    QList<int> unknownIds;
    // Only the first maxEvents (16) are looked at. Example: with 20 events, the last 4 neither run
    // nor appear in unknownIds.
    for (const TrayMenuEvent &event : events.first(std::min<qsizetype>(events.size(), maxEvents))) {
        // The root counts as known, so it is not reported back, although Event then ignores it.
        if (event.id == menuId || isEntry(event.id))
            Event(event.id, event.eventId, event.data, event.timestamp);
        else
            unknownIds << event.id;
    }
    return unknownIds;
}

bool TrayMenu::AboutToShow(int) const {
    // False tells the host the layout needs no update before it opens.
    return false; // the layout is always current
}

QList<int> TrayMenu::AboutToShowGroup(const QList<int> &, QList<int> &idErrors) const {
    // Every id is treated as known and none needs an update, so both lists come back empty.
    idErrors.clear();
    return {};
}

} // namespace ostrel
