/*
 * Implements the screen-state base. Attaching a route subscribes the state to the navigator's
 * route observer and listens for the route's finished signal; a finished route clears the shown
 * flag and drops the subscription. After QML completes the state, it waits one event-loop turn,
 * then waits for the window's first swapped frame (or goes straight on without a visible window)
 * and runs afterFirstFrame once. Language changes, covering and uncovering run their virtual hooks
 * through runCatching and then emit the matching signal. whileShown holds a QPointer to the state
 * and checks it after the awaited task ends.
 */
#include "common/base_state.h"

#include "app/navigator.h"
#include "i18n/language_switcher.h"
#include "platform/crash_reporter.h"
#include "platform/logging.h"
#include "utils/detached_task.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

namespace ostrel {

namespace {

// Walks up the QObject parent chain from the given object itself, so the owning page item is found
// even when the direct parent is not an item; null when no ancestor is a QQuickItem.
QQuickItem *enclosingItem(QObject *object) {
    for (QObject *o = object; o; o = o->parent())
        if (auto *item = qobject_cast<QQuickItem *>(o)) return item;
    return nullptr;
}

} // namespace

BaseState::BaseState(QObject *parent) : QObject(parent) {
    connect(&LanguageSwitcher::instance(), &LanguageSwitcher::localeChanged, this,
            &BaseState::languageChanged);
}

BaseState::~BaseState() {
    unsubscribe();
}

void BaseState::unsubscribe() {
    // m_navigator is a QPointer, so a navigator already destroyed reads as null and is skipped.
    if (m_navigator) m_navigator->observer().unsubscribe(this);
}

QVariant BaseState::arguments() const {
    return m_route ? m_route->arguments() : QVariant();
}

QString BaseState::routeName() const {
    return m_route ? m_route->name() : QString();
}

QString BaseState::loc(const char *key) {
    return qtTrId(key);
}

// Null or the route already attached is ignored. When the route changes, the old route's
// connections and the old subscription are dropped first. The navigator is the route's QObject
// parent; a route whose parent is not a Navigator gets no observer subscription, so covered and
// uncovered never arrive for it.
void BaseState::attachRoute(Route *route) {
    if (!route || route == m_route) return;
    if (m_route) disconnect(m_route, nullptr, this, nullptr);
    unsubscribe();
    m_route = route;
    m_navigator = qobject_cast<Navigator *>(route->parent());
    connect(route, &Route::finished, this, &BaseState::routeFinished);
    if (m_navigator) m_navigator->observer().subscribe(this, route->id());
    emit routeChanged();
    // A route that is already inactive when attached is handled as finished right away, so
    // isShown() turns false.
    if (!route->isActive()) routeFinished();
}

void BaseState::componentComplete() {
    if (!m_route) qCWarning(lcUi) << metaObject()->className() << "was created outside a route's page";
    // The page is put into the window after it is complete: look for the window on the next turn.
    QTimer::singleShot(0, this, &BaseState::waitForFirstFrame);
}

// Without a window, or with a hidden one, no frame will come, so the hook runs at once.
void BaseState::waitForFirstFrame() {
    QQuickItem *item = enclosingItem(this);
    QQuickWindow *window = item ? item->window() : nullptr;
    if (!window || !window->isVisible()) {
        firstFrameDrawn();
        return;
    }
    // Queued: the first load starts on the loop's next turn, not inside the frame's own signal, where
    // building the next page (a sign-in already known) would hold up the render loop.
    connect(window, &QQuickWindow::frameSwapped, this, &BaseState::firstFrameDrawn,
            Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    // Requests a frame so frameSwapped arrives even when nothing else schedules a redraw.
    window->update();
}

void BaseState::firstFrameDrawn() {
    // Both the frame connection and a direct call from a page or test can reach this; the flag
    // lets afterFirstFrame run only once.
    if (m_firstFrameDrawn) return;
    m_firstFrameDrawn = true;
    runCatching([this] { afterFirstFrame(); }, lcUi());
}

void BaseState::routeFinished() {
    // Makes repeat calls no-ops, for example finished arriving after attachRoute already handled
    // an inactive route.
    if (!m_shown) return;
    m_shown = false;
    unsubscribe();
    emit shownChanged();
}

void BaseState::didPushNext() {
    // The hook runs before the signal, so QML handlers see the state already updated.
    runCatching([this] { routeCovered(); }, lcUi());
    emit covered();
}

void BaseState::didPopNext() {
    runCatching([this] { routeUncovered(); }, lcUi());
    emit uncovered();
}

void BaseState::languageChanged() {
    runCatching([this] { retranslate(); }, lcUi());
    emit textsChanged();
}

void BaseState::closeRoute(const QVariant &result) {
    // Needs all three: a state without a navigator parent cannot close its route.
    if (m_shown && m_route && m_navigator) m_navigator->remove(m_route, result);
}

QCoro::Task<> BaseState::whileShown(QCoro::Task<> task) {
    const QPointer<const BaseState> screen(this);
    std::exception_ptr failure;
    // The failure is held rather than propagated so that the gone check runs first. A gone screen
    // throws ScreenGone even when the task failed.
    try {
        co_await std::move(task);
    } catch (...) {
        failure = std::current_exception();
    }
    throwIfGone(screen);
    if (failure) std::rethrow_exception(failure);
}

void BaseState::throwIfGone(const QPointer<const BaseState> &screen) {
    // A null QPointer means the state was destroyed while the task ran.
    if (!screen || !screen->isShown()) throw ScreenGone{};
}

void BaseState::reportUnexpected(const std::exception &error, const char *context) {
    crashReporter().captureException(error);
    if (context)
        qCWarning(lcUi).noquote() << QString::fromUtf8(context) + u':' << error.what();
    else
        qCWarning(lcUi).noquote() << error.what();
}

Qt::ApplicationState BaseState::currentApplicationState() {
    // qGuiApp is null under a plain QCoreApplication or none.
    return qGuiApp ? qGuiApp->applicationState() : Qt::ApplicationActive;
}

} // namespace ostrel
