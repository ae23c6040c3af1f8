/*
 * Builds the shared dialogs as DialogRequests and awaits the installed host; the push and update
 * dialogs act on the returned button index. Update dialogs share one file-level flag, so only one
 * is on screen at a time. Their buttons go to the installed UpdateOfferActions, whose tasks run
 * detached.
 */
#include "ui/dialogs.h"

#include "platform/logging.h"
#include "platform/url_opener.h"
#include "ui/dialog_host.h"
#include "utils/detached_task.h"

#include <QScopeGuard>
#include <QUrl>
#include <memory>

namespace ostrel {

namespace {

UpdateOfferActions *updateActions = nullptr;
bool updateDialogShown = false;

// Not checked and not waited for: a link that cannot be opened is only logged.
void openUrl(const QString &url) {
    if (!urlOpener().open(QUrl(url))) qCWarning(lcUi) << "Could not open" << url;
}

UpdateOfferActions *updateOfferActions() {
    if (!updateActions) qCWarning(lcUi) << "No update actions installed: the update choice is not kept";
    return updateActions;
}

void actOnUpdateChoice(int choice, const QString &redirectUrl) {
    // These values follow the button order of showUpdateDialog: 0 remind, 1 ignore, 2 open the
    // download page.
    enum { RemindLater, Ignore, OpenDownloadPage };
    // A dismissal looks up no actions, so it gives no missing-actions warning and matches no case.
    UpdateOfferActions *actions = choice == dialogDismissed ? nullptr : updateOfferActions();
    switch (choice) {
    case RemindLater:
        if (actions) runDetached(actions->remindAboutUpdateLater(5), lcUi());
        break;
    case Ignore:
        if (actions) runDetached(actions->ignoreThisUpdate(), lcUi());
        break;
    case OpenDownloadPage:
        // Opening the download page also asks for a reminder in 1 minute, against 5 for the plain
        // remind button. The page opens even when no actions are installed.
        if (actions) runDetached(actions->remindAboutUpdateLater(1), lcUi());
        openUrl(redirectUrl);
        break;
    }
}

} // namespace

void setUpdateOfferActions(UpdateOfferActions *actions) {
    updateActions = actions;
}

// Requests are built in locals before co_await: gcc 12 mishandles braced temporaries inside co_await.

QCoro::Task<> showErrorDialog(std::optional<QString> message) {
    DialogRequest request{DialogKind::Error,
                          qtTrId("CommonErrorDialogHeaderTitle"),
                          message.value_or(qtTrId("CommonErrorDialogUnexpectedErrorText")),
                          {qtTrId("CommonErrorDialogOKButtonTitle")}};
    co_await dialogHost().show(std::move(request));
}

QCoro::Task<> showSuccessDialog(QString message) {
    DialogRequest request{DialogKind::Success, {}, message, {QStringLiteral("OK")}};
    co_await dialogHost().show(std::move(request));
}

QCoro::Task<> showPushDialog(QString body, QString url) {
    DialogRequest request{DialogKind::Push,
                          {},
                          body,
                          {qtTrId("PushNotificationDialogOKButtonTitle"),
                           qtTrId("PushNotificationDialogOpenInBrowserButtonTitle")}};
    const int choice = co_await dialogHost().show(std::move(request));
    // Index 1 is "Open in browser"; 0 and a dismissal do nothing.
    if (choice == 1) openUrl(url);
}

QCoro::Task<> showUpdateDialog(AppUpdateData offer) {
    // A second offer while one is on screen is dropped, not queued; one that waits behind another dialog
    // counts only once it reaches the screen.
    if (updateDialogShown) co_return;
    // shownHere records whether this call's request set the flag. It is shared because the
    // onShowing lambda is copied into the request and may run after this frame suspends.
    const auto shownHere = std::make_shared<bool>(false);
    DialogRequest request{DialogKind::Update,
                          {},
                          offer.dialogText.value_or(QString()),
                          {qtTrId("UpdateDialogRemindMeLaterButtonText"),
                           qtTrId("UpdateDialogIgnoreThisUpdateButtonText"),
                           qtTrId("UpdateDialogOpenDownloadPageButtonText")},
                          [shownHere] {
                              // The flag is checked again at show time, because another update
                              // request may have reached the screen while this one waited.
                              if (updateDialogShown) return false;
                              updateDialogShown = *shownHere = true;
                              return true;
                          }};
    // Clears the flag when the coroutine ends, but only if this call set it, so a dropped request
    // never clears another dialog's flag.
    const auto clearFlag = qScopeGuard([shownHere] {
        if (*shownHere) updateDialogShown = false;
    });
    const int choice = co_await dialogHost().show(std::move(request));
    // A request dropped by onShowing completes as dismissed without being shown, so there is
    // nothing to act on.
    if (!*shownHere) co_return;
    actOnUpdateChoice(choice, offer.redirectUrl.value_or(QString()));
}

bool isShowingUpdateDialog() {
    return updateDialogShown;
}

QCoro::Task<bool> showChoiceDialog(QString title, QString text, QString firstButton, QString secondButton) {
    DialogRequest request{DialogKind::Choice, title, text, {firstButton, secondButton}};
    const int choice = co_await dialogHost().show(std::move(request));
    // The second button and a dismissal (-1) both give false.
    co_return choice == 0;
}

} // namespace ostrel
