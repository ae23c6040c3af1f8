#pragma once
// The shared dialogs. Each shows one modal dialog through the installed dialog host and completes when
// the dialog closes, by a button or by a tap outside it.

#include <QCoroTask>
#include <QString>
#include <functional>
#include <optional>

namespace ostrel {

// What the update dialog's buttons ask of the application; the application facade implements it.
class UpdateOfferActions {
public:
    virtual ~UpdateOfferActions() = default;
    virtual void remindAboutUpdateLater(int days) = 0;
    virtual void ignoreThisUpdate() = 0;
};
// Installs `actions` (not owned); nullptr: the buttons only close the dialog (and log).
void setUpdateOfferActions(UpdateOfferActions *actions);

// Opens a web address in the system browser. The dialogs hand their links to it without waiting.
using UrlOpenerFunction = std::function<void(const QString &url)>;
// Replaces how dialogs open links (tests record them); an empty function goes back to the system browser.
void setDialogUrlOpener(UrlOpenerFunction opener);

// What the update dialog shows: the update offer's dialog text and its download page.
struct UpdateOffer {
    QString dialogText;
    QString redirectUrl;
};

// "Error" with `message`, or "Unexpected error" when there is none; one "OK" button.
QCoro::Task<> showErrorDialog(std::optional<QString> message = std::nullopt);
// No title, `message`, and the literal "OK" in every language.
QCoro::Task<> showSuccessDialog(QString message);
// No title, the push message's body; "OK" and "Open in browser" (opens `url`).
QCoro::Task<> showPushDialog(QString body, QString url);
// The update offer; shows nothing while another update dialog is open. "Remind me later",
// "Ignore this update", "Open download url".
QCoro::Task<> showUpdateDialog(UpdateOffer offer);
bool isShowingUpdateDialog();
// A question with two answers: true for the first button, false for the second or a close.
QCoro::Task<bool> showChoiceDialog(QString title, QString text, QString firstButton, QString secondButton);

} // namespace ostrel
