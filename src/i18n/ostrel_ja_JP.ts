<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="AccountScreenChangePassword">
        <source>Change Password</source>
        <translation>パスワードを変更</translation>
    </message>
    <message id="AccountScreenDetailsEmail">
        <source>Email</source>
        <translation>メールアドレス</translation>
    </message>
    <message id="AccountScreenDetailsExpirationDate">
        <source>Expiration date</source>
        <translation>有効期限</translation>
    </message>
    <message id="AccountScreenDetailsHeader">
        <source>YOUR ACCOUNT DETAILS</source>
        <translation>アカウント情報</translation>
    </message>
    <message id="AccountScreenDetailsReferralCode">
        <source>Referral code</source>
        <translation>紹介コード</translation>
    </message>
    <message id="AccountScreenDetailsReferralCodeCustomize">
        <source>Customize</source>
        <translation>カスタマイズ</translation>
    </message>
    <message id="AccountScreenDetailsUsername">
        <source>Username</source>
        <translation>ユーザー名</translation>
    </message>
    <message id="AccountScreenPrivacyPolicy">
        <source>Privacy Policy</source>
        <translation>プライバシーポリシー</translation>
    </message>
    <message id="AccountScreenTermsOfService">
        <source>Terms of Service</source>
        <translation>利用規約</translation>
    </message>
    <message id="AdScreenEnabledCloseButtonText">
        <source>CLOSE</source>
        <translation>閉じる</translation>
    </message>
    <message id="AffiliateAgentDetailsScreenAnonymousUser">
        <source>Anonymous user</source>
        <translation>匿名ユーザー</translation>
    </message>
    <message id="AffiliateAgentDetailsScreenAppBarTitle">
        <source>Agent Details</source>
        <translation>エージェント詳細</translation>
    </message>
    <message id="AffiliateAgentDetailsScreenListHeaderTitle">
        <source>Last joined agents:</source>
        <translation>最近参加したエージェント：</translation>
    </message>
    <message id="AffiliateAgentDetailsScreenNoAffiliatesText">
        <source>You have no affiliates yet</source>
        <translation>まだ紹介したユーザーはいません</translation>
    </message>
    <message id="AffiliateAgentDetailsScreenRegistrationDateLabelText">
        <source>Registration date</source>
        <translation>登録日</translation>
    </message>
    <message id="AffiliateAgentDetailsScreenSourceLabelText">
        <source>Source</source>
        <translation>紹介元</translation>
    </message>
    <message id="AffiliateAgentDetailsScreenTotalCountTitle">
        <source>Total agents count: {0}</source>
        <translation>エージェント総数：{0}</translation>
    </message>
    <message id="AffiliateBalanceScreenAppBarTitle">
        <source>Balance</source>
        <translation>残高</translation>
    </message>
    <message id="AffiliateBalanceScreenBodyTitle">
        <source>Commission Balance</source>
        <translation>報酬残高</translation>
    </message>
    <message id="AffiliateBalanceScreenPayoutButtonTitle">
        <source>Pay Out</source>
        <translation>出金する</translation>
    </message>
    <message id="AffiliateCommissionHistoryScreenAmountLabelText">
        <source>Amount</source>
        <translation>金額</translation>
    </message>
    <message id="AffiliateCommissionHistoryScreenAnonymousUser">
        <source>Anonymous user</source>
        <translation>匿名ユーザー</translation>
    </message>
    <message id="AffiliateCommissionHistoryScreenAppBarTitle">
        <source>Commission History</source>
        <translation>報酬履歴</translation>
    </message>
    <message id="AffiliateCommissionHistoryScreenDateLabelText">
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message id="AffiliateCommissionHistoryScreenListHeaderTitle">
        <source>Last received commissions:</source>
        <translation>最近受け取った報酬：</translation>
    </message>
    <message id="AffiliateCommissionHistoryScreenNoCommissionText">
        <source>You have no commissions yet</source>
        <translation>まだ報酬はありません</translation>
    </message>
    <message id="AffiliateCommissionHistoryScreenPayoutStatusCancelled">
        <source>Cancelled</source>
        <translation>キャンセル済み</translation>
    </message>
    <message id="AffiliateCommissionHistoryScreenPayoutStatusCompleted">
        <source>Payed Out</source>
        <translation>出金済み</translation>
    </message>
    <message id="AffiliateCommissionHistoryScreenPayoutStatusFailed">
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message id="AffiliateCommissionHistoryScreenPayoutStatusPending">
        <source>Pending</source>
        <translation>保留中</translation>
    </message>
    <message id="AffiliateCommissionHistoryScreenPayoutStatusProcessing">
        <source>Processing</source>
        <translation>処理中</translation>
    </message>
    <message id="AffiliateCommissionHistoryScreenPayoutStatusUnknown">
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
    <message id="AffiliateCommissionHistoryScreenRatioLabelText">
        <source>Ratio</source>
        <translation>料率</translation>
    </message>
    <message id="AffiliateCommissionHistoryScreenSourceLabelText">
        <source>Source</source>
        <translation>紹介元</translation>
    </message>
    <message id="AffiliateCommissionHistoryScreenStatusLabelText">
        <source>Status:</source>
        <translation>ステータス：</translation>
    </message>
    <message id="AffiliateCommissionHistoryScreenTotalCountTitle">
        <source>Total commissions count: {0}</source>
        <translation>報酬件数：{0}</translation>
    </message>
    <message id="AffiliateFreeScreenAppBarTitle">
        <source>Affiliate Free</source>
        <translation>アフィリエイト</translation>
    </message>
    <message id="AffiliateFreeScreenBodyHeaderText">
        <source>You have to upgrade to pro to be qualified for earning commission.</source>
        <translation>報酬を受け取るにはPROへのアップグレードが必要です。</translation>
    </message>
    <message id="AffiliateFreeScreenRulesLine1">
        <source>Rules:</source>
        <translation>ルール：</translation>
    </message>
    <message id="AffiliateFreeScreenRulesLine2">
        <source>Once the users you invited purchase or renew our service, you gain 20% of the amount. Minimum withdrawal amount is 20 USD.</source>
        <translation>招待したユーザーがサービスを購入または更新すると、その金額の20%を受け取れます。最低出金額は20 USDです。</translation>
    </message>
    <message id="AffiliateFreeScreenRulesLine3">
        <source>The users you invited invite others to purchase or renew our service, you gain 10% of the amount and 5% from the next level.</source>
        <translation>招待したユーザーがさらに別のユーザーを招待し、その人がサービスを購入または更新すると、その金額の10%を、さらに次のレベルからは5%を受け取れます。</translation>
    </message>
    <message id="AffiliateFreeScreenRulesLine4">
        <source>Commission can be wire transferred to global bank account.</source>
        <translation>報酬は世界中の銀行口座へ送金できます。</translation>
    </message>
    <message id="AffiliateFreeScreenUpgradeButtonTitle">
        <source>UPGRADE TO PRO</source>
        <translation>PROにアップグレード</translation>
    </message>
    <message id="AffiliatePayoutHistoryScreenAccountLabelText">
        <source>Account</source>
        <translation>口座番号</translation>
    </message>
    <message id="AffiliatePayoutHistoryScreenAmountLabelText">
        <source>Amount:</source>
        <translation>金額：</translation>
    </message>
    <message id="AffiliatePayoutHistoryScreenAppBarTitle">
        <source>Pay Out History</source>
        <translation>出金履歴</translation>
    </message>
    <message id="AffiliatePayoutHistoryScreenBankLabelText">
        <source>Bank</source>
        <translation>銀行</translation>
    </message>
    <message id="AffiliatePayoutHistoryScreenNoPayoutsText">
        <source>You have no payouts yet</source>
        <translation>まだ出金履歴はありません</translation>
    </message>
    <message id="AffiliatePayoutHistoryScreenPayeeLabelText">
        <source>Payee</source>
        <translation>受取人</translation>
    </message>
    <message id="AffiliatePayoutHistoryScreenStatusLabelText">
        <source>Status</source>
        <translation>ステータス</translation>
    </message>
    <message id="AffiliatePayoutHistoryScreenTimeLabelText">
        <source>Time</source>
        <translation>日時</translation>
    </message>
    <message id="AffiliatePayoutScreenAccountInputHintText">
        <source>Enter your account here</source>
        <translation>口座番号を入力</translation>
    </message>
    <message id="AffiliatePayoutScreenAccountLabelText">
        <source>Account</source>
        <translation>口座番号</translation>
    </message>
    <message id="AffiliatePayoutScreenAmountLabelText">
        <source>Amount</source>
        <translation>金額</translation>
    </message>
    <message id="AffiliatePayoutScreenAppBarTitle">
        <source>Pay Out</source>
        <translation>出金</translation>
    </message>
    <message id="AffiliatePayoutScreenBankInputHintText">
        <source>Enter your bank name here</source>
        <translation>銀行名を入力</translation>
    </message>
    <message id="AffiliatePayoutScreenBankLabelText">
        <source>Bank</source>
        <translation>銀行</translation>
    </message>
    <message id="AffiliatePayoutScreenConfirmButtonTitle">
        <source>Confirm</source>
        <translation>確定</translation>
    </message>
    <message id="AffiliatePayoutScreenErrorDialogText">
        <source>Failed to create a payout. Please, try again later.</source>
        <translation>出金リクエストを作成できませんでした。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message id="AffiliatePayoutScreenPayeeInputHintText">
        <source>Enter your name here</source>
        <translation>お名前を入力</translation>
    </message>
    <message id="AffiliatePayoutScreenPayeeLabelText">
        <source>Payee</source>
        <translation>受取人</translation>
    </message>
    <message id="AffiliatePayoutScreenSuccessDialogText">
        <source>Payout is successfully created.</source>
        <translation>出金リクエストを作成しました。</translation>
    </message>
    <message id="AffiliateScreenAgentDetailsMenuItemText">
        <source>Agent Details</source>
        <translation>エージェント詳細</translation>
    </message>
    <message id="AffiliateScreenAppBarTitle">
        <source>Affiliate</source>
        <translation>アフィリエイト</translation>
    </message>
    <message id="AffiliateScreenBalanceMenuItemText">
        <source>Balance</source>
        <translation>残高</translation>
    </message>
    <message id="AffiliateScreenCommissionHistoryMenuItemText">
        <source>Commission History</source>
        <translation>報酬履歴</translation>
    </message>
    <message id="AffiliateScreenPayoutHistoryMenuItemText">
        <source>Payout History</source>
        <translation>出金履歴</translation>
    </message>
    <message id="AnnouncementsScreenAppBarTitle">
        <source>Announcements</source>
        <translation>お知らせ</translation>
    </message>
    <message id="BindReferralCodeScreenAppBarTitle">
        <source>Referral Code</source>
        <translation>紹介コード</translation>
    </message>
    <message id="BindReferralCodeScreenBindButtonTitle">
        <source>Bind</source>
        <translation>登録</translation>
    </message>
    <message id="BindReferralCodeScreenBodyTitle">
        <source>BIND REFERRAL CODE</source>
        <translation>紹介コードを登録</translation>
    </message>
    <message id="BindReferralCodeScreenCantBindOwnCodeErrorDialogText">
        <source>You can&apos;t bind your own referral code.</source>
        <translation>ご自身の紹介コードは登録できません。</translation>
    </message>
    <message id="BindReferralCodeScreenCodeAlreadyBindedErrorDialogText">
        <source>Referral code was already binded on this account.</source>
        <translation>このアカウントには既に紹介コードが登録されています。</translation>
    </message>
    <message id="BindReferralCodeScreenCodeInputHintText">
        <source>Please enter the code</source>
        <translation>コードを入力してください</translation>
    </message>
    <message id="BindReferralCodeScreenFailedToBindCodeErrorDialogText">
        <source>Failed to bind the code.

