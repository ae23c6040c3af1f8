/*
 * Stands in for the dialog host in tests. Each request that mayShow accepts is recorded in m_shown
 * and kept as an OpenDialog in m_open, whose choice the returned task awaits. press, dismiss and
 * the destructor each end the newest dialog still open through closeTop. Entries of m_open are
 * QPointers, so a dialog deleted elsewhere reads as null and is skipped; closed ones stay listed
 * but count as gone.
 */
#include "support/recording_dialog_host.h"

#include <QtTest>

namespace ostrel::test {

RecordingDialogHost::RecordingDialogHost() {
    setDialogHost(this);
}

RecordingDialogHost::~RecordingDialogHost() {
    setDialogHost(nullptr);
    // Dismisses the dialogs still open one by one, newest first, until closeTop finds none left.
    while (closeTop(dialogDismissed)) {
    }
}

QCoro::Task<int> RecordingDialogHost::show(DialogRequest request) {
    // Every dialog is on screen at once here.
    if (!mayShow(request)) return dismissedAtOnce();
    m_shown.append({request.kind, request.title, request.text, request.buttons});
    auto *dialog = new OpenDialog(std::move(request), nullptr);
    m_open.append(dialog);
    return OpenDialog::choiceOf(dialog);
}

QCoro::Task<int> RecordingDialogHost::dismissedAtOnce() {
    co_return dialogDismissed;
}

int RecordingDialogHost::openCount() const {
    int count = 0;
    for (const auto &dialog : m_open)
        if (dialog && !dialog->isClosed()) ++count;
    return count;
}

OpenDialog *RecordingDialogHost::topDialog() const {
    for (auto it = m_open.rbegin(); it != m_open.rend(); ++it)
        if (*it && !(*it)->isClosed()) return *it;
    return nullptr;
}

ShownDialog RecordingDialogHost::top() const {
    const OpenDialog *dialog = topDialog();
    if (!dialog) {
        // qFail marks the test failed but does not leave this function, so an empty ShownDialog is
        // still returned.
        QTest::qFail("No dialog is open", __FILE__, __LINE__);
        return {};
    }
    const DialogRequest &r = dialog->request();
    return {r.kind, r.title, r.text, r.buttons};
}

bool RecordingDialogHost::press(int index) {
    const OpenDialog *dialog = topDialog();
    if (!dialog || index < 0 || index >= dialog->request().buttons.size()) return false;
    return closeTop(index);
}

bool RecordingDialogHost::press(const QString &buttonText) {
    const OpenDialog *dialog = topDialog();
    // A text that no button has gives indexOf -1, which press(int) rejects with false.
    return dialog && press(int(dialog->request().buttons.indexOf(buttonText)));
}

bool RecordingDialogHost::dismiss() {
    return closeTop(dialogDismissed);
}

bool RecordingDialogHost::closeTop(int choice) {
    OpenDialog *dialog = topDialog();
    if (!dialog) return false;
    dialog->close(choice);
    return true;
}

bool RecordingDialogHost::waitForShown(int count, int timeoutMs) const {
    return QTest::qWaitFor([&] { return m_shown.size() >= count; }, timeoutMs);
}

} // namespace ostrel::test
