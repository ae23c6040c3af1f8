/*
 * Keeps one process-wide dialog host pointer that falls back to a logging host. OpenDialog lets
 * hosts turn a closed dialog into a completed choice through a shared completion.
 */
#include "ui/dialog_host.h"

#include "platform/logging.h"

namespace ostrel {

namespace {

class LoggingDialogHost final : public DialogHost {
public:
    QCoro::Task<int> show(DialogRequest request) override {
        qCWarning(lcUi).noquote() << "No dialog host: not shown:" << dialogKindName(request.kind)
                                  << request.text;
        co_return dialogDismissed;
    }
};

// The fallback is a static object, so dialogHost() always has a host to return, and
// setDialogHost(nullptr) restores it.
LoggingDialogHost loggingHost;
DialogHost *installedHost = &loggingHost;

} // namespace

DialogHost &dialogHost() {
    return *installedHost;
}

void setDialogHost(DialogHost *host) {
    installedHost = host ? host : &loggingHost;
}

bool mayShow(const DialogRequest &request) {
    // A request with no onShowing callback may always be shown.
    return !request.onShowing || request.onShowing();
}

OpenDialog::OpenDialog(DialogRequest request, QObject *parent)
    : QObject(parent), m_request(std::move(request)) {}

void OpenDialog::close(int choice) {
    // m_closed makes close idempotent: a second call neither completes the choice again nor
    // schedules another deletion.
    if (m_closed) return;
    m_closed = true;
    m_choice.complete(choice);
    deleteLater();
}

QCoro::Task<int> OpenDialog::choiceOf(OpenDialog *dialog) {
    // A copy of the shared completion: the dialog object may be deleted before the waiter resumes.
    const Completion<int> choice = dialog->m_choice;
    co_return co_await choice;
}

QString dialogKindName(DialogKind kind) {
    switch (kind) {
    case DialogKind::Error:
        return QStringLiteral("error");
    case DialogKind::Success:
        return QStringLiteral("success");
    case DialogKind::Push:
        return QStringLiteral("push");
    case DialogKind::Update:
        return QStringLiteral("update");
    case DialogKind::Choice:
        return QStringLiteral("choice");
    }
    return {};
}

} // namespace ostrel
