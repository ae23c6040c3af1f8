#pragma once
// The customize-referral-code screen (route "/account/customize_referral_code"): replaces the account's
// referral code, once, by one of the user's choice. The field starts with the account's current code.

#include "screens/account/referral_code_form.h"

namespace ostrel {

class CustomizeReferralCodeScreenState : public ostrel::ReferralCodeFormState {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit CustomizeReferralCodeScreenState(QObject *parent = nullptr);

protected:
    QCoro::Task<bool> send(QString code) override;
};

} // namespace ostrel
