#pragma once
// The shared dialogs. Each shows one modal dialog through the installed dialog host and completes when
// the dialog closes, by a button or by a tap outside it.

#include "api/models/app_update_data.h"

#include <QCoroTask>
#include <QString>
#include <optional>

namespace ostrel {

// What the update dialog's buttons ask of the application; the application facade implements it.
class UpdateOfferActions {
public:
    virtual ~UpdateOfferActions() = default;
    // Both complete once the choice is stored; the dialog starts them without waiting.
    virtual QCoro::Task<> remindAboutUpdateLater(int minutes) = 0;
    virtual QCoro::Task<> ignoreThisUpdate() = 0;
};
// Installs `actions` (not owned); nullptr: the buttons only close the dialog (and log).
void setUpdateOfferActions(UpdateOfferActions *actions);

// "Error" with `message`, or "Unexpected error" when there is none; one "OK" button.
QCoro::Task<> showErrorDialog(std::optional<QString> message = std::nullopt);
// No title, `message`, and the literal "OK" in every language.
QCoro::Task<> showSuccessDialog(QString message);
// No title, the push message's body; "OK" and "Open in browser". Links go to the URL opener
// (platform/url_opener.h), unchecked and not waited for.
QCoro::Task<> showPushDialog(QString body, QString url);
// The offer's dialog text; shows nothing while another update dialog is open. "Remind me later",
// "Ignore this update", "Open download url" (opens the offer's redirect address).
QCoro::Task<> showUpdateDialog(AppUpdateData offer);
bool isShowingUpdateDialog();
// A question with two answers: true for the first button, false for the second or a close.
QCoro::Task<bool> showChoiceDialog(QString title, QString text, QString firstButton, QString secondButton);

} // namespace ostrel