Please, try again later.</source>
        <translation>コードを登録できませんでした。

しばらくしてからもう一度お試しください。</translation>
    </message>
    <message id="BindReferralCodeScreenInvalidCodeErrorDialogText">
        <source>Invalid referral code.

Please, check your input.</source>
        <translation>紹介コードが無効です。

入力内容をご確認ください。</translation>
    </message>
    <message id="BindReferralCodeScreenMaximumLengthErrorDialogText">
        <source>Maximum length is 25 characters</source>
        <translation>25文字以内で入力してください</translation>
    </message>
    <message id="BindReferralCodeScreenMinimumLengthErrorDialogText">
        <source>Minimum length is 6 characters</source>
        <translation>6文字以上で入力してください</translation>
    </message>
    <message id="ChangePasswordScreenBodyTitle">
        <source>CHANGE PASSWORD</source>
        <translation>パスワード変更</translation>
    </message>
    <message id="ChangePasswordScreenConfirmButtonText">
        <source>Confirm</source>
        <translation>確定</translation>
    </message>
    <message id="ChangePasswordScreenConfirmNewPasswordInputHintText">
        <source>Confirm New Password</source>
        <translation>新しいパスワード（確認）</translation>
    </message>
    <message id="ChangePasswordScreenFailedToChangePasswordDialogText">
        <source>Failed to change password</source>
        <translation>パスワードを変更できませんでした</translation>
    </message>
    <message id="ChangePasswordScreenNewPasswordInputHintText">
        <source>New Password</source>
        <translation>新しいパスワード</translation>
    </message>
    <message id="ChangePasswordScreenSuccededToChangePasswordDialogText">
        <source>Your password has been successfully changed</source>
        <translation>パスワードを変更しました</translation>
    </message>
    <message id="CommonErrorDialogHeaderTitle">
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message id="CommonErrorDialogUnexpectedErrorText">
        <source>Unexpected error</source>
        <translation>予期しないエラーが発生しました</translation>
    </message>
    <message id="CommonLoadFailedText">
        <source>Loading failed</source>
        <translation>読み込みに失敗しました</translation>
    </message>
    <message id="CommonRefreshButtonTitle">
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message id="CommonTryAgainButtonTitle">
        <source>Try again</source>
        <translation>再試行</translation>
    </message>
    <message id="CustomizeCodeScreenAppBarTitle">
        <source>Customize Code</source>
        <translation>コードのカスタマイズ</translation>
    </message>
    <message id="CustomizeCodeScreenBodyTitle">
        <source>CUSTOMIZE CODE</source>
        <translation>コードをカスタマイズ</translation>
    </message>
    <message id="CustomizeCodeScreenConfirmButtonTitle">
        <source>Confirm</source>
        <translation>確定</translation>
    </message>
    <message id="CustomizeCodeScreenFailedToCustomizeCodeErrorDialogText">
        <source>Failed to customize the code</source>
        <translation>コードを変更できませんでした</translation>
    </message>
    <message id="CustomizeCodeScreenMaximumLengthErrorDialogText">
        <source>Maximum length is 25 characters</source>
        <translation>25文字以内で入力してください</translation>
    </message>
    <message id="CustomizeCodeScreenMinimumLengthErrorDialogText">
        <source>Minimum length is 7 characters</source>
        <translation>7文字以上で入力してください</translation>
    </message>
    <message id="CustomizeCodeScreenNewCodeInputHintText">
        <source>Please enter the new code</source>
        <translation>新しいコードを入力してください</translation>
    </message>
    <message id="CustomizeCodeScreenReferallCodeUnavailableErrorDialogText">
        <source>This referral code is not available</source>
        <translation>この紹介コードは使用できません</translation>
    </message>
    <message id="CustomizeCodeScreenReferralCodeAlreadyCustomizedErrorDialogText">
        <source>Referral code was already customized</source>
        <translation>紹介コードは既に変更済みです</translation>
    </message>
    <message id="DNSCryptServiceFailedToInstallDialogText">
        <source>DNSCrypt proxy service failed to reinstall</source>
        <translation>DNSCrypt プロキシサービスを再インストールできませんでした</translation>
    </message>
    <message id="DNSCryptServiceNotInstalledDialogContinueButtonText">
        <source>Continue</source>
        <translation>続ける</translation>
    </message>
    <message id="DNSCryptServiceNotInstalledDialogInstallServiceButtonText">
        <source>Install service</source>
        <translation>サービスをインストール</translation>
    </message>
    <message id="DNSCryptServiceNotInstalledDialogText">
        <source>DNSCrypt proxy service is not installed. Do you want to install it?</source>
        <translation>DNSCrypt プロキシサービスがインストールされていません。インストールしますか？</translation>
    </message>
    <message id="DNSCryptServiceSuccessfullyInstalledDialogText">
        <source>DNSCrypt proxy service has been successfully installed and now running</source>
        <translation>DNSCrypt プロキシサービスをインストールし、実行を開始しました</translation>
    </message>
    <message id="DNSScreenModeHeader">
        <source>Mode</source>
        <translation>モード</translation>
    </message>
    <message id="DNSScreenOverVPNLabel">
        <source>Over VPN</source>
        <translation>VPN経由</translation>
    </message>
    <message id="DNSScreenPrimaryDNSHeader">
        <source>Primary DNS</source>
        <translation>プライマリDNS</translation>
    </message>
    <message id="DNSScreenRestartConnectionIsNeededDialogText">
        <source>You need to restart the VPN connection for DNS settings to take effect</source>
        <translation>DNS設定を反映するには、VPN接続を再接続してください</translation>
    </message>
    <message id="DNSScreenSecondaryDNSHeader">
        <source>Secondary DNS</source>
        <translation>セカンダリDNS</translation>
    </message>
    <message id="DNSScreenTCPFallbackMode">
        <source>Mode 1</source>
        <translation>モード 1</translation>
    </message>
    <message id="DNSScreenTCPFallbackModeDescription">
        <source>Slower, but more stable</source>
        <translation>低速ですが、より安定しています</translation>
    </message>
    <message id="DNSScreenTCPOverrideMode">
        <source>Mode 2</source>
        <translation>モード 2</translation>
    </message>
    <message id="DNSScreenTCPOverrideModeDescription">
        <source>Faster, but less stable</source>
        <translation>高速ですが、安定性は低めです</translation>
    </message>
    <message id="DNSScreenTitle">
        <source>DNS Settings</source>
        <translation>DNS設定</translation>
    </message>
    <message id="DesktopNotificationConnectedTemplate">
        <source>Connected to {0}</source>
        <translation>{0} に接続しました</translation>
    </message>
    <message id="DesktopNotificationConnectionLostText">
        <source>Connection lost</source>
        <translation>接続が切れました</translation>
    </message>
    <message id="DesktopServiceEngineMissingDialogText">
        <source>Ostrel background service cannot run: its proxy engine v2ray is not installed. Install the package v2ray, then connect again.</source>
        <translation>Ostrel バックグラウンドサービスを実行できません：プロキシエンジン v2ray がインストールされていません。v2ray パッケージをインストールしてから、もう一度接続してください。</translation>
    </message>
    <message id="DesktopServiceStartFailedDialogText">
        <source>Failed to start Ostrel background service</source>
        <translation>Ostrel バックグラウンドサービスを開始できませんでした</translation>
    </message>
    <message id="DesktopServiceStartedDialogText">
        <source>Ostrel background service was not running and has been started</source>
        <translation>Ostrel バックグラウンドサービスが実行されていなかったため、開始しました</translation>
    </message>
    <message id="DesktopTrafficTemplate">
        <source>Down {0}/s ({1}), up {2}/s ({3})</source>
        <translation>受信 {0}/s（{1}）、送信 {2}/s（{3}）</translation>
    </message>
    <message id="DesktopTrayConnectItem">
        <source>Connect</source>
        <translation>接続</translation>
    </message>
    <message id="DesktopTrayCopyProxyAddressItem">
        <source>Copy proxy address</source>
        <translation>プロキシアドレスをコピー</translation>
    </message>
    <message id="DesktopTrayCopyProxyShellLineItem">
        <source>Copy proxy shell command</source>
        <translation>プロキシのシェルコマンドをコピー</translation>
    </message>
    <message id="DesktopTrayDisconnectItem">
        <source>Disconnect</source>
        <translation>切断</translation>
    </message>
    <message id="DesktopTrayHiddenNoticeText">
        <source>Ostrel keeps running in the tray. Choose Quit in its menu to end it.</source>
        <translation>Ostrel はトレイで動作し続けます。終了するには、メニューの「終了」を選んでください。</translation>
    </message>
    <message id="DesktopTrayNoRegionText">
        <source>No region selected</source>
        <translation>地域が選択されていません</translation>
    </message>
    <message id="DesktopTrayNotSignedInText">
        <source>Not signed in</source>
        <translation>サインインしていません</translation>
    </message>
    <message id="DesktopTrayQuitItem">
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message id="DesktopTrayRegionTemplate">
        <source>Region: {0}</source>
        <translation>地域：{0}</translation>
    </message>
    <message id="DesktopTrayShowWindowItem">
        <source>Show window</source>
        <translation>ウィンドウを表示</translation>
    </message>
    <message id="DesktopTrayStateConnected">
        <source>Connected</source>
        <translation>接続済み</translation>
    </message>
    <message id="DesktopTrayStateConnecting">
        <source>Connecting…</source>
        <translation>接続中…</translation>
    </message>
    <message id="DesktopTrayStateDisconnected">
        <source>Disconnected</source>
        <translation>未接続</translation>
    </message>
    <message id="DesktopTrayStateDisconnecting">
        <source>Disconnecting…</source>
        <translation>切断中…</translation>
    </message>
    <message id="DesktopTrayStateReconnecting">
        <source>Reconnecting…</source>
        <translation>再接続中…</translation>
    </message>
    <message id="DesktopTrayTimeTemplate">
        <source>Time: {0}</source>
        <translation>接続時間：{0}</translation>
    </message>
    <message id="DisallowAppListScreenConfirmButtonText">
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message id="DisallowAppListScreenTitle">
        <source>Select disallowed apps</source>
        <translation>VPNを使用しないアプリを選択</translation>
    </message>
    <message id="ForgotPasswordScreenAccountNotFoundDialogText">
        <source>Account not found</source>
        <translation>アカウントが見つかりません</translation>
    </message>
    <message id="ForgotPasswordScreenBodyFooterText">
        <source>Don&apos;t forget to check your spam or trash box.</source>
        <translation>迷惑メールフォルダやごみ箱もご確認ください。</translation>
    </message>
    <message id="ForgotPasswordScreenBodyTitle">
        <source>RESET PASSWORD</source>
        <translation>パスワードの再設定</translation>
    </message>
    <message id="ForgotPasswordScreenConfirmButtonText">
        <source>Confirm</source>
        <translation>確定</translation>
    </message>
    <message id="ForgotPasswordScreenConfirmNewPasswordInputHintText">
        <source>Confirm New Password</source>
        <translation>新しいパスワード（確認）</translation>
    </message>
    <message id="ForgotPasswordScreenEmailInputHintText">
        <source>Enter your E-mail</source>
        <translation>メールアドレスを入力</translation>
    </message>
    <message id="ForgotPasswordScreenFailedToChangePasswordDialogText">
        <source>Failed to change password</source>
        <translation>パスワードを変更できませんでした</translation>
    </message>
    <message id="ForgotPasswordScreenFailedToSendVerificationCodeDialogText">
        <source>Failed to send verification code</source>
        <translation>確認コードを送信できませんでした</translation>
    </message>
    <message id="ForgotPasswordScreenNewPasswordInputHintText">
        <source>New Password</source>
        <translation>新しいパスワード</translation>
    </message>
    <message id="ForgotPasswordScreenPasswordChangedDialogText">
        <source>Your password was changed. Please, sign in with the new password.</source>
        <translation>パスワードが変更されました。新しいパスワードでログインしてください。</translation>
    </message>
    <message id="ForgotPasswordScreenSendButtonAccessibleName">
        <source>Send code</source>
        <translation>コードを送信</translation>
    </message>
    <message id="ForgotPasswordScreenSendButtonTitle">
        <source>Send</source>
        <translation>送信</translation>
    </message>
    <message id="ForgotPasswordScreenSendButtonWithTimerAccessibleName">
        <source>Send code, {0} seconds left</source>
        <translation>コードを送信、残り {0} 秒</translation>
    </message>
    <message id="ForgotPasswordScreenSendButtonWithTimerTitle">
        <source>{0} s</source>
        <translation>{0}秒</translation>
    </message>
    <message id="ForgotPasswordScreenVerificationCodeInputHintText">
        <source>Verification code</source>
        <translation>確認コード</translation>
    </message>
    <message id="ForgotPasswordScreenVerificationCodeSentDialogText">
        <source>Check your email for the verification code</source>
        <translation>確認コードをメールで送信しました。メールをご確認ください</translation>
    </message>
    <message id="InstallServiceFailedToInstallDialogText">
        <source>Failed to install Ostrel background service</source>
        <translation>Ostrel バックグラウンドサービスをインストールできませんでした</translation>
    </message>
    <message id="InstallServiceNotInstalledDialogContinueButtonText">
        <source>Continue</source>
        <translation>続ける</translation>
    </message>
    <message id="InstallServiceNotInstalledDialogInstallServiceButtonText">
        <source>Install service</source>
        <translation>サービスをインストール</translation>
    </message>
    <message id="InstallServiceNotInstalledDialogText">
        <source>Ostrel background service is not installed. Do you want to install it?</source>
        <translation>Ostrel バックグラウンドサービスがインストールされていません。インストールしますか？</translation>
    </message>
    <message id="InstallServicePermissionsDialogHeaderTitle">
        <source>Ostrel is installing the background service</source>
        <translation>Ostrel がバックグラウンドサービスをインストールしています</translation>
    </message>
    <message id="InstallServiceSuccessfullyInstalledDialogText">
        <source>Ostrel background service has been successfully installed and now running</source>
        <translation>Ostrel バックグラウンドサービスをインストールし、実行を開始しました</translation>
    </message>
    <message id="LanguageScreenTitle">
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message id="LocaleCode">
        <source>en_US</source>
        <translation>ja_JP</translation>
    </message>
    <message id="LogScreenAppBarTitle">
        <source>Logs</source>
        <translation>ログ</translation>
    </message>
    <message id="LogScreenClientTabTitle">
        <source>App</source>
        <translation>アプリ</translation>
    </message>
    <message id="LogScreenCopiedText">
        <source>Copied to the clipboard</source>
        <translation>クリップボードにコピーしました</translation>
    </message>
    <message id="LogScreenCopyButtonTitle">
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message id="LogScreenExportButtonTitle">
        <source>Export diagnostics</source>
        <translation>診断情報をエクスポート</translation>
    </message>
    <message id="LogScreenExportDialogTitle">
        <source>Save diagnostics</source>
        <translation>診断情報を保存</translation>
    </message>
    <message id="LogScreenExportFailedTemplate">
        <source>The diagnostics could not be saved: {0}</source>
        <translation>診断情報を保存できませんでした: {0}</translation>
    </message>
    <message id="LogScreenExportSavedTemplate">
        <source>The diagnostics were saved to {0}. Send this file to the support desk.</source>
        <translation>診断情報を {0} に保存しました。このファイルをサポートにお送りください。</translation>
    </message>
    <message id="LogScreenFilterHintText">
        <source>Filter lines</source>
        <translation>行を絞り込む</translation>
    </message>
    <message id="LogScreenLinesAccessibleName">
        <source>Log lines</source>
        <translation>ログの行</translation>
    </message>
    <message id="LogScreenNoLinesText">
        <source>No log lines yet.</source>
        <translation>ログはまだありません。</translation>
    </message>
    <message id="LogScreenNoMatchText">
        <source>No line matches the filter.</source>
        <translation>条件に一致する行はありません。</translation>
    </message>
    <message id="LogScreenServiceTabTitle">
        <source>Background service</source>
        <translation>バックグラウンドサービス</translation>
    </message>
    <message id="LoginScreenBodyTitle">
        <source>SIGN IN</source>
        <translation>ログイン</translation>
    </message>
    <message id="LoginScreenFailedToLoginDialogText">
        <source>Failed to login. Please, check your password.</source>
        <translation>ログインできませんでした。パスワードをご確認ください。</translation>
    </message>
    <message id="LoginScreenForgotPasswordButtonText">
        <source>Forgot password?</source>
        <translation>パスワードをお忘れですか？</translation>
    </message>
    <message id="LoginScreenPasswordInputHintText">
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message id="LoginScreenSignInButtonNormalTitle">
        <source>Sign In</source>
        <translation>ログイン</translation>
    </message>
    <message id="LoginScreenSignInButtonSigningTitle">
        <source>Signing in ...</source>
        <translation>ログイン中 ...</translation>
    </message>
    <message id="LoginScreenUsernameInputHintText">
        <source>Username/E-mail</source>
        <translation>ユーザー名/メールアドレス</translation>
    </message>
    <message id="MainScreenAccountHasExpiredText">
        <source>Your PRO account has expired!</source>
        <translation>PROアカウントの有効期限が切れました！</translation>
    </message>
    <message id="MainScreenConnectButtonTitleConnect">
        <source>CONNECT VPN</source>
        <translation>VPNに接続</translation>
    </message>
    <message id="MainScreenConnectButtonTitleDisconnect">
        <source>DISCONNECT VPN</source>
        <translation>VPNを切断</translation>
    </message>
    <message id="MainScreenCopyProxyAddressButtonTitle">
        <source>Copy proxy address</source>
        <translation>プロキシアドレスをコピー</translation>
    </message>
    <message id="MainScreenCopyProxyShellLineButtonTitle">
        <source>Copy shell command</source>
        <translation>シェルコマンドをコピー</translation>
    </message>
    <message id="MainScreenCustomerSupportButtonTitle">
        <source>Customer Support</source>
        <translation>カスタマーサポート</translation>
    </message>
    <message id="MainScreenFreeTrialHasExpiredText">
        <source>Your free trial has expired!</source>
        <translation>無料トライアルの期間が終了しました！</translation>
    </message>
    <message id="MainScreenPurchaseButtonTitle">
        <source>PURCHASE</source>
        <translation>購入</translation>
    </message>
    <message id="MainScreenReconnectingText">
        <source>Connection lost. Reconnecting…</source>
        <translation>接続が切れました。再接続中…</translation>
    </message>
    <message id="MainScreenSelectNodeButtonEmptyText">
        <source>Please, select a region</source>
        <translation>地域を選択してください</translation>
    </message>
    <message id="MainScreenSelectNodeButtonTitle">
        <source>Region</source>
        <translation>地域</translation>
    </message>
    <message id="MainScreenSmallUpgradeButtonTitle">
        <source>UPGRADE</source>
        <translation>アップグレード</translation>
    </message>
    <message id="MainScreenSpeedTemplate">
        <source>{0}/s</source>
        <translation>{0}/s</translation>
    </message>
    <message id="MainScreenStatsDownload">
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message id="MainScreenStatsTime">
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message id="MainScreenStatsUpload">
        <source>Upload</source>
        <translation>アップロード</translation>
    </message>
    <message id="NodeListScreenAddFavouriteText">
        <source>Add to favourites</source>
        <translation>お気に入りに追加</translation>
    </message>
    <message id="NodeListScreenAllRegionsTitle">
        <source>All regions</source>
        <translation>すべての地域</translation>
    </message>
    <message id="NodeListScreenAppBarTitle">
        <source>Servers</source>
        <translation>サーバー</translation>
    </message>
    <message id="NodeListScreenFastestRegionTitle">
        <source>Fastest region</source>
        <translation>最速の地域</translation>
    </message>
    <message id="NodeListScreenFavouritesTitle">
        <source>Favourites</source>
        <translation>お気に入り</translation>
    </message>
    <message id="NodeListScreenLatencyText">
        <source>{0} ms</source>
        <translation>{0} ms</translation>
    </message>
    <message id="NodeListScreenMeasuringText">
        <source>Measuring…</source>
        <translation>測定中…</translation>
    </message>
    <message id="NodeListScreenNoRegionAnswersText">
        <source>No region answers</source>
        <translation>応答する地域がありません</translation>
    </message>
    <message id="NodeListScreenNothingFoundText">
        <source>No region matches your search</source>
        <translation>検索に一致する地域はありません</translation>
    </message>
    <message id="NodeListScreenRemoveFavouriteText">
        <source>Remove from favourites</source>
        <translation>お気に入りから削除</translation>
    </message>
    <message id="NodeListScreenSearchInputHintText">
        <source>Search regions</source>
        <translation>地域を検索</translation>
    </message>
    <message id="NodeListScreenSortByLatencyTitle">
        <source>Sort by latency</source>
        <translation>遅延の少ない順に並べ替え</translation>
    </message>
    <message id="ProxyAddressCopiedText">
        <source>Proxy address copied</source>
        <translation>プロキシアドレスをコピーしました</translation>
    </message>
    <message id="ProxyShellLineCopiedText">
        <source>Shell command copied</source>
        <translation>シェルコマンドをコピーしました</translation>
    </message>
    <message id="PurchaseScreenAppBarTitle">
        <source>Purchase</source>
        <translation>購入</translation>
    </message>
    <message id="PurchaseScreenBodyHeaderTitle">
        <source>All packages come with unlimited data</source>
        <translation>すべてのプランでデータ通信量は無制限です</translation>
    </message>
    <message id="PurchaseScreenFailedToPurchaseErrorDialogText">
        <source>Failed to purchase the plan. Please, try again later.</source>
        <translation>プランを購入できませんでした。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message id="PurchaseScreenLoadingPaymentsPlansText">
        <source>Loading payment plans ...</source>
        <translation>プランを読み込んでいます ...</translation>
    </message>
    <message id="PurchaseScreenPayNodeButtonTitleTemplate">
        <source>Pay now ${0}</source>
        <translation>今すぐ支払う ${0}</translation>
    </message>
    <message id="PurchaseScreenPaymentMethodsHeaderText">
        <source>Payment Method</source>
        <translation>お支払い方法</translation>
    </message>
    <message id="PurchaseScreenPriceAmountPerDayTemplate">
        <source>${0} per day</source>
        <translation>1日あたり ${0}</translation>
    </message>
    <message id="PurchaseScreenProcessingPaymentText">
        <source>Processing payment ...</source>
        <translation>お支払いを処理しています ...</translation>
    </message>
    <message id="PushNotificationDialogOpenInBrowserButtonTitle">
        <source>Open in browser</source>
        <translation>ブラウザで開く</translation>
    </message>
    <message id="SettingsScreenAccountDetailsTitle">
        <source>Account</source>
        <translation>アカウント</translation>
    </message>
    <message id="SettingsScreenAffiliateTitle">
        <source>Affiliate</source>
        <translation>アフィリエイト</translation>
    </message>
    <message id="SettingsScreenAppBarTitle">
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message id="SettingsScreenBindReferralCodeTitle">
        <source>Bind referral code</source>
        <translation>紹介コードを登録</translation>
    </message>
    <message id="SettingsScreenConnectAtStartTitle">
        <source>Connect at start</source>
        <translation>起動時に接続</translation>
    </message>
    <message id="SettingsScreenCustomerSupportTitle">
        <source>Customer Support</source>
        <translation>カスタマーサポート</translation>
    </message>
    <message id="SettingsScreenDisallowAppsCountTemplate">
        <source>{0} apps</source>
        <translation>{0}つのアプリ</translation>
    </message>
    <message id="SettingsScreenDisallowAppsNoneText">
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message id="SettingsScreenDisallowAppsTitle">
        <source>Disallow apps to use VPN</source>
        <translation>VPNを使用しないアプリ</translation>
    </message>
    <message id="SettingsScreenGlobalRoutingLockedText">
        <source>Disconnect to change</source>
        <translation>切断すると変更できます</translation>
    </message>
    <message id="SettingsScreenGlobalRoutingModeTitle">
        <source>Enable Global Routing</source>
        <translation>グローバルルーティングを有効化</translation>
    </message>
    <message id="SettingsScreenHeaderText">
        <source>Fastest Servers, Many Regions Available</source>
        <translation>高速サーバー、多数の地域に対応</translation>
    </message>
    <message id="SettingsScreenLanguageAutomatic">
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message id="SettingsScreenLanguageTitle">
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message id="SettingsScreenLaunchAtLoginTitle">
        <source>Launch at login</source>
        <translation>ログイン時に起動</translation>
    </message>
    <message id="SettingsScreenLogOutTitle">
        <source>Log out</source>
        <translation>ログアウト</translation>
    </message>
    <message id="SettingsScreenLogsTitle">
        <source>Logs and diagnostics</source>
        <translation>ログと診断情報</translation>
    </message>
    <message id="SettingsScreenNotificationsTitle">
        <source>Notifications</source>
        <translation>通知</translation>
    </message>
    <message id="SettingsScreenPolicyTitle">
        <source>Privacy Policy</source>
        <translation>プライバシーポリシー</translation>
    </message>
    <message id="SettingsScreenReconnectTitle">
        <source>Reconnect automatically</source>
        <translation>切断時に再接続</translation>
    </message>
    <message id="SettingsScreenSOCKSPortsTitle">
        <source>Local SOCKS Ports Setting</source>
        <translation>ローカルSOCKSポート設定</translation>
    </message>
    <message id="SettingsScreenShareAppCopiedText">
        <source>Share text copied to the clipboard</source>
        <translation>共有テキストをクリップボードにコピーしました</translation>
    </message>
    <message id="SettingsScreenShareAppTitle">
        <source>Share App</source>
        <translation>アプリを共有</translation>
    </message>
    <message id="SettingsScreenShowConnectionStatsTitle">
        <source>Show Connection Statistics</source>
        <translation>接続統計を表示</translation>
    </message>
    <message id="SettingsScreenSystemProxyNoDesktopText">
        <source>No GNOME or KDE desktop found</source>
        <translation>GNOME または KDE が見つかりません</translation>
    </message>
    <message id="SettingsScreenSystemProxyTitle">
        <source>System proxy while connected</source>
        <translation>接続中はシステムプロキシを使用</translation>
    </message>
    <message id="SettingsScreenTermsTitle">
        <source>Terms of Service</source>
        <translation>利用規約</translation>
    </message>
    <message id="SettingsScreenThemeTitle">
        <source>Appearance</source>
        <translation>外観</translation>
    </message>
    <message id="SignupScreenAppBarTitle">
        <source>Sign Up</source>
        <translation>新規登録</translation>
    </message>
    <message id="SignupScreenConfirmPasswordInputHintText">
        <source>Confirm your password</source>
        <translation>パスワード（確認）</translation>
    </message>
    <message id="SignupScreenEmailAlreadyTakenErrorDialogText">
        <source>Email already taken</source>
        <translation>このメールアドレスは既に使用されています</translation>
    </message>
    <message id="SignupScreenEmailIsInvalidText">
        <source>Entered email is invalid</source>
        <translation>メールアドレスが正しくありません</translation>
    </message>
    <message id="SignupScreenFailedToSignupErrorDialogText">
        <source>Failed to sign up</source>
        <translation>登録できませんでした</translation>
    </message>
    <message id="SignupScreenLoginButtonText">
        <source>Login, if you have an account</source>
        <translation>アカウントをお持ちの方はログイン</translation>
    </message>
    <message id="SignupScreenMinimumPasswordLengthErrorDialogText">
        <source>Minimum password length is 6 characters</source>
        <translation>パスワードは6文字以上で入力してください</translation>
    </message>
    <message id="SignupScreenPasswordInputHintText">
        <source>Password (Minimum 6 characters)</source>
        <translation>パスワード（6文字以上）</translation>
    </message>
    <message id="SignupScreenPasswordsDoNotMatchText">
        <source>Passwords do not match</source>
        <translation>パスワードが一致しません</translation>
    </message>
    <message id="SignupScreenSignupButtonNormalText">
        <source>Sign Up</source>
        <translation>登録</translation>
    </message>
    <message id="SignupScreenSignupButtonSigningUpText">
        <source>Signing up ...</source>
        <translation>登録中 ...</translation>
    </message>
    <message id="SignupScreenUsernameAlreadyTakenErrorDialogText">
        <source>Username already taken</source>
        <translation>このユーザー名は既に使用されています</translation>
    </message>
    <message id="SignupScreenVerificationCodeIsInvalidErrorDialogText">
        <source>Verification code is invalid</source>
        <translation>確認コードが正しくありません</translation>
    </message>
    <message id="SocksPortScreenAppBarTitle">
        <source>SOCKS PORTS</source>
        <translation>SOCKSポート</translation>
    </message>
    <message id="SocksPortScreenChooseDifferentPortDialogErrorText">
        <source>SOCKS5 and SOCKS4 ports should be different</source>
        <translation>SOCKS5とSOCKS4には異なるポートを指定してください</translation>
    </message>
    <message id="SocksPortScreenConfirmButtonTitle">
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message id="SocksPortScreenFailedToChangePortsDialogErrorText">
        <source>Failed to change ports</source>
        <translation>ポートを変更できませんでした</translation>
    </message>
    <message id="SocksPortScreenInvalidSOCKS4PortDialogErrorText">
        <source>Invalid SOCKS4 port. Please, choose a port in range 1080-65535.</source>
        <translation>SOCKS4ポートが無効です。1080〜65535の範囲のポートを選択してください。</translation>
    </message>
    <message id="SocksPortScreenInvalidSOCKS5PortDialogErrorText">
        <source>Invalid SOCKS5 port. Please, choose a port in range 1080-65535.</source>
        <translation>SOCKS5ポートが無効です。1080〜65535の範囲のポートを選択してください。</translation>
    </message>
    <message id="SocksPortScreenPort4InputHintText">
        <source>Enter port (1080-65535)</source>
        <translation>ポートを入力（1080〜65535）</translation>
    </message>
    <message id="SocksPortScreenPort5InputHintText">
        <source>Enter port (1080-65535)</source>
        <translation>ポートを入力（1080〜65535）</translation>
    </message>
    <message id="SocksPortScreenPortIsNotAvailableWarningText">
        <source>Warning: port is not available!</source>
        <translation>警告：このポートは使用できません！</translation>
    </message>
    <message id="SocksPortScreenRestartConnectionIsNeededDialogText">
        <source>You need to restart the VPN connection for settings to take effect</source>
        <translation>設定を反映するには、VPNに再接続してください</translation>
    </message>
    <message id="SocksPortScreenSOCKS4Title">
        <source>SOCKS4 Port</source>
        <translation>SOCKS4ポート</translation>
    </message>
    <message id="SocksPortScreenSOCKS5Title">
        <source>SOCKS5 Port</source>
        <translation>SOCKS5ポート</translation>
    </message>
    <message id="SocksPortScreenServiceNotAnsweringDialogErrorText">
        <source>The Ostrel background service is not answering. Please, try again later.</source>
        <translation>Ostrel バックグラウンドサービスが応答しません。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message id="SocksPortScreenUnavailablePortForSOCKS4DialogErrorText">
        <source>Port {0} is not available for SOCKS4. Please, choose another port in range 1080-65535.</source>
        <translation>ポート {0} は利用できません. 1080〜65535の範囲の別のポートを選択してください.</translation>
    </message>
    <message id="SplashScreenCreateNewAccountButtonTitle">
        <source>Create new account</source>
        <translation>新しいアカウントを作成</translation>
    </message>
    <message id="SplashScreenFailedToLoginToAccountText">
        <source>Failed to log in to your account</source>
        <translation>アカウントにログインできませんでした</translation>
    </message>
    <message id="SplashScreenShowLogsButtonTitle">
        <source>Show logs</source>
        <translation>ログを表示</translation>
    </message>
    <message id="SplashScreenStatusTextLoading">
        <source>Loading ...</source>
        <translation>読み込み中 ...</translation>
    </message>
    <message id="SplashScreenStatusTextLogging">
        <source>Logging ...</source>
        <translation>ログイン中 ...</translation>
    </message>
    <message id="SplashScreenTryAgainButtonTitle">
        <source>Try again</source>
        <translation>再試行</translation>
    </message>
    <message id="ThemeScreenDark">
        <source>Dark</source>
        <translation>ダーク</translation>
    </message>
    <message id="ThemeScreenFollowDesktop">
        <source>Follow the desktop</source>
        <translation>デスクトップに合わせる</translation>
    </message>
    <message id="ThemeScreenLight">
        <source>Light</source>
        <translation>ライト</translation>
    </message>
    <message id="ThemeScreenTitle">
        <source>Appearance</source>
        <translation>外観</translation>
    </message>
    <message id="UpdateDialogIgnoreThisUpdateButtonText">
        <source>Ignore this update</source>
        <translation>このアップデートをスキップ</translation>
    </message>
    <message id="UpdateDialogOpenDownloadPageButtonText">
        <source>Open download url</source>
        <translation>ダウンロードページを開く</translation>
    </message>
    <message id="UpdateDialogRemindMeLaterButtonText">
        <source>Remind me later</source>
        <translation>後で通知</translation>
    </message>
</context>
</TS>
