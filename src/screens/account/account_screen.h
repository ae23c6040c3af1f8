#pragma once
// The account screen (route "/account"): the signed-in account's user name, e-mail address, expiration
// date and referral code, with links to customise the referral code, change the password and read the
// service's terms and privacy pages. Everything shown is read from the facade's current account; the
// screen redraws on every account update and asks for one refresh after its first frame.

#include "common/base_state.h"
#include "utils/subscription.h"

#include <QUrl>

namespace ostrel {

class AccountScreenState : public ostrel::BaseState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool showsUsername READ showsUsername NOTIFY accountChanged)
    Q_PROPERTY(QString username READ username NOTIFY accountChanged)
    Q_PROPERTY(QString email READ email NOTIFY accountChanged)
    Q_PROPERTY(bool showsExpirationDate READ showsExpirationDate NOTIFY accountChanged)
    Q_PROPERTY(QString expirationDate READ expirationDate NOTIFY accountChanged)
    Q_PROPERTY(QString referralCode READ referralCode NOTIFY accountChanged)
    // With a custom code the referral row shows it at its end and does nothing when pressed; without one
    // it offers to customise the code.
    Q_PROPERTY(bool hasCustomReferralCode READ hasCustomReferralCode NOTIFY accountChanged)

public:
    explicit AccountScreenState(QObject *parent = nullptr);

    // The user name row is left out when the user name is the e-mail address.
    bool showsUsername() const;
    QString username() const;
    QString email() const;
    // The row is left out without a date: PRO accounts show their paid time, others their trial.
    bool showsExpirationDate() const;
    QString expirationDate() const;
    QString referralCode() const;
    bool hasCustomReferralCode() const;

    // The legal pages on the knowledge-base site.
    static QUrl termsOfServiceUrl();
    static QUrl privacyPolicyUrl();

    Q_INVOKABLE void openReferralCode();
    Q_INVOKABLE void openChangePassword();
    Q_INVOKABLE void openTermsOfService();
    Q_INVOKABLE void openPrivacyPolicy();

signals:
    void accountChanged();

protected:
    void afterFirstFrame() override;

private:
    Subscription m_accountUpdates;
};

} // namespace ostrel
