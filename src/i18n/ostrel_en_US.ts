<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="AccountScreenAppBarTitle">
        <source>Ostrel PRO</source>
        <translation>Ostrel PRO</translation>
    </message>
    <message id="AccountScreenChangePassword">
        <source>Change Password</source>
        <translation>Change Password</translation>
    </message>
    <message id="AccountScreenDetailsEmail">
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message id="AccountScreenDetailsExpirationDate">
        <source>Expiration date</source>
        <translation>Expiration date</translation>
    </message>
    <message id="AccountScreenDetailsExpirationDateFormat">
        <source>yyyy-MM-dd hh:mm</source>
        <translation>yyyy-MM-dd hh:mm</translation>
    </message>
    <message id="AccountScreenDetailsHeader">
        <source>YOUR ACCOUNT DETAILS</source>
        <translation>YOUR ACCOUNT DETAILS</translation>
    </message>
    <message id="AccountScreenDetailsReferralCode">
        <source>Referral code</source>
        <translation>Referral code</translation>
    </message>
    <message id="AccountScreenDetailsReferralCodeCustomize">
        <source>Customize</source>
        <translation>Customize</translation>
    </message>
    <message id="AccountScreenDetailsUsername">
        <source>Username</source>
        <translation>Username</translation>
    </message>
    <message id="AccountScreenPrivacyPolicy">
        <source>Privacy Policy</source>
        <translation>Privacy Policy</translation>
    </message>
    <message id="AccountScreenTermsOfService">
        <source>Terms of Service</source>
        <translation>Terms of Service</translation>
    </message>
    <message id="AdScreenDisabledCloseButtonText">
        <source>{0} SEC</source>
        <translation>{0} SEC</translation>
    </message>
    <message id="AdScreenEnabledCloseButtonText">
        <source>CLOSE</source>
        <translation>CLOSE</translation>
    </message>
    <message id="AffiliateAgentDetailsScreenAnonymousUser">
        <source>Anonymous user</source>
        <translation>Anonymous user</translation>
    </message>
    <message id="AffiliateAgentDetailsScreenAppBarTitle">
        <source>Agent Details</source>
        <translation>Agent Details</translation>
    </message>
    <message id="AffiliateAgentDetailsScreenListHeaderTitle">
        <source>Last joined agents:</source>
        <translation>Last joined agents:</translation>
    </message>
    <message id="AffiliateAgentDetailsScreenNoAffiliatesText">
        <source>You have no affiliates yet</source>
        <translation>You have no affiliates yet</translation>
    </message>
    <message id="AffiliateAgentDetailsScreenRegistrationDateLabelText">
        <source>Registration date</source>
        <translation>Registration date</translation>
    </message>
    <message id="AffiliateAgentDetailsScreenSourceLabelText">
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message id="AffiliateAgentDetailsScreenTotalCountTitle">
        <source>Total agents count: {0}</source>
        <translation>Total agents count: {0}</translation>
    </message>
    <message id="AffiliateBalanceScreenAppBarTitle">
        <source>Balance</source>
        <translation>Balance</translation>
    </message>
    <message id="AffiliateBalanceScreenBodyTitle">
        <source>Commission Balance</source>
        <translation>Commission Balance</translation>
    </message>
    <message id="AffiliateBalanceScreenPayoutButtonTitle">
        <source>Pay Out</source>
        <translation>Pay Out</translation>
    </message>
    <message id="AffiliateCommissionHistoryScreenAmountLabelText">
        <source>Amount</source>
        <translation>Amount</translation>
    </message>
    <message id="AffiliateCommissionHistoryScreenAnonymousUser">
        <source>Anonymous user</source>
        <translation>Anonymous user</translation>
    </message>
    <message id="AffiliateCommissionHistoryScreenAppBarTitle">
        <source>Commission History</source>
        <translation>Commission History</translation>
    </message>
    <message id="AffiliateCommissionHistoryScreenCommissionLevel1">
        <source>1st</source>
        <translation>1st</translation>
    </message>
    <message id="AffiliateCommissionHistoryScreenCommissionLevel2">
        <source>2nd</source>
        <translation>2nd</translation>
    </message>
    <message id="AffiliateCommissionHistoryScreenCommissionLevel3">
        <source>3rd</source>
        <translation>3rd</translation>
    </message>
    <message id="AffiliateCommissionHistoryScreenCommissionLevelN">
        <source>{0}th</source>
        <translation>{0}th</translation>
    </message>
    <message id="AffiliateCommissionHistoryScreenDateLabelText">
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message id="AffiliateCommissionHistoryScreenListHeaderTitle">
        <source>Last received commissions:</source>
        <translation>Last received commissions:</translation>
    </message>
    <message id="AffiliateCommissionHistoryScreenNoCommissionText">
        <source>You have no commissions yet</source>
        <translation>You have no commissions yet</translation>
    </message>
    <message id="AffiliateCommissionHistoryScreenPayoutStatusCancelled">
        <source>Cancelled</source>
        <translation>Cancelled</translation>
    </message>
    <message id="AffiliateCommissionHistoryScreenPayoutStatusCompleted">
        <source>Payed Out</source>
        <translation>Payed Out</translation>
    </message>
    <message id="AffiliateCommissionHistoryScreenPayoutStatusFailed">
        <source>Failed</source>
        <translation>Failed</translation>
    </message>
    <message id="AffiliateCommissionHistoryScreenPayoutStatusPending">
        <source>Pending</source>
        <translation>Pending</translation>
    </message>
    <message id="AffiliateCommissionHistoryScreenPayoutStatusProcessing">
        <source>Processing</source>
        <translation>Processing</translation>
    </message>
    <message id="AffiliateCommissionHistoryScreenPayoutStatusUnknown">
        <source>Unknown</source>
        <translation>Unknown</translation>
    </message>
    <message id="AffiliateCommissionHistoryScreenRatioLabelText">
        <source>Ratio</source>
        <translation>Ratio</translation>
    </message>
    <message id="AffiliateCommissionHistoryScreenSourceLabelText">
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message id="AffiliateCommissionHistoryScreenStatusLabelText">
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message id="AffiliateCommissionHistoryScreenTotalCountTitle">
        <source>Total commissions count: {0}</source>
        <translation>Total commissions count: {0}</translation>
    </message>
    <message id="AffiliateFreeScreenAppBarTitle">
        <source>Affiliate Free</source>
        <translation>Affiliate Free</translation>
    </message>
    <message id="AffiliateFreeScreenBodyHeaderText">
        <source>You have to upgrade to pro to be qualified for earning commission.</source>
        <translation>You have to upgrade to pro to be qualified for earning commission.</translation>
    </message>
    <message id="AffiliateFreeScreenBodyHeaderTitle">
        <source>Ostrel</source>
        <translation>Ostrel</translation>
    </message>
    <message id="AffiliateFreeScreenRulesLine1">
        <source>Rules:</source>
        <translation>Rules:</translation>
    </message>
    <message id="AffiliateFreeScreenRulesLine2">
        <source>Once the users you invited purchase or renew our service, you gain 20% of the amount. Minimum withdrawal amount is 20 USD.</source>
        <translation>Once the users you invited purchase or renew our service, you gain 20% of the amount. Minimum withdrawal amount is 20 USD.</translation>
    </message>
    <message id="AffiliateFreeScreenRulesLine3">
        <source>The users you invited invite others to purchase or renew our service, you gain 10% of the amount and 5% from the next level.</source>
        <translation>The users you invited invite others to purchase or renew our service, you gain 10% of the amount and 5% from the next level.</translation>
    </message>
    <message id="AffiliateFreeScreenRulesLine4">
        <source>Commission can be wire transferred to global bank account.</source>
        <translation>Commission can be wire transferred to global bank account.</translation>
    </message>
    <message id="AffiliateFreeScreenUpgradeButtonTitle">
        <source>UPGRADE TO PRO</source>
        <translation>UPGRADE TO PRO</translation>
    </message>
    <message id="AffiliatePayoutHistoryScreenAccountLabelText">
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message id="AffiliatePayoutHistoryScreenAmountLabelText">
        <source>Amount:</source>
        <translation>Amount:</translation>
    </message>
    <message id="AffiliatePayoutHistoryScreenAppBarTitle">
        <source>Pay Out History</source>
        <translation>Pay Out History</translation>
    </message>
    <message id="AffiliatePayoutHistoryScreenBankLabelText">
        <source>Bank</source>
        <translation>Bank</translation>
    </message>
    <message id="AffiliatePayoutHistoryScreenNoPayoutsText">
        <source>You have no payouts yet</source>
        <translation>You have no payouts yet</translation>
    </message>
    <message id="AffiliatePayoutHistoryScreenNumberLabelText">
        <source>No.{0}</source>
        <translation>No.{0}</translation>
    </message>
    <message id="AffiliatePayoutHistoryScreenPayeeLabelText">
        <source>Payee</source>
        <translation>Payee</translation>
    </message>
    <message id="AffiliatePayoutHistoryScreenStatusLabelText">
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message id="AffiliatePayoutHistoryScreenTimeLabelText">
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message id="AffiliatePayoutScreenAccountInputHintText">
        <source>Enter your account here</source>
        <translation>Enter your account here</translation>
    </message>
    <message id="AffiliatePayoutScreenAccountLabelText">
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message id="AffiliatePayoutScreenAmountLabelText">
        <source>Amount</source>
        <translation>Amount</translation>
    </message>
    <message id="AffiliatePayoutScreenAppBarTitle">
        <source>Pay Out</source>
        <translation>Pay Out</translation>
    </message>
    <message id="AffiliatePayoutScreenBankInputHintText">
        <source>Enter your bank name here</source>
        <translation>Enter your bank name here</translation>
    </message>
    <message id="AffiliatePayoutScreenBankLabelText">
        <source>Bank</source>
        <translation>Bank</translation>
    </message>
    <message id="AffiliatePayoutScreenConfirmButtonTitle">
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message id="AffiliatePayoutScreenErrorDialogText">
        <source>Failed to create a payout. Please, try again later.</source>
        <translation>Failed to create a payout. Please, try again later.</translation>
    </message>
    <message id="AffiliatePayoutScreenPayeeInputHintText">
        <source>Enter your name here</source>
        <translation>Enter your name here</translation>
    </message>
    <message id="AffiliatePayoutScreenPayeeLabelText">
        <source>Payee</source>
        <translation>Payee</translation>
    </message>
    <message id="AffiliatePayoutScreenSuccessDialogText">
        <source>Payout is successfully created.</source>
        <translation>Payout is successfully created.</translation>
    </message>
    <message id="AffiliateScreenAgentDetailsMenuItemText">
        <source>Agent Details</source>
        <translation>Agent Details</translation>
    </message>
    <message id="AffiliateScreenAppBarTitle">
        <source>Affiliate</source>
        <translation>Affiliate</translation>
    </message>
    <message id="AffiliateScreenBalanceMenuItemText">
        <source>Balance</source>
        <translation>Balance</translation>
    </message>
    <message id="AffiliateScreenCommissionHistoryMenuItemText">
        <source>Commission History</source>
        <translation>Commission History</translation>
    </message>
    <message id="AffiliateScreenPayoutHistoryMenuItemText">
        <source>Payout History</source>
        <translation>Payout History</translation>
    </message>
    <message id="AnnouncementsScreenAppBarTitle">
        <source>Announcements</source>
        <translation>Announcements</translation>
    </message>
    <message id="BindReferralCodeScreenAppBarTitle">
        <source>Referral Code</source>
        <translation>Referral Code</translation>
    </message>
    <message id="BindReferralCodeScreenBindButtonTitle">
        <source>Bind</source>
        <translation>Bind</translation>
    </message>
    <message id="BindReferralCodeScreenBodyTitle">
        <source>BIND REFERRAL CODE</source>
        <translation>BIND REFERRAL CODE</translation>
    </message>
    <message id="BindReferralCodeScreenCantBindOwnCodeErrorDialogText">
        <source>You can&apos;t bind your own referral code.</source>
        <translation>You can&apos;t bind your own referral code.</translation>
    </message>
    <message id="BindReferralCodeScreenCodeAlreadyBindedErrorDialogText">
        <source>Referral code was already binded on this account.</source>
        <translation>Referral code was already binded on this account.</translation>
    </message>
    <message id="BindReferralCodeScreenCodeInputHintText">
        <source>Please enter the code</source>
        <translation>Please enter the code</translation>
    </message>
    <message id="BindReferralCodeScreenFailedToBindCodeErrorDialogText">
        <source>Failed to bind the code.

