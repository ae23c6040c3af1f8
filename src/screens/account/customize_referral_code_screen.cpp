/*
 * Fits the shared referral-code form to the customize screen. It accepts codes of 7 to 25
 * characters and sends them through the facade's customizeReferralCode, with the screen's own
 * texts for two service error codes.
 */
#include "screens/account/customize_referral_code_screen.h"

#include "app/app.h"

namespace ostrel {

CustomizeReferralCodeScreenState::CustomizeReferralCodeScreenState(QObject *parent)
    : ReferralCodeFormState(
          {.minimumLength = 7,
           .minimumLengthText = "CustomizeCodeScreenMinimumLengthErrorDialogText",
           .maximumLengthText = "CustomizeCodeScreenMaximumLengthErrorDialogText",
           .failureText = "CustomizeCodeScreenFailedToCustomizeCodeErrorDialogText",
           .errorTexts = {{"ReferralCodeAlreadyCustomized",
                           "CustomizeCodeScreenReferralCodeAlreadyCustomizedErrorDialogText"},
                          {"CustomReferralCodeAlreadyTaken",
                           "CustomizeCodeScreenReferallCodeUnavailableErrorDialogText"}}},
          parent) {
    // As the account holds it: characters a code cannot hold are cleaned only when it is sent.
    const std::optional<Account> &account = App().account;
    // The field starts with the custom code, else the plain referral code, else empty; without an
    // account it stays empty. It is set unfiltered, so an upper-case code shows unchanged until it
    // is sent.
    if (account) setCodeAsIs(account->customReferralCode.value_or(account->referralCode.value_or(QString())));
}

QCoro::Task<bool> CustomizeReferralCodeScreenState::send(QString code) {
    return App().customizeReferralCode(std::move(code));
}

} // namespace ostrel
