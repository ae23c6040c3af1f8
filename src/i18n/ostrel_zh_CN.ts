<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="AccountScreenChangePassword">
        <source>Change Password</source>
        <translation>修改密码</translation>
    </message>
    <message id="AccountScreenDetailsEmail">
        <source>Email</source>
        <translation>邮箱</translation>
    </message>
    <message id="AccountScreenDetailsExpirationDate">
        <source>Expiration date</source>
        <translation>到期时间</translation>
    </message>
    <message id="AccountScreenDetailsHeader">
        <source>YOUR ACCOUNT DETAILS</source>
        <translation>账户详情</translation>
    </message>
    <message id="AccountScreenDetailsReferralCode">
        <source>Referral code</source>
        <translation>推荐码</translation>
    </message>
    <message id="AccountScreenDetailsReferralCodeCustomize">
        <source>Customize</source>
        <translation>自定义</translation>
    </message>
    <message id="AccountScreenDetailsUsername">
        <source>Username</source>
        <translation>用户名</translation>
    </message>
    <message id="AccountScreenPrivacyPolicy">
        <source>Privacy Policy</source>
        <translation>隐私政策</translation>
    </message>
    <message id="AccountScreenTermsOfService">
        <source>Terms of Service</source>
        <translation>服务条款</translation>
    </message>
    <message id="AdScreenEnabledCloseButtonText">
        <source>CLOSE</source>
        <translation>关闭</translation>
    </message>
    <message id="AffiliateAgentDetailsScreenAnonymousUser">
        <source>Anonymous user</source>
        <translation>匿名用户</translation>
    </message>
    <message id="AffiliateAgentDetailsScreenAppBarTitle">
        <source>Agent Details</source>
        <translation>代理详情</translation>
    </message>
    <message id="AffiliateAgentDetailsScreenListHeaderTitle">
        <source>Last joined agents:</source>
        <translation>最近加入的代理：</translation>
    </message>
    <message id="AffiliateAgentDetailsScreenNoAffiliatesText">
        <source>You have no affiliates yet</source>
        <translation>您还没有下级代理</translation>
    </message>
    <message id="AffiliateAgentDetailsScreenRegistrationDateLabelText">
        <source>Registration date</source>
        <translation>注册日期</translation>
    </message>
    <message id="AffiliateAgentDetailsScreenSourceLabelText">
        <source>Source</source>
        <translation>来源</translation>
    </message>
    <message id="AffiliateAgentDetailsScreenTotalCountTitle">
        <source>Total agents count: {0}</source>
        <translation>代理总数：{0}</translation>
    </message>
    <message id="AffiliateBalanceScreenAppBarTitle">
        <source>Balance</source>
        <translation>余额</translation>
    </message>
    <message id="AffiliateBalanceScreenBodyTitle">
        <source>Commission Balance</source>
        <translation>佣金余额</translation>
    </message>
    <message id="AffiliateBalanceScreenPayoutButtonTitle">
        <source>Pay Out</source>
        <translation>提现</translation>
    </message>
    <message id="AffiliateCommissionHistoryScreenAmountLabelText">
        <source>Amount</source>
        <translation>金额</translation>
    </message>
    <message id="AffiliateCommissionHistoryScreenAnonymousUser">
        <source>Anonymous user</source>
        <translation>匿名用户</translation>
    </message>
    <message id="AffiliateCommissionHistoryScreenAppBarTitle">
        <source>Commission History</source>
        <translation>佣金记录</translation>
    </message>
    <message id="AffiliateCommissionHistoryScreenCommissionLevel1">
        <source>1st</source>
        <translation>1级</translation>
    </message>
    <message id="AffiliateCommissionHistoryScreenCommissionLevel2">
        <source>2nd</source>
        <translation>2级</translation>
    </message>
    <message id="AffiliateCommissionHistoryScreenCommissionLevel3">
        <source>3rd</source>
        <translation>3级</translation>
    </message>
    <message id="AffiliateCommissionHistoryScreenCommissionLevelN">
        <source>{0}th</source>
        <translation>{0}级</translation>
    </message>
    <message id="AffiliateCommissionHistoryScreenDateLabelText">
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message id="AffiliateCommissionHistoryScreenListHeaderTitle">
        <source>Last received commissions:</source>
        <translation>最近获得的佣金：</translation>
    </message>
    <message id="AffiliateCommissionHistoryScreenNoCommissionText">
        <source>You have no commissions yet</source>
        <translation>您还没有佣金</translation>
    </message>
    <message id="AffiliateCommissionHistoryScreenPayoutStatusCancelled">
        <source>Cancelled</source>
        <translation>已取消</translation>
    </message>
    <message id="AffiliateCommissionHistoryScreenPayoutStatusCompleted">
        <source>Payed Out</source>
        <translation>已提现</translation>
    </message>
    <message id="AffiliateCommissionHistoryScreenPayoutStatusFailed">
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message id="AffiliateCommissionHistoryScreenPayoutStatusPending">
        <source>Pending</source>
        <translation>待处理</translation>
    </message>
    <message id="AffiliateCommissionHistoryScreenPayoutStatusProcessing">
        <source>Processing</source>
        <translation>处理中</translation>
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
        <translation>来源</translation>
    </message>
    <message id="AffiliateCommissionHistoryScreenStatusLabelText">
        <source>Status:</source>
        <translation>状态：</translation>
    </message>
    <message id="AffiliateCommissionHistoryScreenTotalCountTitle">
        <source>Total commissions count: {0}</source>
        <translation>佣金总数：{0}</translation>
    </message>
    <message id="AffiliateFreeScreenAppBarTitle">
        <source>Affiliate Free</source>
        <translation>推广中心</translation>
    </message>
    <message id="AffiliateFreeScreenBodyHeaderText">
        <source>You have to upgrade to pro to be qualified for earning commission.</source>
        <translation>升级到 PRO 后才能获得佣金。</translation>
    </message>
    <message id="AffiliateFreeScreenRulesLine1">
        <source>Rules:</source>
        <translation>规则：</translation>
    </message>
    <message id="AffiliateFreeScreenRulesLine2">
        <source>Once the users you invited purchase or renew our service, you gain 20% of the amount. Minimum withdrawal amount is 20 USD.</source>
        <translation>您邀请的用户购买或续费我们的服务后，您将获得其金额的20%。最低提现金额为20美元。</translation>
    </message>
    <message id="AffiliateFreeScreenRulesLine3">
        <source>The users you invited invite others to purchase or renew our service, you gain 10% of the amount and 5% from the next level.</source>
        <translation>您邀请的用户再邀请他人购买或续费我们的服务，您将获得其金额的10%，并从下一级获得5%。</translation>
    </message>
    <message id="AffiliateFreeScreenRulesLine4">
        <source>Commission can be wire transferred to global bank account.</source>
        <translation>佣金可通过电汇转入全球任意银行账户。</translation>
    </message>
    <message id="AffiliateFreeScreenUpgradeButtonTitle">
        <source>UPGRADE TO PRO</source>
        <translation>升级到 PRO</translation>
    </message>
    <message id="AffiliatePayoutHistoryScreenAccountLabelText">
        <source>Account</source>
        <translation>收款账号</translation>
    </message>
    <message id="AffiliatePayoutHistoryScreenAmountLabelText">
        <source>Amount:</source>
        <translation>金额：</translation>
    </message>
    <message id="AffiliatePayoutHistoryScreenAppBarTitle">
        <source>Pay Out History</source>
        <translation>提现记录</translation>
    </message>
    <message id="AffiliatePayoutHistoryScreenBankLabelText">
        <source>Bank</source>
        <translation>银行</translation>
    </message>
    <message id="AffiliatePayoutHistoryScreenNoPayoutsText">
        <source>You have no payouts yet</source>
        <translation>您还没有提现记录</translation>
    </message>
    <message id="AffiliatePayoutHistoryScreenNumberLabelText">
        <source>No.{0}</source>
        <translation>编号{0}</translation>
    </message>
    <message id="AffiliatePayoutHistoryScreenPayeeLabelText">
        <source>Payee</source>
        <translation>收款人</translation>
    </message>
    <message id="AffiliatePayoutHistoryScreenStatusLabelText">
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message id="AffiliatePayoutHistoryScreenTimeLabelText">
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message id="AffiliatePayoutScreenAccountInputHintText">
        <source>Enter your account here</source>
        <translation>请输入收款账号</translation>
    </message>
    <message id="AffiliatePayoutScreenAccountLabelText">
        <source>Account</source>
        <translation>收款账号</translation>
    </message>
    <message id="AffiliatePayoutScreenAmountLabelText">
        <source>Amount</source>
        <translation>金额</translation>
    </message>
    <message id="AffiliatePayoutScreenAppBarTitle">
        <source>Pay Out</source>
        <translation>提现</translation>
    </message>
    <message id="AffiliatePayoutScreenBankInputHintText">
        <source>Enter your bank name here</source>
        <translation>请输入银行名称</translation>
    </message>
    <message id="AffiliatePayoutScreenBankLabelText">
        <source>Bank</source>
        <translation>银行</translation>
    </message>
    <message id="AffiliatePayoutScreenConfirmButtonTitle">
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message id="AffiliatePayoutScreenErrorDialogText">
        <source>Failed to create a payout. Please, try again later.</source>
        <translation>提现申请提交失败，请稍后重试。</translation>
    </message>
    <message id="AffiliatePayoutScreenPayeeInputHintText">
        <source>Enter your name here</source>
        <translation>请输入您的姓名</translation>
    </message>
    <message id="AffiliatePayoutScreenPayeeLabelText">
        <source>Payee</source>
        <translation>收款人</translation>
    </message>
    <message id="AffiliatePayoutScreenSuccessDialogText">
        <source>Payout is successfully created.</source>
        <translation>提现申请已成功提交。</translation>
    </message>
    <message id="AffiliateScreenAgentDetailsMenuItemText">
        <source>Agent Details</source>
        <translation>代理详情</translation>
    </message>
    <message id="AffiliateScreenAppBarTitle">
        <source>Affiliate</source>
        <translation>推广中心</translation>
    </message>
    <message id="AffiliateScreenBalanceMenuItemText">
        <source>Balance</source>
        <translation>余额</translation>
    </message>
    <message id="AffiliateScreenCommissionHistoryMenuItemText">
        <source>Commission History</source>
        <translation>佣金记录</translation>
    </message>
    <message id="AffiliateScreenPayoutHistoryMenuItemText">
        <source>Payout History</source>
        <translation>提现记录</translation>
    </message>
    <message id="AnnouncementsScreenAppBarTitle">
        <source>Announcements</source>
        <translation>公告</translation>
    </message>
    <message id="BindReferralCodeScreenAppBarTitle">
        <source>Referral Code</source>
        <translation>推荐码</translation>
    </message>
    <message id="BindReferralCodeScreenBindButtonTitle">
        <source>Bind</source>
        <translation>绑定</translation>
    </message>
    <message id="BindReferralCodeScreenBodyTitle">
        <source>BIND REFERRAL CODE</source>
        <translation>绑定推荐码</translation>
    </message>
    <message id="BindReferralCodeScreenCantBindOwnCodeErrorDialogText">
        <source>You can&apos;t bind your own referral code.</source>
        <translation>不能绑定您自己的推荐码。</translation>
    </message>
    <message id="BindReferralCodeScreenCodeAlreadyBindedErrorDialogText">
        <source>Referral code was already binded on this account.</source>
        <translation>此账户已绑定过推荐码。</translation>
    </message>
    <message id="BindReferralCodeScreenCodeInputHintText">
        <source>Please enter the code</source>
        <translation>请输入推荐码</translation>
    </message>
    <message id="BindReferralCodeScreenFailedToBindCodeErrorDialogText">
        <source>Failed to bind the code.

