#pragma once
// The bind-referral-code screen (route "/settings/bindreferrer"): links the account, once, to the
// referral code of whoever invited the user. The button shows a spinner while the request runs.

#include "screens/account/referral_code_form.h"

namespace ostrel {

class BindReferralCodeScreenState : public ostrel::ReferralCodeFormState {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit BindReferralCodeScreenState(QObject *parent = nullptr);

protected:
    QCoro::Task<bool> send(QString code) override;
};

} // namespace ostrel
