/*
 * Gives tests a user's view of one QML window: either the root view's own window, opened by start,
 * or a window built from inline QML by startWithQml. Every query goes through window(), which
 * prefers the inline window while it exists. Lookups walk the whole item tree by objectName and
 * prefer the last match that is showing, so clicks, typing and text reads act on what a user would
 * see. Each wait polls a condition through QTest::qWaitFor, which keeps the event loop running so
 * that transitions and dialog coroutines can advance between checks. When a test fails, the
 * destructor grabs the window to a PNG.
 */
#include "support/ui_harness.h"

#include "app/navigator.h"
#include "ui/qml_dialog_host.h"

#include <QDir>
#include <QQmlComponent>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

// Links the QML plugin in, so that `import Ostrel` resolves both in inline documents and in the
// root view.
Q_IMPORT_QML_PLUGIN(OstrelPlugin)

namespace ostrel::test {

namespace {

// Walks depth-first, each parent before its children and the children in childItems() order, so
// `found` keeps tree order; find relies on that order.
void collect(QQuickItem *item, const QString &name, QList<QQuickItem *> &found) {
    if (item->objectName() == name) found << item;
    for (QQuickItem *child : item->childItems())
        collect(child, name, found);
}

// Visible all the way up to the window, and not faded out (a page leaving the stack fades out).
bool isShowing(const QQuickItem *item) {
    // isVisible() already folds in the visibility of ancestors, but opacity is not inherited as a
    // value, so each ancestor is checked: a child at opacity 1 under a page at 0 counts as hidden.
    if (!item->isVisible()) return false;
    for (const QQuickItem *i = item; i; i = i->parentItem())
        if (i->opacity() <= 0) return false;
    return true;
}

// Scrolls the nearest scrolling page around `item` so that the item lies in view, as a user scrolls
// before pressing something below the window's edge.
void scrollIntoView(const QQuickItem *item) {
    // Starts at the parent and adjusts only the nearest Flickable, returning even when the item
    // was already in view. Example: with contentY 200 and the item's top at -30 in page
    // coordinates, contentY becomes 170; with a page height of 240, contentY 0 and the item's
    // bottom at 300, contentY becomes 60.
    for (QQuickItem *page = item->parentItem(); page; page = page->parentItem()) {
        if (!page->inherits("QQuickFlickable")) continue;
        const QRectF shown = item->mapRectToItem(page, QRectF(0, 0, item->width(), item->height()));
        const qreal contentY = page->property("contentY").toReal();
        if (shown.top() < 0)
            page->setProperty("contentY", contentY + shown.top());
        else if (shown.bottom() > page->height())
            page->setProperty("contentY", contentY + shown.bottom() - page->height());
        return;
    }
}

} // namespace

// The view is created here but not loaded; start() loads it.
UiHarness::UiHarness() : m_view(std::make_unique<RootView>()) {}

UiHarness::~UiHarness() {
    // Named after the test function, so every data row of one function writes to the same file
    // name.
    if (QTest::currentTestFailed() && window()) {
        const QString path = saveScreenshot(QString::fromLatin1(QTest::currentTestFunction()));
        if (!path.isEmpty()) qWarning().noquote() << "Screenshot of the failed test:" << path;
    }
}

// Short-circuits: a failed load skips both waits, and a window that never shows skips the route
// wait.
bool UiHarness::start(int timeoutMs) {
    return m_view->load() && waitForWindow(timeoutMs) &&
           waitUntil([] { return navigator().depth() > 0; }, timeoutMs);
}

bool UiHarness::startWithQml(const QByteArray &qml, int timeoutMs) {
    QQmlComponent component(&m_view->engine());
    // The URL gives the inline document a base inside the module's resource folder, against which
    // relative references resolve; the content comes from `qml`, not from that path.
    component.setData(qml, QUrl(QStringLiteral("qrc:/qt/qml/Ostrel/tests/Inline.qml")));
    if (component.isError()) {
        qWarning().noquote() << component.errorString();
        return false;
    }
    QObject *root = component.create();
    // create() can fail even when the document compiled, so its errors are reported separately.
    if (!root) {
        qWarning().noquote() << component.errorString();
        return false;
    }
    m_view->engine().setObjectOwnership(root, QQmlEngine::JavaScriptOwnership);
    // With the engine as its parent, the root is deleted along with the engine if nothing deletes
    // it sooner.
    root->setParent(&m_view->engine());
    // A root that is not a Window leaves the pointer null, and start fails. Being a QPointer, it
    // also turns null if the window is deleted, and window() then falls back to the root view's
    // window.
    m_inlineWindow = qobject_cast<QQuickWindow *>(root);
    return m_inlineWindow && waitForWindow(timeoutMs);
}

QQuickWindow *UiHarness::window() const {
    return m_inlineWindow ? m_inlineWindow.data() : m_view->window();
}

bool UiHarness::waitForWindow(int timeoutMs) {
    QQuickWindow *shown = window();
    if (!shown) return false;
    // The window is shown before the wait, since a hidden window is never exposed.
    shown->show();
    return QTest::qWaitForWindowExposed(shown, timeoutMs);
}

QQuickItem *UiHarness::find(const QString &objectName) const {
    if (!window()) return nullptr;
    QList<QQuickItem *> found;
    collect(window()->contentItem(), objectName, found);
    // Later items are drawn above earlier ones: the last showing one is the one a user sees.
    for (auto it = found.rbegin(); it != found.rend(); ++it)
        if (isShowing(*it)) return *it;
    // Falls back to the last match even if it is hidden. Example: with three items named "ok"
    // where only the second shows, the second is returned; with none showing, the third is
    // returned; with none named so, null is returned.
    return found.isEmpty() ? nullptr : found.last();
}

bool UiHarness::waitForItem(const QString &objectName, int timeoutMs) const {
    // find runs again on every poll, so items created later count, and hidden items count too.
    return waitUntil([&] { return find(objectName) != nullptr; }, timeoutMs);
}

bool UiHarness::click(const QString &objectName) {
    QQuickItem *item = find(objectName);
    // Checks isShowing again because find may fall back to a hidden item.
    if (!item || !isShowing(item)) {
        qWarning().noquote() << "Nothing to click named" << objectName;
        return false;
    }
    // The item is scrolled before its centre is mapped, because scrolling moves it in the scene.
    scrollIntoView(item);
    clickAt(item->mapToScene(QPointF(item->width() / 2, item->height() / 2)));
    return true;
}

void UiHarness::clickAt(QPointF point) {
    QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier, point.toPoint());
}

