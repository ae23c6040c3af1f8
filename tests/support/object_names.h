#pragma once
// The object names of the controls that the UI and end-to-end tests look for, grouped by screen: the one
// place where the tests learn what the QML files call their items, so that a renamed control fails here
// and nowhere else. Names of rows and cards in a list take the row's index.
//
//     QVERIFY(ui.type(names::signup::emailField, email));
//     QVERIFY(ui.click(names::connect::nodeRow(1)));
//     QCOMPARE(ui.text(names::kit::fieldInput(names::login::usernameField)), "ann");

#include <QString>

namespace ostrel::test::names {

// What the shared kit adds to a control's name.
namespace kit {
// The text input inside a FormField.
inline QString fieldInput(const QString &field) {
    return field + QStringLiteral("Input");
}
// The check picture of a ChoiceRow.
inline QString rowCheck(const QString &row) {
    return row + QStringLiteral("Check");
}
// An entry ("copy", "cut", "paste", "selectAll") of a FormField's edit menu.
inline QString menuEntry(const QString &field, const QString &entry) {
    return field + QStringLiteral("Menu:") + entry;
}
} // namespace kit

// The window around every page: the route stack, the title bar, dialogs.
namespace shell {
inline const QString routeStack = QStringLiteral("routeStack");
// The page of the route named `route` ("/main").
inline QString page(const QString &route) {
    return QStringLiteral("page:") + route;
}
// The stand-in page of a route whose screen is not built, and its state.
inline const QString placeholderRouteName = QStringLiteral("placeholderRouteName");
inline const QString placeholderState = QStringLiteral("placeholderState");
inline const QString appBarTitle = QStringLiteral("appBarTitle");
inline const QString backButton = QStringLiteral("backButton");
// The round button inside the back button, which takes the keyboard focus.
inline const QString backButtonDisc = QStringLiteral("backButtonDisc");
inline const QString dialogTitle = QStringLiteral("dialogTitle");
inline const QString dialogText = QStringLiteral("dialogText");
inline QString dialogButton(int index) {
    return QStringLiteral("dialogButton%1").arg(index);
}
} // namespace shell

namespace splash {
inline const QString statusText = QStringLiteral("splashStatusText");
inline const QString failedText = QStringLiteral("splashFailedText");
inline const QString tryAgainButton = QStringLiteral("splashTryAgainButton");
inline const QString createAccountButton = QStringLiteral("splashCreateAccountButton");
} // namespace splash

namespace ad {
inline const QString picture = QStringLiteral("adPicture");
inline const QString closeText = QStringLiteral("adCloseText");
} // namespace ad

namespace announcement {
inline QString text(int index) {
    return QStringLiteral("announcementText%1").arg(index);
}
} // namespace announcement

namespace signup {
inline const QString title = QStringLiteral("signupTitle");
inline const QString emailField = QStringLiteral("signupEmailField");
inline const QString codeField = QStringLiteral("signupCodeField");
inline const QString sendCodeButton = QStringLiteral("signupSendCodeButton");
inline const QString sendCodeTitle = QStringLiteral("signupSendCodeTitle");
inline const QString passwordField = QStringLiteral("signupPasswordField");
inline const QString confirmPasswordField = QStringLiteral("signupConfirmPasswordField");
inline const QString button = QStringLiteral("signupButton");
inline const QString loginLink = QStringLiteral("signupLoginLink");
} // namespace signup

namespace login {
inline const QString title = QStringLiteral("loginTitle");
inline const QString usernameField = QStringLiteral("loginUsernameField");
inline const QString passwordField = QStringLiteral("loginPasswordField");
inline const QString signInButton = QStringLiteral("loginSignInButton");
inline const QString forgotPasswordLink = QStringLiteral("loginForgotPasswordLink");
} // namespace login

namespace forgotPassword {
inline const QString emailField = QStringLiteral("forgotPasswordEmailField");
inline const QString codeField = QStringLiteral("forgotPasswordCodeField");
inline const QString sendCodeButton = QStringLiteral("forgotPasswordSendCodeButton");
inline const QString newPasswordField = QStringLiteral("forgotPasswordNewPasswordField");
inline const QString confirmPasswordField = QStringLiteral("forgotPasswordConfirmPasswordField");
inline const QString confirmButton = QStringLiteral("forgotPasswordConfirmButton");
} // namespace forgotPassword

namespace mainScreen {
inline const QString settingsButton = QStringLiteral("settingsButton");
inline const QString upgradeButton = QStringLiteral("upgradeButton");
inline const QString proBadge = QStringLiteral("proBadge");
inline const QString connectButton = QStringLiteral("connectButton");
inline const QString statsRow = QStringLiteral("statsRow");
inline const QString durationText = QStringLiteral("durationText");
inline const QString downloadText = QStringLiteral("downloadText");
inline const QString footerText = QStringLiteral("footerText");
inline const QString regionButton = QStringLiteral("regionButton");
inline const QString regionName = QStringLiteral("regionName");
inline const QString reconnectingNotice = QStringLiteral("reconnectingNotice");
inline const QString liveDownloadText = QStringLiteral("liveDownloadText");
inline const QString copyProxyAddressButton = QStringLiteral("copyProxyAddressButton");
inline const QString copyProxyShellLineButton = QStringLiteral("copyProxyShellLineButton");
inline const QString copyNotice = QStringLiteral("copyNotice");
} // namespace mainScreen

namespace nodes {
inline const QString progress = QStringLiteral("nodeListProgress");
inline const QString card = QStringLiteral("nodeCard");
inline const QString searchField = QStringLiteral("nodeSearchField");
inline QString row(int index) {
    return QStringLiteral("nodeRow%1").arg(index);
}
inline QString name(int index) {
    return QStringLiteral("nodeName%1").arg(index);
}
} // namespace nodes

namespace purchase {
inline const QString payButton = QStringLiteral("payButton");
inline const QString processingPaymentText = QStringLiteral("processingPaymentText");
inline QString planCard(int index) {
    return QStringLiteral("planCard%1").arg(index);
}
inline QString planCardTotal(int index) {
    return planCard(index) + QStringLiteral("Total");
}
inline QString methodRow(int index) {
    return QStringLiteral("methodRow%1").arg(index);
}
} // namespace purchase

namespace settings {
// A row by its key ("DNS", "Language", "SocksPort", "Logout", ...), and the value at its end.
inline QString row(const QString &key) {
    return QStringLiteral("settingsRow") + key;
}
inline QString rowValue(const QString &key) {
    return QStringLiteral("settingsRowValue") + key;
}
} // namespace settings

namespace logs {
inline const QString lines = QStringLiteral("logLines");
inline const QString emptyText = QStringLiteral("logEmptyText");
inline const QString copyButton = QStringLiteral("logCopyButton");
inline const QString serviceTab = QStringLiteral("logTabService");
} // namespace logs

namespace dns {
inline QString primaryRow(int index) {
    return QStringLiteral("primaryDnsRow%1").arg(index);
}
} // namespace dns

namespace language {
inline QString row(int index) {
    return QStringLiteral("languageRow%1").arg(index);
}
} // namespace language

namespace theme {
// 0: follow the desktop, 1: light, 2: dark.
inline QString row(int index) {
    return QStringLiteral("themeRow%1").arg(index);
}
} // namespace theme

namespace socksPorts {
inline const QString socks5Field = QStringLiteral("socks5Field");
inline const QString socks4Field = QStringLiteral("socks4Field");
inline const QString confirmButton = QStringLiteral("socksConfirmButton");
} // namespace socksPorts

namespace account {
inline const QString usernameRow = QStringLiteral("accountUsernameRow");
inline const QString emailValue = QStringLiteral("accountEmailValue");
inline const QString expirationValue = QStringLiteral("accountExpirationValue");
inline const QString referralRow = QStringLiteral("accountReferralRow");
inline const QString referralValue = QStringLiteral("accountReferralValue");
inline const QString referralCustomize = QStringLiteral("accountReferralCustomize");
inline const QString changePasswordRow = QStringLiteral("accountChangePasswordRow");
inline const QString termsRow = QStringLiteral("accountTermsRow");
} // namespace account

namespace changePassword {
inline const QString newPasswordField = QStringLiteral("changePasswordNewPasswordField");
inline const QString confirmPasswordField = QStringLiteral("changePasswordConfirmPasswordField");
inline const QString confirmButton = QStringLiteral("changePasswordConfirmButton");
} // namespace changePassword

namespace bindReferralCode {
inline const QString codeField = QStringLiteral("bindReferralCodeCodeField");
inline const QString counter = QStringLiteral("bindReferralCodeCounter");
inline const QString button = QStringLiteral("bindReferralCodeButton");
inline const QString spinner = QStringLiteral("bindReferralCodeSpinner");
} // namespace bindReferralCode

namespace customizeReferralCode {
inline const QString codeField = QStringLiteral("customizeReferralCodeCodeField");
inline const QString counter = QStringLiteral("customizeReferralCodeCounter");
inline const QString button = QStringLiteral("customizeReferralCodeButton");
} // namespace customizeReferralCode

namespace affiliate {
inline const QString programText = QStringLiteral("affiliateProgramText");
inline const QString balanceText = QStringLiteral("affiliateBalanceText");
inline const QString balanceCard = QStringLiteral("affiliateBalanceCard");
inline const QString payoutHistoryCard = QStringLiteral("affiliatePayoutHistoryCard");
inline const QString commissionHistoryCard = QStringLiteral("affiliateCommissionHistoryCard");
inline const QString agentDetailsCard = QStringLiteral("affiliateAgentDetailsCard");
inline const QString balanceAmount = QStringLiteral("affiliateBalanceAmount");
inline const QString payOutButton = QStringLiteral("affiliatePayOutButton");
inline const QString payoutAmount = QStringLiteral("affiliatePayoutAmount");
inline const QString payoutBankField = QStringLiteral("affiliatePayoutBankField");
inline const QString payoutPayeeField = QStringLiteral("affiliatePayoutPayeeField");
inline const QString payoutAccountField = QStringLiteral("affiliatePayoutAccountField");
inline const QString payoutConfirmButton = QStringLiteral("affiliatePayoutConfirmButton");
inline const QString balanceFailure = QStringLiteral("affiliateBalanceFailure");
inline const QString balanceRetry = QStringLiteral("affiliateBalanceFailureRetry");
} // namespace affiliate

// The affiliate history lists (commissions, agents, payouts) and their entries.
namespace history {
inline const QString appBar = QStringLiteral("historyAppBar");
inline const QString listView = QStringLiteral("historyListView");
inline const QString headerTotal = QStringLiteral("historyHeaderTotal");
inline const QString emptyText = QStringLiteral("historyEmptyText");
inline const QString refreshButton = QStringLiteral("historyRefreshButton");
inline const QString refreshIndicator = QStringLiteral("historyRefreshIndicator");
inline const QString refreshFailure = QStringLiteral("historyRefreshFailure");
inline const QString commissionStatus = QStringLiteral("commissionStatus");
inline const QString payoutStatus = QStringLiteral("payoutStatus");
inline const QString payoutAmount = QStringLiteral("payoutAmount");
} // namespace history

} // namespace ostrel::test::names
