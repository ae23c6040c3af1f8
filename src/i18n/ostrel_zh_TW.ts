<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="AccountScreenChangePassword">
        <source>Change Password</source>
        <translation>變更密碼</translation>
    </message>
    <message id="AccountScreenDetailsEmail">
        <source>Email</source>
        <translation>電子郵件</translation>
    </message>
    <message id="AccountScreenDetailsExpirationDate">
        <source>Expiration date</source>
        <translation>到期時間</translation>
    </message>
    <message id="AccountScreenDetailsHeader">
        <source>YOUR ACCOUNT DETAILS</source>
        <translation>帳戶詳情</translation>
    </message>
    <message id="AccountScreenDetailsReferralCode">
        <source>Referral code</source>
        <translation>推薦碼</translation>
    </message>
    <message id="AccountScreenDetailsReferralCodeCustomize">
        <source>Customize</source>
        <translation>自訂</translation>
    </message>
    <message id="AccountScreenDetailsUsername">
        <source>Username</source>
        <translation>使用者名稱</translation>
    </message>
    <message id="AccountScreenPrivacyPolicy">
        <source>Privacy Policy</source>
        <translation>隱私權政策</translation>
    </message>
    <message id="AccountScreenTermsOfService">
        <source>Terms of Service</source>
        <translation>服務條款</translation>
    </message>
    <message id="AdScreenEnabledCloseButtonText">
        <source>CLOSE</source>
        <translation>關閉</translation>
    </message>
    <message id="AffiliateAgentDetailsScreenAnonymousUser">
        <source>Anonymous user</source>
        <translation>匿名使用者</translation>
    </message>
    <message id="AffiliateAgentDetailsScreenAppBarTitle">
        <source>Agent Details</source>
        <translation>代理詳情</translation>
    </message>
    <message id="AffiliateAgentDetailsScreenListHeaderTitle">
        <source>Last joined agents:</source>
        <translation>最近加入的代理：</translation>
    </message>
    <message id="AffiliateAgentDetailsScreenNoAffiliatesText">
        <source>You have no affiliates yet</source>
        <translation>您還沒有下級代理</translation>
    </message>
    <message id="AffiliateAgentDetailsScreenRegistrationDateLabelText">
        <source>Registration date</source>
        <translation>註冊日期</translation>
    </message>
    <message id="AffiliateAgentDetailsScreenSourceLabelText">
        <source>Source</source>
        <translation>來源</translation>
    </message>
    <message id="AffiliateAgentDetailsScreenTotalCountTitle">
        <source>Total agents count: {0}</source>
        <translation>代理總數：{0}</translation>
    </message>
    <message id="AffiliateBalanceScreenAppBarTitle">
        <source>Balance</source>
        <translation>餘額</translation>
    </message>
    <message id="AffiliateBalanceScreenBodyTitle">
        <source>Commission Balance</source>
        <translation>佣金餘額</translation>
    </message>
    <message id="AffiliateBalanceScreenPayoutButtonTitle">
        <source>Pay Out</source>
        <translation>提現</translation>
    </message>
    <message id="AffiliateCommissionHistoryScreenAmountLabelText">
        <source>Amount</source>
        <translation>金額</translation>
    </message>
    <message id="AffiliateCommissionHistoryScreenAnonymousUser">
        <source>Anonymous user</source>
        <translation>匿名使用者</translation>
    </message>
    <message id="AffiliateCommissionHistoryScreenAppBarTitle">
        <source>Commission History</source>
        <translation>佣金紀錄</translation>
    </message>
    <message id="AffiliateCommissionHistoryScreenCommissionLevel1">
        <source>1st</source>
        <translation>1級</translation>
    </message>
    <message id="AffiliateCommissionHistoryScreenCommissionLevel2">
        <source>2nd</source>
        <translation>2級</translation>
    </message>
    <message id="AffiliateCommissionHistoryScreenCommissionLevel3">
        <source>3rd</source>
        <translation>3級</translation>
    </message>
    <message id="AffiliateCommissionHistoryScreenCommissionLevelN">
        <source>{0}th</source>
        <translation>{0}級</translation>
    </message>
    <message id="AffiliateCommissionHistoryScreenDateLabelText">
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message id="AffiliateCommissionHistoryScreenListHeaderTitle">
        <source>Last received commissions:</source>
        <translation>最近獲得的佣金：</translation>
    </message>
    <message id="AffiliateCommissionHistoryScreenNoCommissionText">
        <source>You have no commissions yet</source>
        <translation>您還沒有佣金</translation>
    </message>
    <message id="AffiliateCommissionHistoryScreenPayoutStatusCancelled">
        <source>Cancelled</source>
        <translation>已取消</translation>
    </message>
    <message id="AffiliateCommissionHistoryScreenPayoutStatusCompleted">
        <source>Payed Out</source>
        <translation>已提現</translation>
    </message>
    <message id="AffiliateCommissionHistoryScreenPayoutStatusFailed">
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message id="AffiliateCommissionHistoryScreenPayoutStatusPending">
        <source>Pending</source>
        <translation>待處理</translation>
    </message>
    <message id="AffiliateCommissionHistoryScreenPayoutStatusProcessing">
        <source>Processing</source>
        <translation>處理中</translation>
    </message>
    <message id="AffiliateCommissionHistoryScreenPayoutStatusUnknown">
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message id="AffiliateCommissionHistoryScreenRatioLabelText">
        <source>Ratio</source>
        <translation>比例</translation>
    </message>
    <message id="AffiliateCommissionHistoryScreenSourceLabelText">
        <source>Source</source>
        <translation>來源</translation>
    </message>
    <message id="AffiliateCommissionHistoryScreenStatusLabelText">
        <source>Status:</source>
        <translation>狀態：</translation>
    </message>
    <message id="AffiliateCommissionHistoryScreenTotalCountTitle">
        <source>Total commissions count: {0}</source>
        <translation>佣金總數：{0}</translation>
    </message>
    <message id="AffiliateFreeScreenAppBarTitle">
        <source>Affiliate Free</source>
        <translation>推廣中心</translation>
    </message>
    <message id="AffiliateFreeScreenBodyHeaderText">
        <source>You have to upgrade to pro to be qualified for earning commission.</source>
        <translation>升級到 PRO 後才能獲得佣金。</translation>
    </message>
    <message id="AffiliateFreeScreenRulesLine1">
        <source>Rules:</source>
        <translation>規則：</translation>
    </message>
    <message id="AffiliateFreeScreenRulesLine2">
        <source>Once the users you invited purchase or renew our service, you gain 20% of the amount. Minimum withdrawal amount is 20 USD.</source>
        <translation>您邀請的使用者購買或續訂我們的服務後，您將獲得其金額的20%。最低提現金額為20美元。</translation>
    </message>
    <message id="AffiliateFreeScreenRulesLine3">
        <source>The users you invited invite others to purchase or renew our service, you gain 10% of the amount and 5% from the next level.</source>
        <translation>您邀請的使用者再邀請他人購買或續訂我們的服務，您將獲得其金額的10%，並從下一級獲得5%。</translation>
    </message>
    <message id="AffiliateFreeScreenRulesLine4">
        <source>Commission can be wire transferred to global bank account.</source>
        <translation>佣金可透過電匯轉入全球任何銀行帳戶。</translation>
    </message>
    <message id="AffiliateFreeScreenUpgradeButtonTitle">
        <source>UPGRADE TO PRO</source>
        <translation>升級到 PRO</translation>
    </message>
    <message id="AffiliatePayoutHistoryScreenAccountLabelText">
        <source>Account</source>
        <translation>收款帳號</translation>
    </message>
    <message id="AffiliatePayoutHistoryScreenAmountLabelText">
        <source>Amount:</source>
        <translation>金額：</translation>
    </message>
    <message id="AffiliatePayoutHistoryScreenAppBarTitle">
        <source>Pay Out History</source>
        <translation>提現紀錄</translation>
    </message>
    <message id="AffiliatePayoutHistoryScreenBankLabelText">
        <source>Bank</source>
        <translation>銀行</translation>
    </message>
    <message id="AffiliatePayoutHistoryScreenNoPayoutsText">
        <source>You have no payouts yet</source>
        <translation>您還沒有提現紀錄</translation>
    </message>
    <message id="AffiliatePayoutHistoryScreenNumberLabelText">
        <source>No.{0}</source>
        <translation>編號{0}</translation>
    </message>
    <message id="AffiliatePayoutHistoryScreenPayeeLabelText">
        <source>Payee</source>
        <translation>收款人</translation>
    </message>
    <message id="AffiliatePayoutHistoryScreenStatusLabelText">
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message id="AffiliatePayoutHistoryScreenTimeLabelText">
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message id="AffiliatePayoutScreenAccountInputHintText">
        <source>Enter your account here</source>
        <translation>請輸入收款帳號</translation>
    </message>
    <message id="AffiliatePayoutScreenAccountLabelText">
        <source>Account</source>
        <translation>收款帳號</translation>
    </message>
    <message id="AffiliatePayoutScreenAmountLabelText">
        <source>Amount</source>
        <translation>金額</translation>
    </message>
    <message id="AffiliatePayoutScreenAppBarTitle">
        <source>Pay Out</source>
        <translation>提現</translation>
    </message>
    <message id="AffiliatePayoutScreenBankInputHintText">
        <source>Enter your bank name here</source>
        <translation>請輸入銀行名稱</translation>
    </message>
    <message id="AffiliatePayoutScreenBankLabelText">
        <source>Bank</source>
        <translation>銀行</translation>
    </message>
    <message id="AffiliatePayoutScreenConfirmButtonTitle">
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message id="AffiliatePayoutScreenErrorDialogText">
        <source>Failed to create a payout. Please, try again later.</source>
        <translation>提現申請提交失敗，請稍後再試。</translation>
    </message>
    <message id="AffiliatePayoutScreenPayeeInputHintText">
        <source>Enter your name here</source>
        <translation>請輸入您的姓名</translation>
    </message>
    <message id="AffiliatePayoutScreenPayeeLabelText">
        <source>Payee</source>
        <translation>收款人</translation>
    </message>
    <message id="AffiliatePayoutScreenSuccessDialogText">
        <source>Payout is successfully created.</source>
        <translation>提現申請已成功提交。</translation>
    </message>
    <message id="AffiliateScreenAgentDetailsMenuItemText">
        <source>Agent Details</source>
        <translation>代理詳情</translation>
    </message>
    <message id="AffiliateScreenAppBarTitle">
        <source>Affiliate</source>
        <translation>推廣中心</translation>
    </message>
    <message id="AffiliateScreenBalanceMenuItemText">
        <source>Balance</source>
        <translation>餘額</translation>
    </message>
    <message id="AffiliateScreenCommissionHistoryMenuItemText">
        <source>Commission History</source>
        <translation>佣金紀錄</translation>
    </message>
    <message id="AffiliateScreenPayoutHistoryMenuItemText">
        <source>Payout History</source>
        <translation>提現紀錄</translation>
    </message>
    <message id="AnnouncementsScreenAppBarTitle">
        <source>Announcements</source>
        <translation>公告</translation>
    </message>
    <message id="BindReferralCodeScreenAppBarTitle">
        <source>Referral Code</source>
        <translation>推薦碼</translation>
    </message>
    <message id="BindReferralCodeScreenBindButtonTitle">
        <source>Bind</source>
        <translation>綁定</translation>
    </message>
    <message id="BindReferralCodeScreenBodyTitle">
        <source>BIND REFERRAL CODE</source>
        <translation>綁定推薦碼</translation>
    </message>
    <message id="BindReferralCodeScreenCantBindOwnCodeErrorDialogText">
        <source>You can&apos;t bind your own referral code.</source>
        <translation>不能綁定您自己的推薦碼。</translation>
    </message>
    <message id="BindReferralCodeScreenCodeAlreadyBindedErrorDialogText">
        <source>Referral code was already binded on this account.</source>
        <translation>此帳戶已綁定過推薦碼。</translation>
    </message>
    <message id="BindReferralCodeScreenCodeInputHintText">
        <source>Please enter the code</source>
        <translation>請輸入推薦碼</translation>
    </message>
    <message id="BindReferralCodeScreenFailedToBindCodeErrorDialogText">
        <source>Failed to bind the code.

