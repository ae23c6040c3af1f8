/*
 * Fits the shared referral-code form to the bind screen. It accepts codes of 6 to 25 characters
 * and sends them through the facade's bindReferralCode, with the screen's own texts for three of
 * the service's error codes.
 */
#include "screens/account/bind_referral_code_screen.h"

#include "app/app.h"

namespace ostrel {

// Any other error code, a false answer or an unexpected failure falls back to failureText.
BindReferralCodeScreenState::BindReferralCodeScreenState(QObject *parent)
    : ReferralCodeFormState(
          {.minimumLength = 6,
           .minimumLengthText = "BindReferralCodeScreenMinimumLengthErrorDialogText",
           .maximumLengthText = "BindReferralCodeScreenMaximumLengthErrorDialogText",
           .failureText = "BindReferralCodeScreenFailedToBindCodeErrorDialogText",
           .errorTexts = {{"InvalidReferralCode", "BindReferralCodeScreenInvalidCodeErrorDialogText"},
                          {"ReferralCodeAlreadyBinded",
                           "BindReferralCodeScreenCodeAlreadyBindedErrorDialogText"},
                          {"CantBindToOwnReferralCode",
                           "BindReferralCodeScreenCantBindOwnCodeErrorDialogText"}}},
          parent) {}

QCoro::Task<bool> BindReferralCodeScreenState::send(QString code) {
    return App().bindReferralCode(std::move(code));
}

} // namespace ostrel
