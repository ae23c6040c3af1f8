/*
 * Presents the signed-in account on the account screen, reading App().account at each call, so no
 * value is cached. The state listens for account updates and emits accountChanged, but only while
 * the screen is shown. afterFirstFrame starts an account refresh whose result comes back through
 * that same event. Links to legal pages are built on the configured knowledge-base host and opened
 * through the process-wide url opener.
 */
#include "screens/account/account_screen.h"

#include "app/app.h"
#include "app/configuration.h"
#include "app/events.h"
#include "app/navigator.h"
#include "platform/logging.h"
#include "platform/url_opener.h"
#include "utils/detached_task.h"
#include "utils/string_helper.h"

#include <QUrlQuery>

namespace ostrel {

namespace {

const std::optional<Account> &account() {
    // Every getter reads through this, and each returns empty or false while there is no account.
    return App().account;
}

std::optional<QDateTime> expirationDateOf(const Account &account) {
    // A PRO account shows its paid expiration and any other type its trial expiration; either date
    // may be absent.
    return account.type == AccountType::PRO ? account.expirationDate : account.trialExpirationDate;
}

QUrl knowledgeBasePage(const QString &page) {
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(configuration().kbSite);
    url.setPath(QStringLiteral("/index.php"));
    // The page goes into the query as given: "7/Terms-of-Service.html" gives
    // index.php?rp=/knowledgebase/7/Terms-of-Service.html.
    url.setQuery(QStringLiteral("rp=/knowledgebase/") + page);
    return url;
}

} // namespace

AccountScreenState::AccountScreenState(QObject *parent) : BaseState(parent) {
    // The subscription handle is kept in a member; while the screen is hidden, the update is
    // ignored.
    m_accountUpdates = App().eventBus.on<AccountUpdatedEvent>(this, [this](const AccountUpdatedEvent &) {
        if (isShown()) emit accountChanged();
    });
}

bool AccountScreenState::showsUsername() const {
    // Also true when only one of the two is set, because an empty optional differs from a set one.
    return account() && account()->username != account()->email;
}

QString AccountScreenState::username() const {
    return account() ? account()->username.value_or(QString()) : QString();
}

QString AccountScreenState::email() const {
    return account() ? account()->email.value_or(QString()) : QString();
}

bool AccountScreenState::showsExpirationDate() const {
    return account() && expirationDateOf(*account()).has_value();
}

QString AccountScreenState::expirationDate() const {
    if (!showsExpirationDate()) return QString();
    // The stored date is converted to local time first, so the hour and its AM or PM suffix follow
    // the user's clock.
    const QDateTime local = expirationDateOf(*account())->toLocalTime();
    // The hour is on the 12-hour clock: without its half of the day it would name two moments.
    return StringHelper::formatDate(local) + QLatin1String(local.time().hour() < 12 ? " AM" : " PM");
}

QString AccountScreenState::referralCode() const {
    if (!account()) return QString();
    // The custom code wins over the assigned one; with neither, the result is empty.
    return account()->customReferralCode.value_or(account()->referralCode.value_or(QString()));
}

bool AccountScreenState::hasCustomReferralCode() const {
    return account() && account()->customReferralCode.has_value();
}

QUrl AccountScreenState::termsOfServiceUrl() {
    return knowledgeBasePage(QStringLiteral("7/Terms-of-Service.html"));
}

QUrl AccountScreenState::privacyPolicyUrl() {
    return knowledgeBasePage(QStringLiteral("6/Privacy-Policy.html"));
}

void AccountScreenState::openReferralCode() {
    // A custom code is for good: there is nothing left to customise.
    if (hasCustomReferralCode()) return;
    navigator().push(QStringLiteral("/account/customize_referral_code"));
}

void AccountScreenState::openChangePassword() {
    navigator().push(QStringLiteral("/changePassword"));
}

void AccountScreenState::openTermsOfService() {
    urlOpener().open(termsOfServiceUrl());
}

void AccountScreenState::openPrivacyPolicy() {
    urlOpener().open(privacyPolicyUrl());
}

void AccountScreenState::afterFirstFrame() {
    // The redraw comes through the account update event.
    runDetached(App().updateAccount(), lcUi());
}

} // namespace ostrel