Please, try again later.</source>
        <translation>推薦碼綁定失敗。

請稍後再試。</translation>
    </message>
    <message id="BindReferralCodeScreenInvalidCodeErrorDialogText">
        <source>Invalid referral code.

Please, check your input.</source>
        <translation>推薦碼無效。

請檢查您的輸入。</translation>
    </message>
    <message id="BindReferralCodeScreenMaximumLengthErrorDialogText">
        <source>Maximum length is 25 characters</source>
        <translation>最多25個字元</translation>
    </message>
    <message id="BindReferralCodeScreenMinimumLengthErrorDialogText">
        <source>Minimum length is 6 characters</source>
        <translation>至少6個字元</translation>
    </message>
    <message id="ChangePasswordScreenBodyTitle">
        <source>CHANGE PASSWORD</source>
        <translation>變更密碼</translation>
    </message>
    <message id="ChangePasswordScreenConfirmButtonText">
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message id="ChangePasswordScreenConfirmNewPasswordInputHintText">
        <source>Confirm New Password</source>
        <translation>確認新密碼</translation>
    </message>
    <message id="ChangePasswordScreenFailedToChangePasswordDialogText">
        <source>Failed to change password</source>
        <translation>變更密碼失敗</translation>
    </message>
    <message id="ChangePasswordScreenNewPasswordInputHintText">
        <source>New Password</source>
        <translation>新密碼</translation>
    </message>
    <message id="ChangePasswordScreenSuccededToChangePasswordDialogText">
        <source>Your password has been successfully changed</source>
        <translation>密碼變更成功</translation>
    </message>
    <message id="CommonErrorDialogHeaderTitle">
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message id="CommonErrorDialogOKButtonTitle">
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message id="CommonErrorDialogUnexpectedErrorText">
        <source>Unexpected error</source>
        <translation>發生未預期的錯誤</translation>
    </message>
    <message id="CommonLoadFailedText">
        <source>Loading failed</source>
        <translation>載入失敗</translation>
    </message>
    <message id="CommonRefreshButtonTitle">
        <source>Refresh</source>
        <translation>重新整理</translation>
    </message>
    <message id="CommonTryAgainButtonTitle">
        <source>Try again</source>
        <translation>重試</translation>
    </message>
    <message id="CustomizeCodeScreenAppBarTitle">
        <source>Customize Code</source>
        <translation>自訂推薦碼</translation>
    </message>
    <message id="CustomizeCodeScreenBodyTitle">
        <source>CUSTOMIZE CODE</source>
        <translation>自訂推薦碼</translation>
    </message>
    <message id="CustomizeCodeScreenConfirmButtonTitle">
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message id="CustomizeCodeScreenFailedToCustomizeCodeErrorDialogText">
        <source>Failed to customize the code</source>
        <translation>推薦碼修改失敗</translation>
    </message>
    <message id="CustomizeCodeScreenMaximumLengthErrorDialogText">
        <source>Maximum length is 25 characters</source>
        <translation>最多25個字元</translation>
    </message>
    <message id="CustomizeCodeScreenMinimumLengthErrorDialogText">
        <source>Minimum length is 7 characters</source>
        <translation>至少7個字元</translation>
    </message>
    <message id="CustomizeCodeScreenNewCodeInputHintText">
        <source>Please enter the new code</source>
        <translation>請輸入新的推薦碼</translation>
    </message>
    <message id="CustomizeCodeScreenReferallCodeUnavailableErrorDialogText">
        <source>This referral code is not available</source>
        <translation>該推薦碼無法使用</translation>
    </message>
    <message id="CustomizeCodeScreenReferralCodeAlreadyCustomizedErrorDialogText">
        <source>Referral code was already customized</source>
        <translation>推薦碼已修改過</translation>
    </message>
    <message id="DNSCryptServiceFailedToInstallDialogText">
        <source>DNSCrypt proxy service failed to reinstall</source>
        <translation>DNSCrypt 代理服務重新安裝失敗</translation>
    </message>
    <message id="DNSCryptServiceNotInstalledDialogContinueButtonText">
        <source>Continue</source>
        <translation>繼續</translation>
    </message>
    <message id="DNSCryptServiceNotInstalledDialogInstallServiceButtonText">
        <source>Install service</source>
        <translation>安裝服務</translation>
    </message>
    <message id="DNSCryptServiceNotInstalledDialogText">
        <source>DNSCrypt proxy service is not installed. Do you want to install it?</source>
        <translation>DNSCrypt 代理服務未安裝。是否立即安裝？</translation>
    </message>
    <message id="DNSCryptServiceSuccessfullyInstalledDialogText">
        <source>DNSCrypt proxy service has been successfully installed and now running</source>
        <translation>DNSCrypt 代理服務已成功安裝並正在執行</translation>
    </message>
    <message id="DNSScreenModeHeader">
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message id="DNSScreenOverVPNLabel">
        <source>Over VPN</source>
        <translation>透過 VPN</translation>
    </message>
    <message id="DNSScreenPrimaryDNSHeader">
        <source>Primary DNS</source>
        <translation>主要 DNS</translation>
    </message>
    <message id="DNSScreenRestartConnectionIsNeededDialogText">
        <source>You need to restart the VPN connection for DNS settings to take effect</source>
        <translation>需要重新連線 VPN 才能讓 DNS 設定生效</translation>
    </message>
    <message id="DNSScreenSecondaryDNSHeader">
        <source>Secondary DNS</source>
        <translation>次要 DNS</translation>
    </message>
    <message id="DNSScreenTCPFallbackMode">
        <source>Mode 1</source>
        <translation>模式 1</translation>
    </message>
    <message id="DNSScreenTCPFallbackModeDescription">
        <source>Slower, but more stable</source>
        <translation>速度較慢，但更穩定</translation>
    </message>
    <message id="DNSScreenTCPOverrideMode">
        <source>Mode 2</source>
        <translation>模式 2</translation>
    </message>
    <message id="DNSScreenTCPOverrideModeDescription">
        <source>Faster, but less stable</source>
        <translation>速度較快，但穩定性較差</translation>
    </message>
    <message id="DNSScreenTitle">
        <source>DNS Settings</source>
        <translation>DNS 設定</translation>
    </message>
    <message id="DesktopNotificationConnectedTemplate">
        <source>Connected to {0}</source>
        <translation>已連線到 {0}</translation>
    </message>
    <message id="DesktopNotificationConnectionLostText">
        <source>Connection lost</source>
        <translation>連線已中斷</translation>
    </message>
    <message id="DesktopServiceEngineMissingDialogText">
        <source>Ostrel background service cannot run: its proxy engine v2ray is not installed. Install the package v2ray, then connect again.</source>
        <translation>Ostrel 背景服務無法執行：未安裝代理引擎 v2ray。請安裝 v2ray 套件，然後重新連線。</translation>
    </message>
    <message id="DesktopServiceStartFailedDialogText">
        <source>Failed to start Ostrel background service</source>
        <translation>Ostrel 背景服務啟動失敗</translation>
    </message>
    <message id="DesktopServiceStartedDialogText">
        <source>Ostrel background service was not running and has been started</source>
        <translation>Ostrel 背景服務未在執行，現已啟動</translation>
    </message>
    <message id="DesktopTrafficTemplate">
        <source>Down {0}/s ({1}), up {2}/s ({3})</source>
        <translation>下載 {0}/s（{1}），上傳 {2}/s（{3}）</translation>
    </message>
    <message id="DesktopTrayConnectItem">
        <source>Connect</source>
        <translation>連線</translation>
    </message>
    <message id="DesktopTrayCopyProxyAddressItem">
        <source>Copy proxy address</source>
        <translation>複製代理位址</translation>
    </message>
    <message id="DesktopTrayCopyProxyShellLineItem">
        <source>Copy proxy shell command</source>
        <translation>複製代理 Shell 指令</translation>
    </message>
    <message id="DesktopTrayDisconnectItem">
        <source>Disconnect</source>
        <translation>中斷連線</translation>
    </message>
    <message id="DesktopTrayHiddenNoticeText">
        <source>Ostrel keeps running in the tray. Choose Quit in its menu to end it.</source>
        <translation>Ostrel 仍在系統匣中執行。要結束，請在其選單中選擇「結束」。</translation>
    </message>
    <message id="DesktopTrayNoRegionText">
        <source>No region selected</source>
        <translation>未選擇地區</translation>
    </message>
    <message id="DesktopTrayNotSignedInText">
        <source>Not signed in</source>
        <translation>未登入</translation>
    </message>
    <message id="DesktopTrayQuitItem">
        <source>Quit</source>
        <translation>結束</translation>
    </message>
    <message id="DesktopTrayRegionTemplate">
        <source>Region: {0}</source>
        <translation>地區：{0}</translation>
    </message>
    <message id="DesktopTrayShowWindowItem">
        <source>Show window</source>
        <translation>顯示視窗</translation>
    </message>
    <message id="DesktopTrayStateConnected">
        <source>Connected</source>
        <translation>已連線</translation>
    </message>
    <message id="DesktopTrayStateConnecting">
        <source>Connecting…</source>
        <translation>正在連線…</translation>
    </message>
    <message id="DesktopTrayStateDisconnected">
        <source>Disconnected</source>
        <translation>未連線</translation>
    </message>
    <message id="DesktopTrayStateDisconnecting">
        <source>Disconnecting…</source>
        <translation>正在中斷…</translation>
    </message>
    <message id="DesktopTrayStateReconnecting">
        <source>Reconnecting…</source>
        <translation>正在重新連線…</translation>
    </message>
    <message id="DesktopTrayTimeTemplate">
        <source>Time: {0}</source>
        <translation>時長：{0}</translation>
    </message>
    <message id="DisallowAppListScreenConfirmButtonText">
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message id="DisallowAppListScreenTitle">
        <source>Select disallowed apps</source>
        <translation>選擇不使用 VPN 的應用程式</translation>
    </message>
    <message id="ForgotPasswordScreenAccountNotFoundDialogText">
        <source>Account not found</source>
        <translation>帳戶不存在</translation>
    </message>
    <message id="ForgotPasswordScreenBodyFooterText">
        <source>Don&apos;t forget to check your spam or trash box.</source>
        <translation>別忘了檢查垃圾郵件匣或已刪除郵件。</translation>
    </message>
    <message id="ForgotPasswordScreenBodyTitle">
        <source>RESET PASSWORD</source>
        <translation>重設密碼</translation>
    </message>
    <message id="ForgotPasswordScreenConfirmButtonText">
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message id="ForgotPasswordScreenConfirmNewPasswordInputHintText">
        <source>Confirm New Password</source>
        <translation>確認新密碼</translation>
    </message>
    <message id="ForgotPasswordScreenEmailInputHintText">
        <source>Enter your E-mail</source>
        <translation>請輸入電子郵件</translation>
    </message>
    <message id="ForgotPasswordScreenFailedToChangePasswordDialogText">
        <source>Failed to change password</source>
        <translation>變更密碼失敗</translation>
    </message>
    <message id="ForgotPasswordScreenFailedToSendVerificationCodeDialogText">
        <source>Failed to send verification code</source>
        <translation>驗證碼傳送失敗</translation>
    </message>
    <message id="ForgotPasswordScreenNewPasswordInputHintText">
        <source>New Password</source>
        <translation>新密碼</translation>
    </message>
    <message id="ForgotPasswordScreenPasswordChangedDialogText">
        <source>Your password was changed. Please, sign in with the new password.</source>
        <translation>密碼已變更。請使用新密碼登入。</translation>
    </message>
    <message id="ForgotPasswordScreenSendButtonAccessibleName">
        <source>Send code</source>
        <translation>發送驗證碼</translation>
    </message>
    <message id="ForgotPasswordScreenSendButtonTitle">
        <source>Send</source>
        <translation>傳送</translation>
    </message>
    <message id="ForgotPasswordScreenSendButtonWithTimerAccessibleName">
        <source>Send code, {0} seconds left</source>
        <translation>發送驗證碼，還剩 {0} 秒</translation>
    </message>
    <message id="ForgotPasswordScreenSendButtonWithTimerTitle">
        <source>{0} s</source>
        <translation>{0} 秒</translation>
    </message>
    <message id="ForgotPasswordScreenVerificationCodeInputHintText">
        <source>Verification code</source>
        <translation>驗證碼</translation>
    </message>
    <message id="ForgotPasswordScreenVerificationCodeSentDialogText">
        <source>Check your email for the verification code</source>
        <translation>驗證碼已寄出，請查收電子郵件</translation>
    </message>
    <message id="InstallServiceFailedToInstallDialogText">
        <source>Failed to install Ostrel background service</source>
        <translation>Ostrel 背景服務安裝失敗</translation>
    </message>
    <message id="InstallServiceNotInstalledDialogContinueButtonText">
        <source>Continue</source>
        <translation>繼續</translation>
    </message>
    <message id="InstallServiceNotInstalledDialogInstallServiceButtonText">
        <source>Install service</source>
        <translation>安裝服務</translation>
    </message>
    <message id="InstallServiceNotInstalledDialogText">
        <source>Ostrel background service is not installed. Do you want to install it?</source>
        <translation>Ostrel 背景服務未安裝。是否立即安裝？</translation>
    </message>
    <message id="InstallServicePermissionsDialogHeaderTitle">
        <source>Ostrel is installing the background service</source>
        <translation>Ostrel 正在安裝背景服務</translation>
    </message>
    <message id="InstallServiceSuccessfullyInstalledDialogText">
        <source>Ostrel background service has been successfully installed and now running</source>
        <translation>Ostrel 背景服務已成功安裝並正在執行</translation>
    </message>
    <message id="LanguageScreenTitle">
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message id="LocaleCode">
        <source>en_US</source>
        <translation>zh_TW</translation>
    </message>
    <message id="LogScreenAppBarTitle">
        <source>Logs</source>
        <translation>日誌</translation>
    </message>
    <message id="LogScreenClientTabTitle">
        <source>App</source>
        <translation>應用程式</translation>
    </message>
    <message id="LogScreenCopiedText">
        <source>Copied to the clipboard</source>
        <translation>已複製到剪貼簿</translation>
    </message>
    <message id="LogScreenCopyButtonTitle">
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message id="LogScreenExportButtonTitle">
        <source>Export diagnostics</source>
        <translation>匯出診斷資訊</translation>
    </message>
    <message id="LogScreenExportDialogTitle">
        <source>Save diagnostics</source>
        <translation>儲存診斷資訊</translation>
    </message>
    <message id="LogScreenExportFailedTemplate">
        <source>The diagnostics could not be saved: {0}</source>
        <translation>無法儲存診斷資訊：{0}</translation>
    </message>
    <message id="LogScreenExportSavedTemplate">
        <source>The diagnostics were saved to {0}. Send this file to the support desk.</source>
        <translation>診斷資訊已儲存至 {0}。請將此檔案傳送給客服。</translation>
    </message>
    <message id="LogScreenFilterHintText">
        <source>Filter lines</source>
        <translation>篩選日誌行</translation>
    </message>
    <message id="LogScreenLinesAccessibleName">
        <source>Log lines</source>
        <translation>日誌行</translation>
    </message>
    <message id="LogScreenNoLinesText">
        <source>No log lines yet.</source>
        <translation>尚無日誌。</translation>
    </message>
    <message id="LogScreenNoMatchText">
        <source>No line matches the filter.</source>
        <translation>沒有符合篩選條件的行。</translation>
    </message>
    <message id="LogScreenServiceTabTitle">
        <source>Background service</source>
        <translation>背景服務</translation>
    </message>
    <message id="LoginScreenBodyTitle">
        <source>SIGN IN</source>
        <translation>登入</translation>
    </message>
    <message id="LoginScreenFailedToLoginDialogText">
        <source>Failed to login. Please, check your password.</source>
        <translation>登入失敗，請檢查您的密碼。</translation>
    </message>
    <message id="LoginScreenForgotPasswordButtonText">
        <source>Forgot password?</source>
        <translation>忘記密碼？</translation>
    </message>
    <message id="LoginScreenPasswordInputHintText">
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message id="LoginScreenSignInButtonNormalTitle">
        <source>Sign In</source>
        <translation>登入</translation>
    </message>
    <message id="LoginScreenSignInButtonSigningTitle">
        <source>Signing in ...</source>
        <translation>正在登入 ...</translation>
    </message>
    <message id="LoginScreenUsernameInputHintText">
        <source>Username/E-mail</source>
        <translation>使用者名稱/電子郵件</translation>
    </message>
    <message id="MainScreenAccountHasExpiredText">
        <source>Your PRO account has expired!</source>
        <translation>您的 PRO 帳戶已過期！</translation>
    </message>
    <message id="MainScreenConnectButtonTitleConnect">
        <source>CONNECT VPN</source>
        <translation>連線 VPN</translation>
    </message>
    <message id="MainScreenConnectButtonTitleDisconnect">
        <source>DISCONNECT VPN</source>
        <translation>中斷 VPN 連線</translation>
    </message>
    <message id="MainScreenCopyProxyAddressButtonTitle">
        <source>Copy proxy address</source>
        <translation>複製代理位址</translation>
    </message>
    <message id="MainScreenCopyProxyShellLineButtonTitle">
        <source>Copy shell command</source>
        <translation>複製 Shell 指令</translation>
    </message>
    <message id="MainScreenCustomerSupportButtonTitle">
        <source>Customer Support</source>
        <translation>聯絡客服</translation>
    </message>
    <message id="MainScreenFreeTrialHasExpiredText">
        <source>Your free trial has expired!</source>
        <translation>您的免費試用已到期！</translation>
    </message>
    <message id="MainScreenPurchaseButtonTitle">
        <source>PURCHASE</source>
        <translation>購買</translation>
    </message>
    <message id="MainScreenReconnectingText">
        <source>Connection lost. Reconnecting…</source>
        <translation>連線已中斷，正在重新連線…</translation>
    </message>
    <message id="MainScreenSelectNodeButtonEmptyText">
        <source>Please, select a region</source>
        <translation>請選擇地區</translation>
    </message>
    <message id="MainScreenSelectNodeButtonTitle">
        <source>Region</source>
        <translation>地區</translation>
    </message>
    <message id="MainScreenSmallUpgradeButtonTitle">
        <source>UPGRADE</source>
        <translation>升級</translation>
    </message>
    <message id="MainScreenSpeedTemplate">
        <source>{0}/s</source>
        <translation>{0}/s</translation>
    </message>
    <message id="MainScreenStatsDownload">
        <source>Download</source>
        <translation>下載</translation>
    </message>
    <message id="MainScreenStatsTime">
        <source>Time</source>
        <translation>時長</translation>
    </message>
    <message id="MainScreenStatsUpload">
        <source>Upload</source>
        <translation>上傳</translation>
    </message>
    <message id="NodeListScreenAddFavouriteText">
        <source>Add to favourites</source>
        <translation>加入收藏</translation>
    </message>
    <message id="NodeListScreenAllRegionsTitle">
        <source>All regions</source>
        <translation>所有地區</translation>
    </message>
    <message id="NodeListScreenAppBarTitle">
        <source>Servers</source>
        <translation>伺服器</translation>
    </message>
    <message id="NodeListScreenFastestRegionTitle">
        <source>Fastest region</source>
        <translation>最快的地區</translation>
    </message>
    <message id="NodeListScreenFavouritesTitle">
        <source>Favourites</source>
        <translation>收藏</translation>
    </message>
    <message id="NodeListScreenLatencyText">
        <source>{0} ms</source>
        <translation>{0} 毫秒</translation>
    </message>
    <message id="NodeListScreenMeasuringText">
        <source>Measuring…</source>
        <translation>正在測量…</translation>
    </message>
    <message id="NodeListScreenNoRegionAnswersText">
        <source>No region answers</source>
        <translation>沒有地區回應</translation>
    </message>
    <message id="NodeListScreenNothingFoundText">
        <source>No region matches your search</source>
        <translation>沒有符合搜尋條件的地區</translation>
    </message>
    <message id="NodeListScreenRemoveFavouriteText">
        <source>Remove from favourites</source>
        <translation>從收藏中移除</translation>
    </message>
    <message id="NodeListScreenSearchInputHintText">
        <source>Search regions</source>
        <translation>搜尋地區</translation>
    </message>
    <message id="NodeListScreenSortByLatencyTitle">
        <source>Sort by latency</source>
        <translation>依延遲排序</translation>
    </message>
    <message id="ProxyAddressCopiedText">
        <source>Proxy address copied</source>
        <translation>已複製代理位址</translation>
    </message>
    <message id="ProxyShellLineCopiedText">
        <source>Shell command copied</source>
        <translation>已複製 Shell 指令</translation>
    </message>
    <message id="PurchaseScreenAppBarTitle">
        <source>Purchase</source>
        <translation>購買</translation>
    </message>
    <message id="PurchaseScreenBodyHeaderTitle">
        <source>All packages come with unlimited data</source>
        <translation>所有方案皆不限流量</translation>
    </message>
    <message id="PurchaseScreenFailedToPurchaseErrorDialogText">
        <source>Failed to purchase the plan. Please, try again later.</source>
        <translation>方案購買失敗，請稍後再試。</translation>
    </message>
    <message id="PurchaseScreenLoadingPaymentsPlansText">
        <source>Loading payment plans ...</source>
        <translation>正在載入方案 ...</translation>
    </message>
    <message id="PurchaseScreenPayNodeButtonTitleTemplate">
        <source>Pay now ${0}</source>
        <translation>立即付款 ${0}</translation>
    </message>
    <message id="PurchaseScreenPaymentMethodsHeaderText">
        <source>Payment Method</source>
        <translation>付款方式</translation>
    </message>
    <message id="PurchaseScreenPriceAmountPerDayTemplate">
        <source>${0} per day</source>
        <translation>每天 ${0}</translation>
    </message>
    <message id="PurchaseScreenProcessingPaymentText">
        <source>Processing payment ...</source>
        <translation>正在處理付款 ...</translation>
    </message>
    <message id="PushNotificationDialogOKButtonTitle">
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message id="PushNotificationDialogOpenInBrowserButtonTitle">
        <source>Open in browser</source>
        <translation>在瀏覽器中開啟</translation>
    </message>
    <message id="SettingsScreenAccountDetailsTitle">
        <source>Account</source>
        <translation>帳戶</translation>
    </message>
    <message id="SettingsScreenAffiliateTitle">
        <source>Affiliate</source>
        <translation>推廣中心</translation>
    </message>
    <message id="SettingsScreenAppBarTitle">
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message id="SettingsScreenBindReferralCodeTitle">
        <source>Bind referral code</source>
        <translation>綁定推薦碼</translation>
    </message>
    <message id="SettingsScreenConnectAtStartTitle">
        <source>Connect at start</source>
        <translation>啟動時連線</translation>
    </message>
    <message id="SettingsScreenCustomerSupportTitle">
        <source>Customer Support</source>
        <translation>聯絡客服</translation>
    </message>
    <message id="SettingsScreenDisallowAppsCountTemplate">
        <source>{0} apps</source>
        <translation>{0} 個應用</translation>
    </message>
    <message id="SettingsScreenDisallowAppsNoneText">
        <source>None</source>
        <translation>無</translation>
    </message>
    <message id="SettingsScreenDisallowAppsTitle">
        <source>Disallow apps to use VPN</source>
        <translation>禁止應用程式使用 VPN</translation>
    </message>
    <message id="SettingsScreenGlobalRoutingLockedText">
        <source>Disconnect to change</source>
        <translation>中斷連線後可變更</translation>
    </message>
    <message id="SettingsScreenGlobalRoutingModeTitle">
        <source>Enable Global Routing</source>
        <translation>啟用全域路由</translation>
    </message>
    <message id="SettingsScreenHeaderText">
        <source>Fastest Servers, Many Regions Available</source>
        <translation>極速伺服器，覆蓋眾多地區</translation>
    </message>
    <message id="SettingsScreenLanguageAutomatic">
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message id="SettingsScreenLanguageTitle">
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message id="SettingsScreenLaunchAtLoginTitle">
        <source>Launch at login</source>
        <translation>登入時啟動</translation>
    </message>
    <message id="SettingsScreenLogOutTitle">
        <source>Log out</source>
        <translation>登出</translation>
    </message>
    <message id="SettingsScreenLogsTitle">
        <source>Logs and diagnostics</source>
        <translation>日誌與診斷</translation>
    </message>
    <message id="SettingsScreenNotificationsTitle">
        <source>Notifications</source>
        <translation>通知</translation>
    </message>
    <message id="SettingsScreenPolicyTitle">
        <source>Privacy Policy</source>
        <translation>隱私權政策</translation>
    </message>
    <message id="SettingsScreenReconnectTitle">
        <source>Reconnect automatically</source>
        <translation>斷線時重新連線</translation>
    </message>
    <message id="SettingsScreenSOCKSPortsTitle">
        <source>Local SOCKS Ports Setting</source>
        <translation>本機 SOCKS 連接埠設定</translation>
    </message>
    <message id="SettingsScreenShareAppCopiedText">
        <source>Share text copied to the clipboard</source>
        <translation>分享內容已複製到剪貼簿</translation>
    </message>
    <message id="SettingsScreenShareAppTitle">
        <source>Share App</source>
        <translation>分享應用程式</translation>
    </message>
    <message id="SettingsScreenShowConnectionStatsTitle">
        <source>Show Connection Statistics</source>
        <translation>顯示連線統計</translation>
    </message>
    <message id="SettingsScreenSystemProxyNoDesktopText">
        <source>No GNOME or KDE desktop found</source>
        <translation>找不到 GNOME 或 KDE 桌面</translation>
    </message>
    <message id="SettingsScreenSystemProxyTitle">
        <source>System proxy while connected</source>
        <translation>連線時設定系統代理</translation>
    </message>
    <message id="SettingsScreenTermsTitle">
        <source>Terms of Service</source>
        <translation>服務條款</translation>
    </message>
    <message id="SettingsScreenThemeTitle">
        <source>Appearance</source>
        <translation>外觀</translation>
    </message>
    <message id="SignupScreenAppBarTitle">
        <source>Sign Up</source>
        <translation>註冊</translation>
    </message>
    <message id="SignupScreenConfirmPasswordInputHintText">
        <source>Confirm your password</source>
        <translation>確認密碼</translation>
    </message>
    <message id="SignupScreenEmailAlreadyTakenErrorDialogText">
        <source>Email already taken</source>
        <translation>該電子郵件已被註冊</translation>
    </message>
    <message id="SignupScreenEmailIsInvalidText">
        <source>Entered email is invalid</source>
        <translation>電子郵件格式不正確</translation>
    </message>
    <message id="SignupScreenFailedToSignupErrorDialogText">
        <source>Failed to sign up</source>
        <translation>註冊失敗</translation>
    </message>
    <message id="SignupScreenLoginButtonText">
        <source>Login, if you have an account</source>
        <translation>已有帳戶？立即登入</translation>
    </message>
    <message id="SignupScreenMinimumPasswordLengthErrorDialogText">
        <source>Minimum password length is 6 characters</source>
        <translation>密碼至少需要6個字元</translation>
    </message>
    <message id="SignupScreenPasswordInputHintText">
        <source>Password (Minimum 6 characters)</source>
        <translation>密碼（至少6個字元）</translation>
    </message>
    <message id="SignupScreenPasswordsDoNotMatchText">
        <source>Passwords do not match</source>
        <translation>兩次輸入的密碼不一致</translation>
    </message>
    <message id="SignupScreenSignupButtonNormalText">
        <source>Sign Up</source>
        <translation>註冊</translation>
    </message>
    <message id="SignupScreenSignupButtonSigningUpText">
        <source>Signing up ...</source>
        <translation>正在註冊 ...</translation>
    </message>
    <message id="SignupScreenUsernameAlreadyTakenErrorDialogText">
        <source>Username already taken</source>
        <translation>該使用者名稱已被使用</translation>
    </message>
    <message id="SignupScreenVerificationCodeIsInvalidErrorDialogText">
        <source>Verification code is invalid</source>
        <translation>驗證碼無效</translation>
    </message>
    <message id="SocksPortScreenAppBarTitle">
        <source>SOCKS PORTS</source>
        <translation>SOCKS 連接埠</translation>
    </message>
    <message id="SocksPortScreenChooseDifferentPortDialogErrorText">
        <source>SOCKS5 and SOCKS4 ports should be different</source>
        <translation>SOCKS5 和 SOCKS4 連接埠不能相同</translation>
    </message>
    <message id="SocksPortScreenConfirmButtonTitle">
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message id="SocksPortScreenFailedToChangePortsDialogErrorText">
        <source>Failed to change ports</source>
        <translation>連接埠變更失敗</translation>
    </message>
    <message id="SocksPortScreenInvalidSOCKS4PortDialogErrorText">
        <source>Invalid SOCKS4 port. Please, choose a port in range 1080-65535.</source>
        <translation>SOCKS4 連接埠無效。請在1080-65535中選擇連接埠。</translation>
    </message>
    <message id="SocksPortScreenInvalidSOCKS5PortDialogErrorText">
        <source>Invalid SOCKS5 port. Please, choose a port in range 1080-65535.</source>
        <translation>SOCKS5 連接埠無效。請在1080-65535中選擇連接埠。</translation>
    </message>
    <message id="SocksPortScreenPort4InputHintText">
        <source>Enter port (1080-65535)</source>
        <translation>輸入連接埠（1080-65535）</translation>
    </message>
    <message id="SocksPortScreenPort5InputHintText">
        <source>Enter port (1080-65535)</source>
        <translation>輸入連接埠（1080-65535）</translation>
    </message>
    <message id="SocksPortScreenPortIsNotAvailableWarningText">
        <source>Warning: port is not available!</source>
        <translation>警告：連接埠無法使用！</translation>
    </message>
    <message id="SocksPortScreenRestartConnectionIsNeededDialogText">
        <source>You need to restart the VPN connection for settings to take effect</source>
        <translation>需要重新連線 VPN 才能讓設定生效</translation>
    </message>
    <message id="SocksPortScreenSOCKS4Title">
        <source>SOCKS4 Port</source>
        <translation>SOCKS4 連接埠</translation>
    </message>
    <message id="SocksPortScreenSOCKS5Title">
        <source>SOCKS5 Port</source>
        <translation>SOCKS5 連接埠</translation>
    </message>
    <message id="SocksPortScreenServiceNotAnsweringDialogErrorText">
        <source>The Ostrel background service is not answering. Please, try again later.</source>
        <translation>Ostrel 背景服務沒有回應。請稍後再試。</translation>
    </message>
    <message id="SocksPortScreenUnavailablePortForSOCKS4DialogErrorText">
        <source>Port {0} is not available for SOCKS4. Please, choose another port in range 1080-65535.</source>
        <translation>端口號 {0} 不可用. 請在1080-65535中重新選擇.</translation>
    </message>
    <message id="SplashScreenCreateNewAccountButtonTitle">
        <source>Create new account</source>
        <translation>建立新帳戶</translation>
    </message>
    <message id="SplashScreenFailedToLoginToAccountText">
        <source>Failed to log in to your account</source>
        <translation>帳戶登入失敗</translation>
    </message>
    <message id="SplashScreenShowLogsButtonTitle">
        <source>Show logs</source>
        <translation>檢視日誌</translation>
    </message>
    <message id="SplashScreenStatusTextLoading">
        <source>Loading ...</source>
        <translation>正在載入 ...</translation>
    </message>
    <message id="SplashScreenStatusTextLogging">
        <source>Logging ...</source>
        <translation>正在登入 ...</translation>
    </message>
    <message id="SplashScreenTryAgainButtonTitle">
        <source>Try again</source>
        <translation>重試</translation>
    </message>
    <message id="ThemeScreenDark">
        <source>Dark</source>
        <translation>深色</translation>
    </message>
    <message id="ThemeScreenFollowDesktop">
        <source>Follow the desktop</source>
        <translation>跟隨桌面</translation>
    </message>
    <message id="ThemeScreenLight">
        <source>Light</source>
        <translation>淺色</translation>
    </message>
    <message id="ThemeScreenTitle">
        <source>Appearance</source>
        <translation>外觀</translation>
    </message>
    <message id="UpdateDialogIgnoreThisUpdateButtonText">
        <source>Ignore this update</source>
        <translation>略過此更新</translation>
    </message>
    <message id="UpdateDialogOpenDownloadPageButtonText">
        <source>Open download url</source>
        <translation>開啟下載頁面</translation>
    </message>
    <message id="UpdateDialogRemindMeLaterButtonText">
        <source>Remind me later</source>
        <translation>稍後提醒</translation>
    </message>
</context>
</TS>