Please, try again later.</source>
        <translation>推荐码绑定失败。

请稍后重试。</translation>
    </message>
    <message id="BindReferralCodeScreenInvalidCodeErrorDialogText">
        <source>Invalid referral code.

Please, check your input.</source>
        <translation>推荐码无效。

请检查您的输入。</translation>
    </message>
    <message id="BindReferralCodeScreenMaximumLengthErrorDialogText">
        <source>Maximum length is 25 characters</source>
        <translation>最多25个字符</translation>
    </message>
    <message id="BindReferralCodeScreenMinimumLengthErrorDialogText">
        <source>Minimum length is 6 characters</source>
        <translation>至少6个字符</translation>
    </message>
    <message id="ChangePasswordScreenBodyTitle">
        <source>CHANGE PASSWORD</source>
        <translation>修改密码</translation>
    </message>
    <message id="ChangePasswordScreenConfirmButtonText">
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message id="ChangePasswordScreenConfirmNewPasswordInputHintText">
        <source>Confirm New Password</source>
        <translation>确认新密码</translation>
    </message>
    <message id="ChangePasswordScreenFailedToChangePasswordDialogText">
        <source>Failed to change password</source>
        <translation>修改密码失败</translation>
    </message>
    <message id="ChangePasswordScreenNewPasswordInputHintText">
        <source>New Password</source>
        <translation>新密码</translation>
    </message>
    <message id="ChangePasswordScreenSuccededToChangePasswordDialogText">
        <source>Your password has been successfully changed</source>
        <translation>密码修改成功</translation>
    </message>
    <message id="CommonErrorDialogHeaderTitle">
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message id="CommonErrorDialogOKButtonTitle">
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message id="CommonErrorDialogUnexpectedErrorText">
        <source>Unexpected error</source>
        <translation>发生意外错误</translation>
    </message>
    <message id="CommonLoadFailedText">
        <source>Loading failed</source>
        <translation>加载失败</translation>
    </message>
    <message id="CommonRefreshButtonTitle">
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message id="CommonTryAgainButtonTitle">
        <source>Try again</source>
        <translation>重试</translation>
    </message>
    <message id="CustomizeCodeScreenAppBarTitle">
        <source>Customize Code</source>
        <translation>自定义推荐码</translation>
    </message>
    <message id="CustomizeCodeScreenBodyTitle">
        <source>CUSTOMIZE CODE</source>
        <translation>自定义推荐码</translation>
    </message>
    <message id="CustomizeCodeScreenConfirmButtonTitle">
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message id="CustomizeCodeScreenFailedToCustomizeCodeErrorDialogText">
        <source>Failed to customize the code</source>
        <translation>推荐码修改失败</translation>
    </message>
    <message id="CustomizeCodeScreenMaximumLengthErrorDialogText">
        <source>Maximum length is 25 characters</source>
        <translation>最多25个字符</translation>
    </message>
    <message id="CustomizeCodeScreenMinimumLengthErrorDialogText">
        <source>Minimum length is 7 characters</source>
        <translation>至少7个字符</translation>
    </message>
    <message id="CustomizeCodeScreenNewCodeInputHintText">
        <source>Please enter the new code</source>
        <translation>请输入新的推荐码</translation>
    </message>
    <message id="CustomizeCodeScreenReferallCodeUnavailableErrorDialogText">
        <source>This referral code is not available</source>
        <translation>该推荐码不可用</translation>
    </message>
    <message id="CustomizeCodeScreenReferralCodeAlreadyCustomizedErrorDialogText">
        <source>Referral code was already customized</source>
        <translation>推荐码已修改过</translation>
    </message>
    <message id="DNSCryptServiceFailedToInstallDialogText">
        <source>DNSCrypt proxy service failed to reinstall</source>
        <translation>DNSCrypt 代理服务重新安装失败</translation>
    </message>
    <message id="DNSCryptServiceNotInstalledDialogContinueButtonText">
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message id="DNSCryptServiceNotInstalledDialogInstallServiceButtonText">
        <source>Install service</source>
        <translation>安装服务</translation>
    </message>
    <message id="DNSCryptServiceNotInstalledDialogText">
        <source>DNSCrypt proxy service is not installed. Do you want to install it?</source>
        <translation>DNSCrypt 代理服务未安装。是否立即安装？</translation>
    </message>
    <message id="DNSCryptServiceSuccessfullyInstalledDialogText">
        <source>DNSCrypt proxy service has been successfully installed and now running</source>
        <translation>DNSCrypt 代理服务已成功安装并正在运行</translation>
    </message>
    <message id="DNSScreenModeHeader">
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message id="DNSScreenOverVPNLabel">
        <source>Over VPN</source>
        <translation>通过 VPN</translation>
    </message>
    <message id="DNSScreenPrimaryDNSHeader">
        <source>Primary DNS</source>
        <translation>首选 DNS</translation>
    </message>
    <message id="DNSScreenRestartConnectionIsNeededDialogText">
        <source>You need to restart the VPN connection for DNS settings to take effect</source>
        <translation>需要重新连接 VPN 才能使 DNS 设置生效</translation>
    </message>
    <message id="DNSScreenSecondaryDNSHeader">
        <source>Secondary DNS</source>
        <translation>备用 DNS</translation>
    </message>
    <message id="DNSScreenTCPFallbackMode">
        <source>Mode 1</source>
        <translation>模式 1</translation>
    </message>
    <message id="DNSScreenTCPFallbackModeDescription">
        <source>Slower, but more stable</source>
        <translation>速度较慢，但更稳定</translation>
    </message>
    <message id="DNSScreenTCPOverrideMode">
        <source>Mode 2</source>
        <translation>模式 2</translation>
    </message>
    <message id="DNSScreenTCPOverrideModeDescription">
        <source>Faster, but less stable</source>
        <translation>速度较快，但稳定性较差</translation>
    </message>
    <message id="DNSScreenTitle">
        <source>DNS Settings</source>
        <translation>DNS 设置</translation>
    </message>
    <message id="DesktopNotificationConnectedTemplate">
        <source>Connected to {0}</source>
        <translation>已连接到 {0}</translation>
    </message>
    <message id="DesktopNotificationConnectionLostText">
        <source>Connection lost</source>
        <translation>连接已断开</translation>
    </message>
    <message id="DesktopServiceEngineMissingDialogText">
        <source>Ostrel background service cannot run: its proxy engine v2ray is not installed. Install the package v2ray, then connect again.</source>
        <translation>Ostrel 后台服务无法运行：未安装代理引擎 v2ray。请安装 v2ray 软件包，然后重新连接。</translation>
    </message>
    <message id="DesktopServiceStartFailedDialogText">
        <source>Failed to start Ostrel background service</source>
        <translation>Ostrel 后台服务启动失败</translation>
    </message>
    <message id="DesktopServiceStartedDialogText">
        <source>Ostrel background service was not running and has been started</source>
        <translation>Ostrel 后台服务未在运行，现已启动</translation>
    </message>
    <message id="DesktopTrafficTemplate">
        <source>Down {0}/s ({1}), up {2}/s ({3})</source>
        <translation>下载 {0}/s（{1}），上传 {2}/s（{3}）</translation>
    </message>
    <message id="DesktopTrayConnectItem">
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message id="DesktopTrayCopyProxyAddressItem">
        <source>Copy proxy address</source>
        <translation>复制代理地址</translation>
    </message>
    <message id="DesktopTrayCopyProxyShellLineItem">
        <source>Copy proxy shell command</source>
        <translation>复制代理 Shell 命令</translation>
    </message>
    <message id="DesktopTrayDisconnectItem">
        <source>Disconnect</source>
        <translation>断开连接</translation>
    </message>
    <message id="DesktopTrayHiddenNoticeText">
        <source>Ostrel keeps running in the tray. Choose Quit in its menu to end it.</source>
        <translation>Ostrel 仍在托盘中运行。要退出，请在其菜单中选择“退出”。</translation>
    </message>
    <message id="DesktopTrayNoRegionText">
        <source>No region selected</source>
        <translation>未选择地区</translation>
    </message>
    <message id="DesktopTrayNotSignedInText">
        <source>Not signed in</source>
        <translation>未登录</translation>
    </message>
    <message id="DesktopTrayQuitItem">
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message id="DesktopTrayRegionTemplate">
        <source>Region: {0}</source>
        <translation>地区：{0}</translation>
    </message>
    <message id="DesktopTrayShowWindowItem">
        <source>Show window</source>
        <translation>显示窗口</translation>
    </message>
    <message id="DesktopTrayStateConnected">
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
    <message id="DesktopTrayStateConnecting">
        <source>Connecting…</source>
        <translation>正在连接…</translation>
    </message>
    <message id="DesktopTrayStateDisconnected">
        <source>Disconnected</source>
        <translation>未连接</translation>
    </message>
    <message id="DesktopTrayStateDisconnecting">
        <source>Disconnecting…</source>
        <translation>正在断开…</translation>
    </message>
    <message id="DesktopTrayStateReconnecting">
        <source>Reconnecting…</source>
        <translation>正在重新连接…</translation>
    </message>
    <message id="DesktopTrayTimeTemplate">
        <source>Time: {0}</source>
        <translation>时长：{0}</translation>
    </message>
    <message id="DisallowAppListScreenConfirmButtonText">
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message id="DisallowAppListScreenTitle">
        <source>Select disallowed apps</source>
        <translation>选择不使用 VPN 的应用</translation>
    </message>
    <message id="ForgotPasswordScreenAccountNotFoundDialogText">
        <source>Account not found</source>
        <translation>账户不存在</translation>
    </message>
    <message id="ForgotPasswordScreenBodyFooterText">
        <source>Don&apos;t forget to check your spam or trash box.</source>
        <translation>别忘了检查垃圾邮件箱或已删除邮件。</translation>
    </message>
    <message id="ForgotPasswordScreenBodyTitle">
        <source>RESET PASSWORD</source>
        <translation>重置密码</translation>
    </message>
    <message id="ForgotPasswordScreenConfirmButtonText">
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message id="ForgotPasswordScreenConfirmNewPasswordInputHintText">
        <source>Confirm New Password</source>
        <translation>确认新密码</translation>
    </message>
    <message id="ForgotPasswordScreenEmailInputHintText">
        <source>Enter your E-mail</source>
        <translation>请输入邮箱</translation>
    </message>
    <message id="ForgotPasswordScreenFailedToChangePasswordDialogText">
        <source>Failed to change password</source>
        <translation>修改密码失败</translation>
    </message>
    <message id="ForgotPasswordScreenFailedToSendVerificationCodeDialogText">
        <source>Failed to send verification code</source>
        <translation>验证码发送失败</translation>
    </message>
    <message id="ForgotPasswordScreenNewPasswordInputHintText">
        <source>New Password</source>
        <translation>新密码</translation>
    </message>
    <message id="ForgotPasswordScreenPasswordChangedDialogText">
        <source>Your password was changed. Please, sign in with the new password.</source>
        <translation>密码已更改。请使用新密码登录。</translation>
    </message>
    <message id="ForgotPasswordScreenSendButtonAccessibleName">
        <source>Send code</source>
        <translation>发送验证码</translation>
    </message>
    <message id="ForgotPasswordScreenSendButtonTitle">
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message id="ForgotPasswordScreenSendButtonWithTimerAccessibleName">
        <source>Send code, {0} seconds left</source>
        <translation>发送验证码，还剩 {0} 秒</translation>
    </message>
    <message id="ForgotPasswordScreenSendButtonWithTimerTitle">
        <source>{0} s</source>
        <translation>{0} 秒</translation>
    </message>
    <message id="ForgotPasswordScreenVerificationCodeInputHintText">
        <source>Verification code</source>
        <translation>验证码</translation>
    </message>
    <message id="ForgotPasswordScreenVerificationCodeSentDialogText">
        <source>Check your email for the verification code</source>
        <translation>验证码已发送，请查收邮件</translation>
    </message>
    <message id="InstallServiceFailedToInstallDialogText">
        <source>Failed to install Ostrel background service</source>
        <translation>Ostrel 后台服务安装失败</translation>
    </message>
    <message id="InstallServiceNotInstalledDialogContinueButtonText">
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message id="InstallServiceNotInstalledDialogInstallServiceButtonText">
        <source>Install service</source>
        <translation>安装服务</translation>
    </message>
    <message id="InstallServiceNotInstalledDialogText">
        <source>Ostrel background service is not installed. Do you want to install it?</source>
        <translation>Ostrel 后台服务未安装。是否立即安装？</translation>
    </message>
    <message id="InstallServicePermissionsDialogHeaderTitle">
        <source>Ostrel is installing the background service</source>
        <translation>Ostrel 正在安装后台服务</translation>
    </message>
    <message id="InstallServiceSuccessfullyInstalledDialogText">
        <source>Ostrel background service has been successfully installed and now running</source>
        <translation>Ostrel 后台服务已成功安装并正在运行</translation>
    </message>
    <message id="LanguageScreenTitle">
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message id="LocaleCode">
        <source>en_US</source>
        <translation>zh_CN</translation>
    </message>
    <message id="LogScreenAppBarTitle">
        <source>Logs</source>
        <translation>日志</translation>
    </message>
    <message id="LogScreenClientTabTitle">
        <source>App</source>
        <translation>应用</translation>
    </message>
    <message id="LogScreenCopiedText">
        <source>Copied to the clipboard</source>
        <translation>已复制到剪贴板</translation>
    </message>
    <message id="LogScreenCopyButtonTitle">
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message id="LogScreenExportButtonTitle">
        <source>Export diagnostics</source>
        <translation>导出诊断信息</translation>
    </message>
    <message id="LogScreenExportDialogTitle">
        <source>Save diagnostics</source>
        <translation>保存诊断信息</translation>
    </message>
    <message id="LogScreenExportFailedTemplate">
        <source>The diagnostics could not be saved: {0}</source>
        <translation>无法保存诊断信息：{0}</translation>
    </message>
    <message id="LogScreenExportSavedTemplate">
        <source>The diagnostics were saved to {0}. Send this file to the support desk.</source>
        <translation>诊断信息已保存到 {0}。请将此文件发送给客服。</translation>
    </message>
    <message id="LogScreenFilterHintText">
        <source>Filter lines</source>
        <translation>筛选日志行</translation>
    </message>
    <message id="LogScreenLinesAccessibleName">
        <source>Log lines</source>
        <translation>日志行</translation>
    </message>
    <message id="LogScreenNoLinesText">
        <source>No log lines yet.</source>
        <translation>暂无日志。</translation>
    </message>
    <message id="LogScreenNoMatchText">
        <source>No line matches the filter.</source>
        <translation>没有符合筛选条件的行。</translation>
    </message>
    <message id="LogScreenServiceTabTitle">
        <source>Background service</source>
        <translation>后台服务</translation>
    </message>
    <message id="LoginScreenBodyTitle">
        <source>SIGN IN</source>
        <translation>登录</translation>
    </message>
    <message id="LoginScreenFailedToLoginDialogText">
        <source>Failed to login. Please, check your password.</source>
        <translation>登录失败，请检查您的密码。</translation>
    </message>
    <message id="LoginScreenForgotPasswordButtonText">
        <source>Forgot password?</source>
        <translation>忘记密码？</translation>
    </message>
    <message id="LoginScreenPasswordInputHintText">
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message id="LoginScreenSignInButtonNormalTitle">
        <source>Sign In</source>
        <translation>登录</translation>
    </message>
    <message id="LoginScreenSignInButtonSigningTitle">
        <source>Signing in ...</source>
        <translation>正在登录 ...</translation>
    </message>
    <message id="LoginScreenUsernameInputHintText">
        <source>Username/E-mail</source>
        <translation>用户名/邮箱</translation>
    </message>
    <message id="MainScreenAccountHasExpiredText">
        <source>Your PRO account has expired!</source>
        <translation>您的 PRO 账户已过期！</translation>
    </message>
    <message id="MainScreenConnectButtonTitleConnect">
        <source>CONNECT VPN</source>
        <translation>连接 VPN</translation>
    </message>
    <message id="MainScreenConnectButtonTitleDisconnect">
        <source>DISCONNECT VPN</source>
        <translation>断开 VPN</translation>
    </message>
    <message id="MainScreenCopyProxyAddressButtonTitle">
        <source>Copy proxy address</source>
        <translation>复制代理地址</translation>
    </message>
    <message id="MainScreenCopyProxyShellLineButtonTitle">
        <source>Copy shell command</source>
        <translation>复制 Shell 命令</translation>
    </message>
    <message id="MainScreenCustomerSupportButtonTitle">
        <source>Customer Support</source>
        <translation>联系客服</translation>
    </message>
    <message id="MainScreenFreeTrialHasExpiredText">
        <source>Your free trial has expired!</source>
        <translation>您的免费试用已到期！</translation>
    </message>
    <message id="MainScreenPurchaseButtonTitle">
        <source>PURCHASE</source>
        <translation>购买</translation>
    </message>
    <message id="MainScreenReconnectingText">
        <source>Connection lost. Reconnecting…</source>
        <translation>连接已断开，正在重新连接…</translation>
    </message>
    <message id="MainScreenSelectNodeButtonEmptyText">
        <source>Please, select a region</source>
        <translation>请选择地区</translation>
    </message>
    <message id="MainScreenSelectNodeButtonTitle">
        <source>Region</source>
        <translation>地区</translation>
    </message>
    <message id="MainScreenSmallUpgradeButtonTitle">
        <source>UPGRADE</source>
        <translation>升级</translation>
    </message>
    <message id="MainScreenSpeedTemplate">
        <source>{0}/s</source>
        <translation>{0}/s</translation>
    </message>
    <message id="MainScreenStatsDownload">
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message id="MainScreenStatsTime">
        <source>Time</source>
        <translation>时长</translation>
    </message>
    <message id="MainScreenStatsUpload">
        <source>Upload</source>
        <translation>上传</translation>
    </message>
    <message id="NodeListScreenAddFavouriteText">
        <source>Add to favourites</source>
        <translation>添加到收藏</translation>
    </message>
    <message id="NodeListScreenAllRegionsTitle">
        <source>All regions</source>
        <translation>所有地区</translation>
    </message>
    <message id="NodeListScreenAppBarTitle">
        <source>Servers</source>
        <translation>服务器</translation>
    </message>
    <message id="NodeListScreenFastestRegionTitle">
        <source>Fastest region</source>
        <translation>最快的地区</translation>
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
        <translation>正在测量…</translation>
    </message>
    <message id="NodeListScreenNoRegionAnswersText">
        <source>No region answers</source>
        <translation>没有地区响应</translation>
    </message>
    <message id="NodeListScreenNothingFoundText">
        <source>No region matches your search</source>
        <translation>没有符合搜索条件的地区</translation>
    </message>
    <message id="NodeListScreenRemoveFavouriteText">
        <source>Remove from favourites</source>
        <translation>从收藏中移除</translation>
    </message>
    <message id="NodeListScreenSearchInputHintText">
        <source>Search regions</source>
        <translation>搜索地区</translation>
    </message>
    <message id="NodeListScreenSortByLatencyTitle">
        <source>Sort by latency</source>
        <translation>按延迟排序</translation>
    </message>
    <message id="ProxyAddressCopiedText">
        <source>Proxy address copied</source>
        <translation>已复制代理地址</translation>
    </message>
    <message id="ProxyShellLineCopiedText">
        <source>Shell command copied</source>
        <translation>已复制 Shell 命令</translation>
    </message>
    <message id="PurchaseScreenAppBarTitle">
        <source>Purchase</source>
        <translation>购买</translation>
    </message>
    <message id="PurchaseScreenBodyHeaderTitle">
        <source>All packages come with unlimited data</source>
        <translation>所有套餐均不限流量</translation>
    </message>
    <message id="PurchaseScreenFailedToPurchaseErrorDialogText">
        <source>Failed to purchase the plan. Please, try again later.</source>
        <translation>套餐购买失败，请稍后重试。</translation>
    </message>
    <message id="PurchaseScreenLoadingPaymentsPlansText">
        <source>Loading payment plans ...</source>
        <translation>正在加载套餐 ...</translation>
    </message>
    <message id="PurchaseScreenPayNodeButtonTitleTemplate">
        <source>Pay now ${0}</source>
        <translation>立即支付 ${0}</translation>
    </message>
    <message id="PurchaseScreenPaymentMethodsHeaderText">
        <source>Payment Method</source>
        <translation>支付方式</translation>
    </message>
    <message id="PurchaseScreenPriceAmountPerDayTemplate">
        <source>${0} per day</source>
        <translation>每天 ${0}</translation>
    </message>
    <message id="PurchaseScreenProcessingPaymentText">
        <source>Processing payment ...</source>
        <translation>正在处理付款 ...</translation>
    </message>
    <message id="PushNotificationDialogOKButtonTitle">
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message id="PushNotificationDialogOpenInBrowserButtonTitle">
        <source>Open in browser</source>
        <translation>在浏览器中打开</translation>
    </message>
    <message id="SettingsScreenAccountDetailsTitle">
        <source>Account</source>
        <translation>账户</translation>
    </message>
    <message id="SettingsScreenAffiliateTitle">
        <source>Affiliate</source>
        <translation>推广中心</translation>
    </message>
    <message id="SettingsScreenAppBarTitle">
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message id="SettingsScreenBindReferralCodeTitle">
        <source>Bind referral code</source>
        <translation>绑定推荐码</translation>
    </message>
    <message id="SettingsScreenConnectAtStartTitle">
        <source>Connect at start</source>
        <translation>启动时连接</translation>
    </message>
    <message id="SettingsScreenCustomerSupportTitle">
        <source>Customer Support</source>
        <translation>联系客服</translation>
    </message>
    <message id="SettingsScreenDisallowAppsCountTemplate">
        <source>{0} apps</source>
        <translation>{0} 个应用</translation>
    </message>
    <message id="SettingsScreenDisallowAppsNoneText">
        <source>None</source>
        <translation>无</translation>
    </message>
    <message id="SettingsScreenDisallowAppsTitle">
        <source>Disallow apps to use VPN</source>
        <translation>禁止应用使用 VPN</translation>
    </message>
    <message id="SettingsScreenGlobalRoutingLockedText">
        <source>Disconnect to change</source>
        <translation>断开连接后可更改</translation>
    </message>
    <message id="SettingsScreenGlobalRoutingModeTitle">
        <source>Enable Global Routing</source>
        <translation>启用全局路由</translation>
    </message>
    <message id="SettingsScreenHeaderText">
        <source>Fastest Servers, Many Regions Available</source>
        <translation>极速服务器，覆盖众多地区</translation>
    </message>
    <message id="SettingsScreenLanguageAutomatic">
        <source>Automatic</source>
        <translation>自动</translation>
    </message>
    <message id="SettingsScreenLanguageTitle">
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message id="SettingsScreenLaunchAtLoginTitle">
        <source>Launch at login</source>
        <translation>登录时启动</translation>
    </message>
    <message id="SettingsScreenLogOutTitle">
        <source>Log out</source>
        <translation>退出登录</translation>
    </message>
    <message id="SettingsScreenLogsTitle">
        <source>Logs and diagnostics</source>
        <translation>日志与诊断</translation>
    </message>
    <message id="SettingsScreenNotificationsTitle">
        <source>Notifications</source>
        <translation>通知</translation>
    </message>
    <message id="SettingsScreenPolicyTitle">
        <source>Privacy Policy</source>
        <translation>隐私政策</translation>
    </message>
    <message id="SettingsScreenReconnectTitle">
        <source>Reconnect automatically</source>
        <translation>断线时重新连接</translation>
    </message>
    <message id="SettingsScreenSOCKSPortsTitle">
        <source>Local SOCKS Ports Setting</source>
        <translation>本地 SOCKS 端口设置</translation>
    </message>
    <message id="SettingsScreenShareAppCopiedText">
        <source>Share text copied to the clipboard</source>
        <translation>分享内容已复制到剪贴板</translation>
    </message>
    <message id="SettingsScreenShareAppTitle">
        <source>Share App</source>
        <translation>分享应用</translation>
    </message>
    <message id="SettingsScreenShowConnectionStatsTitle">
        <source>Show Connection Statistics</source>
        <translation>显示连接统计</translation>
    </message>
    <message id="SettingsScreenSystemProxyNoDesktopText">
        <source>No GNOME or KDE desktop found</source>
        <translation>未找到 GNOME 或 KDE 桌面</translation>
    </message>
    <message id="SettingsScreenSystemProxyTitle">
        <source>System proxy while connected</source>
        <translation>连接时设置系统代理</translation>
    </message>
    <message id="SettingsScreenTermsTitle">
        <source>Terms of Service</source>
        <translation>服务条款</translation>
    </message>
    <message id="SettingsScreenThemeTitle">
        <source>Appearance</source>
        <translation>外观</translation>
    </message>
    <message id="SignupScreenAppBarTitle">
        <source>Sign Up</source>
        <translation>注册</translation>
    </message>
    <message id="SignupScreenConfirmPasswordInputHintText">
        <source>Confirm your password</source>
        <translation>确认密码</translation>
    </message>
    <message id="SignupScreenEmailAlreadyTakenErrorDialogText">
        <source>Email already taken</source>
        <translation>该邮箱已被注册</translation>
    </message>
    <message id="SignupScreenEmailIsInvalidText">
        <source>Entered email is invalid</source>
        <translation>邮箱格式不正确</translation>
    </message>
    <message id="SignupScreenFailedToSignupErrorDialogText">
        <source>Failed to sign up</source>
        <translation>注册失败</translation>
    </message>
    <message id="SignupScreenLoginButtonText">
        <source>Login, if you have an account</source>
        <translation>已有账户？立即登录</translation>
    </message>
    <message id="SignupScreenMinimumPasswordLengthErrorDialogText">
        <source>Minimum password length is 6 characters</source>
        <translation>密码至少需要6个字符</translation>
    </message>
    <message id="SignupScreenPasswordInputHintText">
        <source>Password (Minimum 6 characters)</source>
        <translation>密码（至少6个字符）</translation>
    </message>
    <message id="SignupScreenPasswordsDoNotMatchText">
        <source>Passwords do not match</source>
        <translation>两次输入的密码不一致</translation>
    </message>
    <message id="SignupScreenSignupButtonNormalText">
        <source>Sign Up</source>
        <translation>注册</translation>
    </message>
    <message id="SignupScreenSignupButtonSigningUpText">
        <source>Signing up ...</source>
        <translation>正在注册 ...</translation>
    </message>
    <message id="SignupScreenUsernameAlreadyTakenErrorDialogText">
        <source>Username already taken</source>
        <translation>该用户名已被占用</translation>
    </message>
    <message id="SignupScreenVerificationCodeIsInvalidErrorDialogText">
        <source>Verification code is invalid</source>
        <translation>验证码无效</translation>
    </message>
    <message id="SocksPortScreenAppBarTitle">
        <source>SOCKS PORTS</source>
        <translation>SOCKS 端口</translation>
    </message>
    <message id="SocksPortScreenChooseDifferentPortDialogErrorText">
        <source>SOCKS5 and SOCKS4 ports should be different</source>
        <translation>SOCKS5 和 SOCKS4 端口不能相同</translation>
    </message>
    <message id="SocksPortScreenConfirmButtonTitle">
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message id="SocksPortScreenFailedToChangePortsDialogErrorText">
        <source>Failed to change ports</source>
        <translation>端口修改失败</translation>
    </message>
    <message id="SocksPortScreenInvalidSOCKS4PortDialogErrorText">
        <source>Invalid SOCKS4 port. Please, choose a port in range 1080-65535.</source>
        <translation>SOCKS4 端口无效。请在1080-65535中选择端口。</translation>
    </message>
    <message id="SocksPortScreenInvalidSOCKS5PortDialogErrorText">
        <source>Invalid SOCKS5 port. Please, choose a port in range 1080-65535.</source>
        <translation>SOCKS5 端口无效。请在1080-65535中选择端口。</translation>
    </message>
    <message id="SocksPortScreenPort4InputHintText">
        <source>Enter port (1080-65535)</source>
        <translation>输入端口（1080-65535）</translation>
    </message>
    <message id="SocksPortScreenPort5InputHintText">
        <source>Enter port (1080-65535)</source>
        <translation>输入端口（1080-65535）</translation>
    </message>
    <message id="SocksPortScreenPortIsNotAvailableWarningText">
        <source>Warning: port is not available!</source>
        <translation>警告：端口不可用！</translation>
    </message>
    <message id="SocksPortScreenRestartConnectionIsNeededDialogText">
        <source>You need to restart the VPN connection for settings to take effect</source>
        <translation>需要重新连接 VPN 才能使设置生效</translation>
    </message>
    <message id="SocksPortScreenSOCKS4Title">
        <source>SOCKS4 Port</source>
        <translation>SOCKS4 端口</translation>
    </message>
    <message id="SocksPortScreenSOCKS5Title">
        <source>SOCKS5 Port</source>
        <translation>SOCKS5 端口</translation>
    </message>
    <message id="SocksPortScreenServiceNotAnsweringDialogErrorText">
        <source>The Ostrel background service is not answering. Please, try again later.</source>
        <translation>Ostrel 后台服务没有响应。请稍后重试。</translation>
    </message>
    <message id="SocksPortScreenUnavailablePortForSOCKS4DialogErrorText">
        <source>Port {0} is not available for SOCKS4. Please, choose another port in range 1080-65535.</source>
        <translation>端口号 {0} 不可用. 请在1080-65535中重新选择.</translation>
    </message>
    <message id="SplashScreenCreateNewAccountButtonTitle">
        <source>Create new account</source>
        <translation>创建新账户</translation>
    </message>
    <message id="SplashScreenFailedToLoginToAccountText">
        <source>Failed to log in to your account</source>
        <translation>账户登录失败</translation>
    </message>
    <message id="SplashScreenShowLogsButtonTitle">
        <source>Show logs</source>
        <translation>查看日志</translation>
    </message>
    <message id="SplashScreenStatusTextLoading">
        <source>Loading ...</source>
        <translation>正在加载 ...</translation>
    </message>
    <message id="SplashScreenStatusTextLogging">
        <source>Logging ...</source>
        <translation>正在登录 ...</translation>
    </message>
    <message id="SplashScreenTryAgainButtonTitle">
        <source>Try again</source>
        <translation>重试</translation>
    </message>
    <message id="ThemeScreenDark">
        <source>Dark</source>
        <translation>深色</translation>
    </message>
    <message id="ThemeScreenFollowDesktop">
        <source>Follow the desktop</source>
        <translation>跟随桌面</translation>
    </message>
    <message id="ThemeScreenLight">
        <source>Light</source>
        <translation>浅色</translation>
    </message>
    <message id="ThemeScreenTitle">
        <source>Appearance</source>
        <translation>外观</translation>
    </message>
    <message id="UpdateDialogIgnoreThisUpdateButtonText">
        <source>Ignore this update</source>
        <translation>忽略此更新</translation>
    </message>
    <message id="UpdateDialogOpenDownloadPageButtonText">
        <source>Open download url</source>
        <translation>打开下载页面</translation>
    </message>
    <message id="UpdateDialogRemindMeLaterButtonText">
        <source>Remind me later</source>
        <translation>稍后提醒</translation>
    </message>
</context>
</TS>
