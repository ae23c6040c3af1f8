#pragma once
// A dialog host for tests: records every dialog shown and lets the test press a button or close the
// dialog, as a user would. Installs itself while it lives.

#include "ui/dialog_host.h"

#include <QList>
#include <QPointer>

namespace ostrel::test {

struct ShownDialog {
    DialogKind kind;
    QString title;
    QString text;
    QStringList buttons;
};

class RecordingDialogHost final : public DialogHost {
public:
    RecordingDialogHost();
    ~RecordingDialogHost() override;

    QCoro::Task<int> show(DialogRequest request) override;

    // Every dialog shown so far, oldest first.
    const QList<ShownDialog> &shown() const { return m_shown; }
    // How many dialogs are open now.
    int openCount() const;
    // The most recent dialog still open; fails the test when none is.
    ShownDialog top() const;
    // Presses the button with `index` (or with the text `buttonText`) on the most recent open dialog.
    bool press(int index);
    bool press(const QString &buttonText);
    // Closes the most recent open dialog without a button, as a tap outside does.
    bool dismiss();
    // Waits until at least `count` dialogs have been shown in all, with a time limit.
    bool waitForShown(int count, int timeoutMs = 2000) const;

private:
    static QCoro::Task<int> dismissedAtOnce();
    OpenDialog *topDialog() const;
    bool closeTop(int choice);

    QList<ShownDialog> m_shown;
    QList<QPointer<OpenDialog>> m_open;
};

} // namespace ostrel::test
