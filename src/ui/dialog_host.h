#pragma once
// Where dialogs are shown: the QML host in the window, or a recording host in tests. The dialog
// operations of dialogs.h describe a dialog as a request and wait for the host to close it.

#include "common/completion.h"

#include <QCoroTask>
#include <QObject>
#include <QStringList>
#include <functional>

namespace ostrel {

enum class DialogKind { Error, Success, Push, Update, Choice };

struct DialogRequest {
    DialogKind kind = DialogKind::Error;
    QString title; // empty: no title
    QString text;
    QStringList buttons; // in the order they are shown
    // Called when the dialog reaches the screen (a dialog may first wait behind another); false drops it,
    // and it completes as dismissed without being shown.
    std::function<bool()> onShowing{};
};

// Whether the host may show `request` now (its onShowing agrees).
bool mayShow(const DialogRequest &request);

// The result of a dialog closed without a button: a tap outside it or Escape.
inline constexpr int dialogDismissed = -1;

class DialogHost {
public:
    virtual ~DialogHost() = default;
    // Shows `request` modally; completes with the index of the pressed button, or dialogDismissed.
    virtual QCoro::Task<int> show(DialogRequest request) = 0;
};

// The installed host. Until one is installed, dialogs are logged and count as dismissed at once.
DialogHost &dialogHost();
// Installs `host` (not owned); nullptr goes back to the logging host.
void setDialogHost(DialogHost *host);

// One dialog a host has on screen or waiting, for hosts to share: closing it completes its waiter.
class OpenDialog : public QObject {
    Q_OBJECT

public:
    OpenDialog(DialogRequest request, QObject *parent);
    const DialogRequest &request() const { return m_request; }
    bool isClosed() const { return m_closed; }
    // Closes the dialog with the index of the pressed button or dialogDismissed, and deletes it later.
    // Later calls do nothing.
    void close(int choice);
    // Completes with the choice once the dialog is closed.
    static QCoro::Task<int> choiceOf(OpenDialog *dialog);

private:
    DialogRequest m_request;
    Completion<int> m_choice;
    bool m_closed = false;
};

QString dialogKindName(DialogKind kind);

} // namespace ostrel