bool UiHarness::type(const QString &objectName, const QString &text) {
    QQuickItem *item = find(objectName);
    if (!item) return false;
    // Key events go to the window, which hands them to its active focus item, so the item must
    // first take focus; an item that cannot take it makes the method return false.
    item->forceActiveFocus();
    if (!item->hasActiveFocus()) return false;
    for (const QChar c : text) {
        // Key_unknown carries only the text, which text inputs insert; each character is sent as a
        // press followed by a release.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(window(), &press);
        QCoreApplication::sendEvent(window(), &release);
    }
    return true;
}

QString UiHarness::text(const QString &objectName) const {
    const QQuickItem *item = find(objectName);
    // An item without a `text` property yields an empty string, and a missing item yields a null
    // QString.
    return item ? item->property("text").toString() : QString();
}

bool UiHarness::waitForRoute(const QString &name, int timeoutMs) const {
    return waitUntil(
        [&] {
            const QQuickItem *stack = find(QStringLiteral("routeStack"));
            const QQuickItem *page = find("page:" + name);
            // All four must hold at once: the navigator's top route, a stack that is not busy, and
            // the page named "page:" plus the route showing. For example, "/login" looks for the
            // objectName "page:/login".
            return navigator().currentRouteName() == name && stack && !stack->property("busy").toBool() &&
                   page && isShowing(page);
        },
        timeoutMs);
}

bool UiHarness::waitForDialog(int timeoutMs) const {
    return waitUntil(
        [&] {
            const QQuickItem *button = find(QStringLiteral("dialogButton0"));
            // The host can report open before the QML content exists, so the first button must
            // also be showing.
            return QmlDialogHost::instance().isOpen() && button && isShowing(button);
        },
        timeoutMs);
}

bool UiHarness::waitForNoDialog(int timeoutMs) const {
    return waitUntil(
        [&] {
            const QQuickItem *button = find(QStringLiteral("dialogButton0"));
            // The popup and its modal shade take presses until their exit transition has ended.
            const QObject *popup =
                window() ? window()->findChild<QObject *>(QStringLiteral("dialogPopup")) : nullptr;
            return !QmlDialogHost::instance().isOpen() && (!button || !isShowing(button)) &&
                   (!popup || !popup->property("visible").toBool());
        },
        timeoutMs);
}

bool UiHarness::waitUntil(const std::function<bool()> &condition, int timeoutMs) const {
    // qWaitFor checks the condition before each wait, processes events, and returns the
    // condition's value when it gives up.
    return QTest::qWaitFor(condition, timeoutMs);
}

QString UiHarness::saveScreenshot(const QString &name) const {
    const QString folder = QCoreApplication::applicationDirPath() + "/screenshots";
    const QString path = folder + '/' + name + ".png";
    // mkpath also succeeds when the folder already exists; a failure in either step yields an
    // empty string.
    return QDir().mkpath(folder) && saveScreenshotTo(path) ? path : QString();
}

bool UiHarness::saveScreenshotTo(const QString &path) const {
    // The image format follows the path's suffix.
    return window() && window()->grabWindow().save(path);
}

} // namespace ostrel::test