Please, try again later.</source>
        <translation>Failed to bind the code.

Please, try again later.</translation>
    </message>
    <message id="BindReferralCodeScreenInvalidCodeErrorDialogText">
        <source>Invalid referral code.

Please, check your input.</source>
        <translation>Invalid referral code.

Please, check your input.</translation>
    </message>
    <message id="BindReferralCodeScreenMaximumLengthErrorDialogText">
        <source>Maximum length is 25 characters</source>
        <translation>Maximum length is 25 characters</translation>
    </message>
    <message id="BindReferralCodeScreenMinimumLengthErrorDialogText">
        <source>Minimum length is 6 characters</source>
        <translation>Minimum length is 6 characters</translation>
    </message>
    <message id="ChangePasswordScreenAppBarTitle">
        <source></source>
        <translation></translation>
    </message>
    <message id="ChangePasswordScreenBodyTitle">
        <source>CHANGE PASSWORD</source>
        <translation>CHANGE PASSWORD</translation>
    </message>
    <message id="ChangePasswordScreenConfirmButtonText">
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message id="ChangePasswordScreenConfirmNewPasswordInputHintText">
        <source>Confirm New Password</source>
        <translation>Confirm New Password</translation>
    </message>
    <message id="ChangePasswordScreenFailedToChangePasswordDialogText">
        <source>Failed to change password</source>
        <translation>Failed to change password</translation>
    </message>
    <message id="ChangePasswordScreenHeaderTitle">
        <source>Ostrel</source>
        <translation>Ostrel</translation>
    </message>
    <message id="ChangePasswordScreenNewPasswordInputHintText">
        <source>New Password</source>
        <translation>New Password</translation>
    </message>
    <message id="ChangePasswordScreenSuccededToChangePasswordDialogText">
        <source>Your password has been successfully changed</source>
        <translation>Your password has been successfully changed</translation>
    </message>
    <message id="CommonErrorDialogHeaderTitle">
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message id="CommonErrorDialogOKButtonTitle">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="CommonErrorDialogUnexpectedErrorText">
        <source>Unexpected error</source>
        <translation>Unexpected error</translation>
    </message>
    <message id="CommonLoadFailedText">
        <source>Loading failed</source>
        <translation>Loading failed</translation>
    </message>
    <message id="CommonRefreshButtonTitle">
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message id="CommonTryAgainButtonTitle">
        <source>Try again</source>
        <translation>Try again</translation>
    </message>
    <message id="CustomizeCodeScreenAppBarTitle">
        <source>Customize Code</source>
        <translation>Customize Code</translation>
    </message>
    <message id="CustomizeCodeScreenBodyTitle">
        <source>CUSTOMIZE CODE</source>
        <translation>CUSTOMIZE CODE</translation>
    </message>
    <message id="CustomizeCodeScreenConfirmButtonTitle">
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message id="CustomizeCodeScreenFailedToCustomizeCodeErrorDialogText">
        <source>Failed to customize the code</source>
        <translation>Failed to customize the code</translation>
    </message>
    <message id="CustomizeCodeScreenMaximumLengthErrorDialogText">
        <source>Maximum length is 25 characters</source>
        <translation>Maximum length is 25 characters</translation>
    </message>
    <message id="CustomizeCodeScreenMinimumLengthErrorDialogText">
        <source>Minimum length is 7 characters</source>
        <translation>Minimum length is 7 characters</translation>
    </message>
    <message id="CustomizeCodeScreenNewCodeInputHintText">
        <source>Please enter the new code</source>
        <translation>Please enter the new code</translation>
    </message>
    <message id="CustomizeCodeScreenReferallCodeUnavailableErrorDialogText">
        <source>This referral code is not available</source>
        <translation>This referral code is not available</translation>
    </message>
    <message id="CustomizeCodeScreenReferralCodeAlreadyCustomizedErrorDialogText">
        <source>Referral code was already customized</source>
        <translation>Referral code was already customized</translation>
    </message>
    <message id="DNSCryptServiceFailedToInstallDialogText">
        <source>DNSCrypt proxy service failed to reinstall</source>
        <translation>DNSCrypt proxy service failed to reinstall</translation>
    </message>
    <message id="DNSCryptServiceNotInstalledDialogContinueButtonText">
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message id="DNSCryptServiceNotInstalledDialogInstallServiceButtonText">
        <source>Install service</source>
        <translation>Install service</translation>
    </message>
    <message id="DNSCryptServiceNotInstalledDialogText">
        <source>DNSCrypt proxy service is not installed. Do you want to install it?</source>
        <translation>DNSCrypt proxy service is not installed. Do you want to install it?</translation>
    </message>
    <message id="DNSCryptServiceSuccessfullyInstalledDialogText">
        <source>DNSCrypt proxy service has been successfully installed and now running</source>
        <translation>DNSCrypt proxy service has been successfully installed and now running</translation>
    </message>
    <message id="DNSScreenModeHeader">
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message id="DNSScreenOverVPNLabel">
        <source>Over VPN</source>
        <translation>Over VPN</translation>
    </message>
    <message id="DNSScreenPrimaryDNSHeader">
        <source>Primary DNS</source>
        <translation>Primary DNS</translation>
    </message>
    <message id="DNSScreenRestartConnectionIsNeededDialogText">
        <source>You need to restart the VPN connection for DNS settings to take effect</source>
        <translation>You need to restart the VPN connection for DNS settings to take effect</translation>
    </message>
    <message id="DNSScreenSecondaryDNSHeader">
        <source>Secondary DNS</source>
        <translation>Secondary DNS</translation>
    </message>
    <message id="DNSScreenTCPFallbackMode">
        <source>Mode 1</source>
        <translation>Mode 1</translation>
    </message>
    <message id="DNSScreenTCPFallbackModeDescription">
        <source>Slower, but more stable</source>
        <translation>Slower, but more stable</translation>
    </message>
    <message id="DNSScreenTCPOverrideMode">
        <source>Mode 2</source>
        <translation>Mode 2</translation>
    </message>
    <message id="DNSScreenTCPOverrideModeDescription">
        <source>Faster, but less stable</source>
        <translation>Faster, but less stable</translation>
    </message>
    <message id="DNSScreenTitle">
        <source>DNS Settings</source>
        <translation>DNS Settings</translation>
    </message>
    <message id="DesktopNotificationConnectedTemplate">
        <source>Connected to {0}</source>
        <translation>Connected to {0}</translation>
    </message>
    <message id="DesktopNotificationConnectionLostText">
        <source>Connection lost</source>
        <translation>Connection lost</translation>
    </message>
    <message id="DesktopServiceEngineMissingDialogText">
        <source>Ostrel background service cannot run: its proxy engine v2ray is not installed. Install the package v2ray, then connect again.</source>
        <translation>Ostrel background service cannot run: its proxy engine v2ray is not installed. Install the package v2ray, then connect again.</translation>
    </message>
    <message id="DesktopServiceStartFailedDialogText">
        <source>Failed to start Ostrel background service</source>
        <translation>Failed to start Ostrel background service</translation>
    </message>
    <message id="DesktopServiceStartedDialogText">
        <source>Ostrel background service was not running and has been started</source>
        <translation>Ostrel background service was not running and has been started</translation>
    </message>
    <message id="DesktopTrafficTemplate">
        <source>Down {0}/s ({1}), up {2}/s ({3})</source>
        <translation>Down {0}/s ({1}), up {2}/s ({3})</translation>
    </message>
    <message id="DesktopTrayConnectItem">
        <source>Connect</source>
        <translation>Connect</translation>
    </message>
    <message id="DesktopTrayCopyProxyAddressItem">
        <source>Copy proxy address</source>
        <translation>Copy proxy address</translation>
    </message>
    <message id="DesktopTrayCopyProxyShellLineItem">
        <source>Copy proxy shell command</source>
        <translation>Copy proxy shell command</translation>
    </message>
    <message id="DesktopTrayDisconnectItem">
        <source>Disconnect</source>
        <translation>Disconnect</translation>
    </message>
    <message id="DesktopTrayHiddenNoticeText">
        <source>Ostrel keeps running in the tray. Choose Quit in its menu to end it.</source>
        <translation>Ostrel keeps running in the tray. Choose Quit in its menu to end it.</translation>
    </message>
    <message id="DesktopTrayNoRegionText">
        <source>No region selected</source>
        <translation>No region selected</translation>
    </message>
    <message id="DesktopTrayNotSignedInText">
        <source>Not signed in</source>
        <translation>Not signed in</translation>
    </message>
    <message id="DesktopTrayQuitItem">
        <source>Quit</source>
        <translation>Quit</translation>
    </message>
    <message id="DesktopTrayRegionTemplate">
        <source>Region: {0}</source>
        <translation>Region: {0}</translation>
    </message>
    <message id="DesktopTrayShowWindowItem">
        <source>Show window</source>
        <translation>Show window</translation>
    </message>
    <message id="DesktopTrayStateConnected">
        <source>Connected</source>
        <translation>Connected</translation>
    </message>
    <message id="DesktopTrayStateConnecting">
        <source>Connecting…</source>
        <translation>Connecting…</translation>
    </message>
    <message id="DesktopTrayStateDisconnected">
        <source>Disconnected</source>
        <translation>Disconnected</translation>
    </message>
    <message id="DesktopTrayStateDisconnecting">
        <source>Disconnecting…</source>
        <translation>Disconnecting…</translation>
    </message>
    <message id="DesktopTrayStateReconnecting">
        <source>Reconnecting…</source>
        <translation>Reconnecting…</translation>
    </message>
    <message id="DesktopTrayTimeTemplate">
        <source>Time: {0}</source>
        <translation>Time: {0}</translation>
    </message>
    <message id="DisallowAppListScreenConfirmButtonText">
        <source>Done</source>
        <translation>Done</translation>
    </message>
    <message id="DisallowAppListScreenTitle">
        <source>Select disallowed apps</source>
        <translation>Select disallowed apps</translation>
    </message>
    <message id="ForgotPasswordScreenAccountNotFoundDialogText">
        <source>Account not found</source>
        <translation>Account not found</translation>
    </message>
    <message id="ForgotPasswordScreenAppBarTitle">
        <source></source>
        <translation></translation>
    </message>
    <message id="ForgotPasswordScreenBodyFooterText">
        <source>Don&apos;t forget to check your spam or trash box.</source>
        <translation>Don&apos;t forget to check your spam or trash box.</translation>
    </message>
    <message id="ForgotPasswordScreenBodyTitle">
        <source>RESET PASSWORD</source>
        <translation>RESET PASSWORD</translation>
    </message>
    <message id="ForgotPasswordScreenConfirmButtonText">
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message id="ForgotPasswordScreenConfirmNewPasswordInputHintText">
        <source>Confirm New Password</source>
        <translation>Confirm New Password</translation>
    </message>
    <message id="ForgotPasswordScreenEmailInputHintText">
        <source>Enter your E-mail</source>
        <translation>Enter your E-mail</translation>
    </message>
    <message id="ForgotPasswordScreenFailedToChangePasswordDialogText">
        <source>Failed to change password</source>
        <translation>Failed to change password</translation>
    </message>
    <message id="ForgotPasswordScreenFailedToSendVerificationCodeDialogText">
        <source>Failed to send verification code</source>
        <translation>Failed to send verification code</translation>
    </message>
    <message id="ForgotPasswordScreenHeaderTitle">
        <source>Ostrel</source>
        <translation>Ostrel</translation>
    </message>
    <message id="ForgotPasswordScreenNewPasswordInputHintText">
        <source>New Password</source>
        <translation>New Password</translation>
    </message>
    <message id="ForgotPasswordScreenPasswordChangedDialogText">
        <source>Your password was changed. Please, sign in with the new password.</source>
        <translation>Your password was changed. Please, sign in with the new password.</translation>
    </message>
    <message id="ForgotPasswordScreenSendButtonAccessibleName">
        <source>Send code</source>
        <translation>Send code</translation>
    </message>
    <message id="ForgotPasswordScreenSendButtonTitle">
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message id="ForgotPasswordScreenSendButtonWithTimerAccessibleName">
        <source>Send code, {0} seconds left</source>
        <translation>Send code, {0} seconds left</translation>
    </message>
    <message id="ForgotPasswordScreenSendButtonWithTimerTitle">
        <source>{0} s</source>
        <translation>{0} s</translation>
    </message>
    <message id="ForgotPasswordScreenVerificationCodeInputHintText">
        <source>Verification code</source>
        <translation>Verification code</translation>
    </message>
    <message id="ForgotPasswordScreenVerificationCodeSentDialogText">
        <source>Check your email for the verification code</source>
        <translation>Check your email for the verification code</translation>
    </message>
    <message id="InstallServiceFailedToInstallDialogText">
        <source>Failed to install Ostrel background service</source>
        <translation>Failed to install Ostrel background service</translation>
    </message>
    <message id="InstallServiceNotInstalledDialogContinueButtonText">
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message id="InstallServiceNotInstalledDialogInstallServiceButtonText">
        <source>Install service</source>
        <translation>Install service</translation>
    </message>
    <message id="InstallServiceNotInstalledDialogText">
        <source>Ostrel background service is not installed. Do you want to install it?</source>
        <translation>Ostrel background service is not installed. Do you want to install it?</translation>
    </message>
    <message id="InstallServicePermissionsDialogHeaderTitle">
        <source>Ostrel is installing the background service</source>
        <translation>Ostrel is installing the background service</translation>
    </message>
    <message id="InstallServiceSuccessfullyInstalledDialogText">
        <source>Ostrel background service has been successfully installed and now running</source>
        <translation>Ostrel background service has been successfully installed and now running</translation>
    </message>
    <message id="LanguageScreenTitle">
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message id="LocaleCode">
        <source>en_US</source>
        <translation>en_US</translation>
    </message>
    <message id="LogScreenAppBarTitle">
        <source>Logs</source>
        <translation>Logs</translation>
    </message>
    <message id="LogScreenClientTabTitle">
        <source>App</source>
        <translation>App</translation>
    </message>
    <message id="LogScreenCopiedText">
        <source>Copied to the clipboard</source>
        <translation>Copied to the clipboard</translation>
    </message>
    <message id="LogScreenCopyButtonTitle">
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message id="LogScreenExportButtonTitle">
        <source>Export diagnostics</source>
        <translation>Export diagnostics</translation>
    </message>
    <message id="LogScreenExportDialogTitle">
        <source>Save diagnostics</source>
        <translation>Save diagnostics</translation>
    </message>
    <message id="LogScreenExportFailedTemplate">
        <source>The diagnostics could not be saved: {0}</source>
        <translation>The diagnostics could not be saved: {0}</translation>
    </message>
    <message id="LogScreenExportSavedTemplate">
        <source>The diagnostics were saved to {0}. Send this file to the support desk.</source>
        <translation>The diagnostics were saved to {0}. Send this file to the support desk.</translation>
    </message>
    <message id="LogScreenFilterHintText">
        <source>Filter lines</source>
        <translation>Filter lines</translation>
    </message>
    <message id="LogScreenLinesAccessibleName">
        <source>Log lines</source>
        <translation>Log lines</translation>
    </message>
    <message id="LogScreenNoLinesText">
        <source>No log lines yet.</source>
        <translation>No log lines yet.</translation>
    </message>
    <message id="LogScreenNoMatchText">
        <source>No line matches the filter.</source>
        <translation>No line matches the filter.</translation>
    </message>
    <message id="LogScreenServiceTabTitle">
        <source>Background service</source>
        <translation>Background service</translation>
    </message>
    <message id="LoginScreenAppBarTitle">
        <source></source>
        <translation></translation>
    </message>
    <message id="LoginScreenBodyTitle">
        <source>SIGN IN</source>
        <translation>SIGN IN</translation>
    </message>
    <message id="LoginScreenFailedToLoginDialogText">
        <source>Failed to login. Please, check your password.</source>
        <translation>Failed to login. Please, check your password.</translation>
    </message>
    <message id="LoginScreenForgotPasswordButtonText">
        <source>Forgot password?</source>
        <translation>Forgot password?</translation>
    </message>
    <message id="LoginScreenPasswordInputHintText">
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message id="LoginScreenSignInButtonNormalTitle">
        <source>Sign In</source>
        <translation>Sign In</translation>
    </message>
    <message id="LoginScreenSignInButtonSigningTitle">
        <source>Signing in ...</source>
        <translation>Signing in ...</translation>
    </message>
    <message id="LoginScreenUsernameInputHintText">
        <source>Username/E-mail</source>
        <translation>Username/E-mail</translation>
    </message>
    <message id="MainScreenAccountHasExpiredText">
        <source>Your PRO account has expired!</source>
        <translation>Your PRO account has expired!</translation>
    </message>
    <message id="MainScreenConnectButtonTitleConnect">
        <source>CONNECT VPN</source>
        <translation>CONNECT VPN</translation>
    </message>
    <message id="MainScreenConnectButtonTitleDisconnect">
        <source>DISCONNECT VPN</source>
        <translation>DISCONNECT VPN</translation>
    </message>
    <message id="MainScreenCopyProxyAddressButtonTitle">
        <source>Copy proxy address</source>
        <translation>Copy proxy address</translation>
    </message>
    <message id="MainScreenCopyProxyShellLineButtonTitle">
        <source>Copy shell command</source>
        <translation>Copy shell command</translation>
    </message>
    <message id="MainScreenCustomerSupportButtonTitle">
        <source>Customer Support</source>
        <translation>Customer Support</translation>
    </message>
    <message id="MainScreenFreeTrialHasExpiredText">
        <source>Your free trial has expired!</source>
        <translation>Your free trial has expired!</translation>
    </message>
    <message id="MainScreenPurchaseButtonTitle">
        <source>PURCHASE</source>
        <translation>PURCHASE</translation>
    </message>
    <message id="MainScreenReconnectingText">
        <source>Connection lost. Reconnecting…</source>
        <translation>Connection lost. Reconnecting…</translation>
    </message>
    <message id="MainScreenSelectNodeButtonEmptyText">
        <source>Please, select a region</source>
        <translation>Please, select a region</translation>
    </message>
    <message id="MainScreenSelectNodeButtonTitle">
        <source>Region</source>
        <translation>Region</translation>
    </message>
    <message id="MainScreenSmallUpgradeButtonTitle">
        <source>UPGRADE</source>
        <translation>UPGRADE</translation>
    </message>
    <message id="MainScreenSpeedTemplate">
        <source>{0}/s</source>
        <translation>{0}/s</translation>
    </message>
    <message id="MainScreenStatsDownload">
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message id="MainScreenStatsTime">
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message id="MainScreenStatsUpload">
        <source>Upload</source>
        <translation>Upload</translation>
    </message>
    <message id="NodeListScreenAddFavouriteText">
        <source>Add to favourites</source>
        <translation>Add to favourites</translation>
    </message>
    <message id="NodeListScreenAllRegionsTitle">
        <source>All regions</source>
        <translation>All regions</translation>
    </message>
    <message id="NodeListScreenAppBarTitle">
        <source>Servers</source>
        <translation>Servers</translation>
    </message>
    <message id="NodeListScreenFastestRegionTitle">
        <source>Fastest region</source>
        <translation>Fastest region</translation>
    </message>
    <message id="NodeListScreenFavouritesTitle">
        <source>Favourites</source>
        <translation>Favourites</translation>
    </message>
    <message id="NodeListScreenLatencyText">
        <source>{0} ms</source>
        <translation>{0} ms</translation>
    </message>
    <message id="NodeListScreenMeasuringText">
        <source>Measuring…</source>
        <translation>Measuring…</translation>
    </message>
    <message id="NodeListScreenNoRegionAnswersText">
        <source>No region answers</source>
        <translation>No region answers</translation>
    </message>
    <message id="NodeListScreenNothingFoundText">
        <source>No region matches your search</source>
        <translation>No region matches your search</translation>
    </message>
    <message id="NodeListScreenRemoveFavouriteText">
        <source>Remove from favourites</source>
        <translation>Remove from favourites</translation>
    </message>
    <message id="NodeListScreenSearchInputHintText">
        <source>Search regions</source>
        <translation>Search regions</translation>
    </message>
    <message id="NodeListScreenSortByLatencyTitle">
        <source>Sort by latency</source>
        <translation>Sort by latency</translation>
    </message>
    <message id="ProxyAddressCopiedText">
        <source>Proxy address copied</source>
        <translation>Proxy address copied</translation>
    </message>
    <message id="ProxyShellLineCopiedText">
        <source>Shell command copied</source>
        <translation>Shell command copied</translation>
    </message>
    <message id="PurchaseScreenAppBarTitle">
        <source>Purchase</source>
        <translation>Purchase</translation>
    </message>
    <message id="PurchaseScreenBodyHeaderTitle">
        <source>All packages come with unlimited data</source>
        <translation>All packages come with unlimited data</translation>
    </message>
    <message id="PurchaseScreenFailedToPurchaseErrorDialogText">
        <source>Failed to purchase the plan. Please, try again later.</source>
        <translation>Failed to purchase the plan. Please, try again later.</translation>
    </message>
    <message id="PurchaseScreenLoadingPaymentsPlansText">
        <source>Loading payment plans ...</source>
        <translation>Loading payment plans ...</translation>
    </message>
    <message id="PurchaseScreenPayNodeButtonTitleTemplate">
        <source>Pay now ${0}</source>
        <translation>Pay now ${0}</translation>
    </message>
    <message id="PurchaseScreenPaymentMethodsHeaderText">
        <source>Payment Method</source>
        <translation>Payment Method</translation>
    </message>
    <message id="PurchaseScreenPriceAmountPerDayTemplate">
        <source>${0} per day</source>
        <translation>${0} per day</translation>
    </message>
    <message id="PurchaseScreenPriceAmountTotalTemplate">
        <source>${0}</source>
        <translation>${0}</translation>
    </message>
    <message id="PurchaseScreenProcessingPaymentText">
        <source>Processing payment ...</source>
        <translation>Processing payment ...</translation>
    </message>
    <message id="PushNotificationDialogOKButtonTitle">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="PushNotificationDialogOpenInBrowserButtonTitle">
        <source>Open in browser</source>
        <translation>Open in browser</translation>
    </message>
    <message id="SettingsScreenAccountDetailsTitle">
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message id="SettingsScreenAffiliateTitle">
        <source>Affiliate</source>
        <translation>Affiliate</translation>
    </message>
    <message id="SettingsScreenAppBarTitle">
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message id="SettingsScreenBindReferralCodeTitle">
        <source>Bind referral code</source>
        <translation>Bind referral code</translation>
    </message>
    <message id="SettingsScreenConnectAtStartTitle">
        <source>Connect at start</source>
        <translation>Connect at start</translation>
    </message>
    <message id="SettingsScreenCustomerSupportTitle">
        <source>Customer Support</source>
        <translation>Customer Support</translation>
    </message>
    <message id="SettingsScreenDNSTitle">
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message id="SettingsScreenDisallowAppsCountTemplate">
        <source>{0} apps</source>
        <translation>{0} apps</translation>
    </message>
    <message id="SettingsScreenDisallowAppsNoneText">
        <source>None</source>
        <translation>None</translation>
    </message>
    <message id="SettingsScreenDisallowAppsTitle">
        <source>Disallow apps to use VPN</source>
        <translation>Disallow apps to use VPN</translation>
    </message>
    <message id="SettingsScreenGlobalRoutingLockedText">
        <source>Disconnect to change</source>
        <translation>Disconnect to change</translation>
    </message>
    <message id="SettingsScreenGlobalRoutingModeTitle">
        <source>Enable Global Routing</source>
        <translation>Enable Global Routing</translation>
    </message>
    <message id="SettingsScreenHeaderText">
        <source>Fastest Servers, Many Regions Available</source>
        <translation>Fastest Servers, Many Regions Available</translation>
    </message>
    <message id="SettingsScreenHeaderTitle">
        <source>Ostrel</source>
        <translation>Ostrel</translation>
    </message>
    <message id="SettingsScreenHeaderTitlePro">
        <source>Ostrel PRO</source>
        <translation>Ostrel PRO</translation>
    </message>
    <message id="SettingsScreenLanguageAutomatic">
        <source>Automatic</source>
        <translation>Automatic</translation>
    </message>
    <message id="SettingsScreenLanguageTitle">
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message id="SettingsScreenLaunchAtLoginTitle">
        <source>Launch at login</source>
        <translation>Launch at login</translation>
    </message>
    <message id="SettingsScreenLogOutTitle">
        <source>Log out</source>
        <translation>Log out</translation>
    </message>
    <message id="SettingsScreenLogsTitle">
        <source>Logs and diagnostics</source>
        <translation>Logs and diagnostics</translation>
    </message>
    <message id="SettingsScreenNotificationsTitle">
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
    <message id="SettingsScreenPolicyTitle">
        <source>Privacy Policy</source>
        <translation>Privacy Policy</translation>
    </message>
    <message id="SettingsScreenReconnectTitle">
        <source>Reconnect automatically</source>
        <translation>Reconnect automatically</translation>
    </message>
    <message id="SettingsScreenSOCKSPortsTitle">
        <source>Local SOCKS Ports Setting</source>
        <translation>Local SOCKS Ports Setting</translation>
    </message>
    <message id="SettingsScreenShareAppCopiedText">
        <source>Share text copied to the clipboard</source>
        <translation>Share text copied to the clipboard</translation>
    </message>
    <message id="SettingsScreenShareAppTitle">
        <source>Share App</source>
        <translation>Share App</translation>
    </message>
    <message id="SettingsScreenShowConnectionStatsTitle">
        <source>Show Connection Statistics</source>
        <translation>Show Connection Statistics</translation>
    </message>
    <message id="SettingsScreenSystemProxyNoDesktopText">
        <source>No GNOME or KDE desktop found</source>
        <translation>No GNOME or KDE desktop found</translation>
    </message>
    <message id="SettingsScreenSystemProxyTitle">
        <source>System proxy while connected</source>
        <translation>System proxy while connected</translation>
    </message>
    <message id="SettingsScreenTermsTitle">
        <source>Terms of Service</source>
        <translation>Terms of Service</translation>
    </message>
    <message id="SettingsScreenThemeTitle">
        <source>Appearance</source>
        <translation>Appearance</translation>
    </message>
    <message id="SettingsScreenVersionTemplate">
        <source>Version {0} build {1}</source>
        <translation>Version {0} build {1}</translation>
    </message>
    <message id="SignupScreenAppBarTitle">
        <source>Sign Up</source>
        <translation>Sign Up</translation>
    </message>
    <message id="SignupScreenConfirmPasswordInputHintText">
        <source>Confirm your password</source>
        <translation>Confirm your password</translation>
    </message>
    <message id="SignupScreenEmailAlreadyTakenErrorDialogText">
        <source>Email already taken</source>
        <translation>Email already taken</translation>
    </message>
    <message id="SignupScreenEmailIsInvalidText">
        <source>Entered email is invalid</source>
        <translation>Entered email is invalid</translation>
    </message>
    <message id="SignupScreenFailedToSignupErrorDialogText">
        <source>Failed to sign up</source>
        <translation>Failed to sign up</translation>
    </message>
    <message id="SignupScreenLoginButtonText">
        <source>Login, if you have an account</source>
        <translation>Login, if you have an account</translation>
    </message>
    <message id="SignupScreenMinimumPasswordLengthErrorDialogText">
        <source>Minimum password length is 6 characters</source>
        <translation>Minimum password length is 6 characters</translation>
    </message>
    <message id="SignupScreenPasswordInputHintText">
        <source>Password (Minimum 6 characters)</source>
        <translation>Password (Minimum 6 characters)</translation>
    </message>
    <message id="SignupScreenPasswordsDoNotMatchText">
        <source>Passwords do not match</source>
        <translation>Passwords do not match</translation>
    </message>
    <message id="SignupScreenSignupButtonNormalText">
        <source>Sign Up</source>
        <translation>Sign Up</translation>
    </message>
    <message id="SignupScreenSignupButtonSigningUpText">
        <source>Signing up ...</source>
        <translation>Signing up ...</translation>
    </message>
    <message id="SignupScreenUsernameAlreadyTakenErrorDialogText">
        <source>Username already taken</source>
        <translation>Username already taken</translation>
    </message>
    <message id="SignupScreenVerificationCodeIsInvalidErrorDialogText">
        <source>Verification code is invalid</source>
        <translation>Verification code is invalid</translation>
    </message>
    <message id="SocksPortScreenAppBarTitle">
        <source>SOCKS PORTS</source>
        <translation>SOCKS PORTS</translation>
    </message>
    <message id="SocksPortScreenChooseDifferentPortDialogErrorText">
        <source>SOCKS5 and SOCKS4 ports should be different</source>
        <translation>SOCKS5 and SOCKS4 ports should be different</translation>
    </message>
    <message id="SocksPortScreenConfirmButtonTitle">
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message id="SocksPortScreenFailedToChangePortsDialogErrorText">
        <source>Failed to change ports</source>
        <translation>Failed to change ports</translation>
    </message>
    <message id="SocksPortScreenInvalidSOCKS4PortDialogErrorText">
        <source>Invalid SOCKS4 port. Please, choose a port in range 1080-65535.</source>
        <translation>Invalid SOCKS4 port. Please, choose a port in range 1080-65535.</translation>
    </message>
    <message id="SocksPortScreenInvalidSOCKS5PortDialogErrorText">
        <source>Invalid SOCKS5 port. Please, choose a port in range 1080-65535.</source>
        <translation>Invalid SOCKS5 port. Please, choose a port in range 1080-65535.</translation>
    </message>
    <message id="SocksPortScreenPort4InputHintText">
        <source>Enter port (1080-65535)</source>
        <translation>Enter port (1080-65535)</translation>
    </message>
    <message id="SocksPortScreenPort5InputHintText">
        <source>Enter port (1080-65535)</source>
        <translation>Enter port (1080-65535)</translation>
    </message>
    <message id="SocksPortScreenPortIsNotAvailableWarningText">
        <source>Warning: port is not available!</source>
        <translation>Warning: port is not available!</translation>
    </message>
    <message id="SocksPortScreenRestartConnectionIsNeededDialogText">
        <source>You need to restart the VPN connection for settings to take effect</source>
        <translation>You need to restart the VPN connection for settings to take effect</translation>
    </message>
    <message id="SocksPortScreenSOCKS4Title">
        <source>SOCKS4 Port</source>
        <translation>SOCKS4 Port</translation>
    </message>
    <message id="SocksPortScreenSOCKS5Title">
        <source>SOCKS5 Port</source>
        <translation>SOCKS5 Port</translation>
    </message>
    <message id="SocksPortScreenServiceNotAnsweringDialogErrorText">
        <source>The Ostrel background service is not answering. Please, try again later.</source>
        <translation>The Ostrel background service is not answering. Please, try again later.</translation>
    </message>
    <message id="SocksPortScreenUnavailablePortForSOCKS4DialogErrorText">
        <source>Port {0} is not available for SOCKS4. Please, choose another port in range 1080-65535.</source>
        <translation>Port {0} is not available for SOCKS4. Please, choose another port in range 1080-65535.</translation>
    </message>
    <message id="SocksPortScreenUnavailablePortForSOCKS5DialogErrorText">
        <source>Port {0} is not available for SOCKS5. Please, choose another port in range 1080-65535.</source>
        <translation>Port {0} is not available for SOCKS5. Please, choose another port in range 1080-65535.</translation>
    </message>
    <message id="SplashScreenCreateNewAccountButtonTitle">
        <source>Create new account</source>
        <translation>Create new account</translation>
    </message>
    <message id="SplashScreenFailedToLoginToAccountText">
        <source>Failed to log in to your account</source>
        <translation>Failed to log in to your account</translation>
    </message>
    <message id="SplashScreenShowLogsButtonTitle">
        <source>Show logs</source>
        <translation>Show logs</translation>
    </message>
    <message id="SplashScreenStatusTextLoading">
        <source>Loading ...</source>
        <translation>Loading ...</translation>
    </message>
    <message id="SplashScreenStatusTextLogging">
        <source>Logging ...</source>
        <translation>Logging ...</translation>
    </message>
    <message id="SplashScreenTryAgainButtonTitle">
        <source>Try again</source>
        <translation>Try again</translation>
    </message>
    <message id="ThemeScreenDark">
        <source>Dark</source>
        <translation>Dark</translation>
    </message>
    <message id="ThemeScreenFollowDesktop">
        <source>Follow the desktop</source>
        <translation>Follow the desktop</translation>
    </message>
    <message id="ThemeScreenLight">
        <source>Light</source>
        <translation>Light</translation>
    </message>
    <message id="ThemeScreenTitle">
        <source>Appearance</source>
        <translation>Appearance</translation>
    </message>
    <message id="UpdateDialogIgnoreThisUpdateButtonText">
        <source>Ignore this update</source>
        <translation>Ignore this update</translation>
    </message>
    <message id="UpdateDialogOpenDownloadPageButtonText">
        <source>Open download url</source>
        <translation>Open download url</translation>
    </message>
    <message id="UpdateDialogRemindMeLaterButtonText">
        <source>Remind me later</source>
        <translation>Remind me later</translation>
    </message>
</context>
</TS>
