/*
 * Holds one stack entry's name, arguments and page URL, and deletes itself later once it is both
 * finished and its attached page destroyed, whichever happens last.
 */
#include "app/route.h"

#include "app/route_table.h"

namespace ostrel {

Route::Route(int id, QString name, QVariant arguments, RouteTransition transition, QObject *parent)
    : QObject(parent), m_id(id), m_name(std::move(name)), m_arguments(std::move(arguments)),
      m_transition(transition), m_pageUrl(RouteTable::pageUrl(m_name)) {}

void Route::attachPage(QObject *page) {
    m_page = page;
    connect(page, &QObject::destroyed, this, &Route::releaseWhenUnused);
}

void Route::finish(const QVariant &result) {
    // A second finish is ignored, so the result completes once.
    if (!m_active) return;
    m_active = false;
    m_result.complete(result);
    emit activeChanged();
    emit finished(result);
    releaseWhenUnused();
}

void Route::releaseWhenUnused() {
    if (!m_active && !m_page) deleteLater();
}

} // namespace ostrel
