/*
 * Queues dialogs for a single QML popup. show appends an OpenDialog, and showNext promotes the
 * first waiting dialog whose onShowing agrees. finish closes the current dialog with the popup's
 * button index and promotes the next one. Every change emits currentChanged, which refreshes all
 * of the popup's properties.
 */
#include "ui/qml_dialog_host.h"

#include <QJSEngine>

namespace ostrel {

QmlDialogHost::QmlDialogHost(QObject *parent) : QObject(parent) {}

QmlDialogHost::~QmlDialogHost() {
    dismissAll();
}

QmlDialogHost *QmlDialogHost::create(QQmlEngine *, QJSEngine *) {
    QJSEngine::setObjectOwnership(&instance(), QJSEngine::CppOwnership);
    return &instance();
}

QmlDialogHost &QmlDialogHost::instance() {
    static QmlDialogHost *const host = new QmlDialogHost(nullptr);
    return *host;
}

QCoro::Task<int> QmlDialogHost::show(DialogRequest request) {
    auto *dialog = new OpenDialog(std::move(request), nullptr);
    m_waiting.append(dialog);
    if (!m_current) showNext();
    return OpenDialog::choiceOf(dialog);
}

QString QmlDialogHost::kind() const {
    return m_current ? dialogKindName(m_current->request().kind) : QString();
}
QString QmlDialogHost::title() const {
    return m_current ? m_current->request().title : QString();
}
QString QmlDialogHost::text() const {
    return m_current ? m_current->request().text : QString();
}
QStringList QmlDialogHost::buttons() const {
    return m_current ? m_current->request().buttons : QStringList();
}

void QmlDialogHost::finish(int choice) {
    if (!m_current) return;
    // Indices outside the buttons, such as -1 or 3 with three buttons, close the dialog as
    // dismissed.
    const bool validChoice = choice >= 0 && choice < m_current->request().buttons.size();
    OpenDialog *closing = m_current;
    // m_current is cleared before close, so showNext can promote the next waiting dialog.
    m_current = nullptr;
    closing->close(validChoice ? choice : dialogDismissed);
    showNext();
}

void QmlDialogHost::dismissAll() {
    while (m_current)
        finish(dialogDismissed);
}

void QmlDialogHost::showNext() {
    while (!m_waiting.isEmpty() && !m_current) {
        OpenDialog *next = m_waiting.takeFirst();
        // A waiting dialog deleted in the meantime leaves a null QPointer and is skipped.
        if (!next) continue;
        if (mayShow(next->request()))
            m_current = next;
        else
            next->close(dialogDismissed);
    }
    emit currentChanged();
}

} // namespace ostrel
