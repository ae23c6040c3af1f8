#include "app/root_view.h"

#include "app/navigator.h"
#include "app/route_table.h"
#include "i18n/language_switcher.h"
#include "platform/logging.h"
#include "ui/qml_dialog_host.h"

#include <QQmlComponent>
#include <QQuickWindow>
#include <QTimer>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace ostrel {

RootView::RootView(QObject *parent) : QObject(parent) {
    // Qt 6.4 does not add the resource import path of modules linked in statically.
    m_engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    connect(&m_engine, &QQmlEngine::warnings, this, [this](const QList<QQmlError> &warnings) {
        for (const QQmlError &warning : warnings)
            m_errors << warning.toString();
        if (m_errors.size() > keptWarnings) m_errors.remove(0, m_errors.size() - keptWarnings);
    });
    // A closed screen's memory goes back to the system once its page has faded out, rather than staying
    // with the process for the rest of the run.
    const auto releaseSoon = [this] {
        QTimer::singleShot(std::chrono::seconds(1), this, &RootView::releaseClosedPages);
    };
    connect(&navigator(), &Navigator::routesPopped, this, releaseSoon);
    connect(&navigator(), &Navigator::routeRemoved, this, releaseSoon);
    // A new language re-evaluates every qsTrId binding of the open screens.
    LanguageSwitcher::instance().setEngine(&m_engine);
    setDialogHost(&QmlDialogHost::instance());
}

RootView::~RootView() {
    QmlDialogHost::instance().dismissAll();
    if (&dialogHost() == &QmlDialogHost::instance()) setDialogHost(nullptr);
}

void RootView::prepare() {
    for (const QUrl &url : {rootUrl(), RouteTable::pageUrl(QStringLiteral("/"))})
        m_prepared.push_back(std::make_unique<QQmlComponent>(&m_engine, url, QQmlComponent::Asynchronous));
}

bool RootView::load(const QUrl &url) {
    m_errors.clear();
    m_engine.load(url);
    // The engine holds what the window uses; closed screens' types can now be trimmed as usual.
    m_prepared.clear();
    if (window()) return true;
    if (m_errors.isEmpty()) m_errors << "The window of " + url.toString() + " could not be created";
    qCCritical(lcUi).noquote() << errorText();
    return false;
}

void RootView::releaseClosedPages() {
    m_engine.collectGarbage();
    m_engine.trimComponentCache();
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

QQuickWindow *RootView::window() const {
    const QList<QObject *> roots = m_engine.rootObjects();
    return roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(roots.first());
}

QUrl RootView::rootUrl() {
    return QUrl(QStringLiteral("qrc:/qt/qml/Ostrel/app/OstrelApp.qml"));
}

} // namespace ostrel
