/*
 * Sets the application font's family and pushes it into text items already shown. setFamily
 * applies it only after componentComplete, and apply walks each Quick window's item tree,
 * replacing the previous family.
 */
#include "ui/application_font.h"

#include "platform/logging.h"

#include <QFont>
#include <QGuiApplication>
#include <QMetaProperty>
#include <QQuickItem>
#include <QQuickWindow>

namespace ostrel {

namespace {

// Texts, text inputs and controls: every item with a `font`.
void replaceFamily(QQuickItem *item, const QString &from, const QString &to) {
    // The font is reached through the meta-object, so any item type with a QFont `font` property
    // is handled without knowing its class.
    const QMetaObject *type = item->metaObject();
    const int index = type->indexOfProperty("font");
    if (index >= 0 && type->property(index).metaType() == QMetaType::fromType<QFont>()) {
        const QMetaProperty property = type->property(index);
        QFont font = property.read(item).value<QFont>();
        // Only items still on the old family change: going from "A" to "B", a text on "A" becomes
        // "B", and one on a monospaced family keeps it.
        if (font.family() == from) {
            font.setFamily(to);
            property.write(item, font);
        }
    }
    for (QQuickItem *child : item->childItems())
        replaceFamily(child, from, to);
}

} // namespace

void ApplicationFont::setFamily(const QString &family) {
    if (family == m_family) return;
    m_family = family;
    emit familyChanged();
    if (m_complete) apply();
}

void ApplicationFont::componentComplete() {
    m_complete = true;
    apply();
}

void ApplicationFont::apply() {
    QFont font = QGuiApplication::font();
    const QString previous = font.family();
    // previous is read before setFont so that the tree walk knows which family to replace.
    if (m_family.isEmpty() || m_family == previous) return;
    font.setFamily(m_family);
    QGuiApplication::setFont(font);
    for (QWindow *window : QGuiApplication::topLevelWindows())
        if (auto *quickWindow = qobject_cast<QQuickWindow *>(window))
            replaceFamily(quickWindow->contentItem(), previous, m_family);
    qCInfo(lcUi) << "Texts draw in" << m_family;
}

} // namespace ostrel
