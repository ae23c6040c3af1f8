<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="AccountScreenChangePassword">
        <source>Change Password</source>
        <translation>비밀번호 변경</translation>
    </message>
    <message id="AccountScreenDetailsEmail">
        <source>Email</source>
        <translation>이메일</translation>
    </message>
    <message id="AccountScreenDetailsExpirationDate">
        <source>Expiration date</source>
        <translation>만료일</translation>
    </message>
    <message id="AccountScreenDetailsHeader">
        <source>YOUR ACCOUNT DETAILS</source>
        <translation>계정 정보</translation>
    </message>
    <message id="AccountScreenDetailsReferralCode">
        <source>Referral code</source>
        <translation>추천 코드</translation>
    </message>
    <message id="AccountScreenDetailsReferralCodeCustomize">
        <source>Customize</source>
        <translation>변경</translation>
    </message>
    <message id="AccountScreenDetailsUsername">
        <source>Username</source>
        <translation>사용자 이름</translation>
    </message>
    <message id="AccountScreenPrivacyPolicy">
        <source>Privacy Policy</source>
        <translation>개인정보 처리방침</translation>
    </message>
    <message id="AccountScreenTermsOfService">
        <source>Terms of Service</source>
        <translation>서비스 약관</translation>
    </message>
    <message id="AdScreenEnabledCloseButtonText">
        <source>CLOSE</source>
        <translation>닫기</translation>
    </message>
    <message id="AffiliateAgentDetailsScreenAnonymousUser">
        <source>Anonymous user</source>
        <translation>익명 사용자</translation>
    </message>
    <message id="AffiliateAgentDetailsScreenAppBarTitle">
        <source>Agent Details</source>
        <translation>에이전트 정보</translation>
    </message>
    <message id="AffiliateAgentDetailsScreenListHeaderTitle">
        <source>Last joined agents:</source>
        <translation>최근 가입한 에이전트:</translation>
    </message>
    <message id="AffiliateAgentDetailsScreenNoAffiliatesText">
        <source>You have no affiliates yet</source>
        <translation>아직 초대한 회원이 없습니다</translation>
    </message>
    <message id="AffiliateAgentDetailsScreenRegistrationDateLabelText">
        <source>Registration date</source>
        <translation>가입일</translation>
    </message>
    <message id="AffiliateAgentDetailsScreenSourceLabelText">
        <source>Source</source>
        <translation>출처</translation>
    </message>
    <message id="AffiliateAgentDetailsScreenTotalCountTitle">
        <source>Total agents count: {0}</source>
        <translation>전체 에이전트 수: {0}</translation>
    </message>
    <message id="AffiliateBalanceScreenAppBarTitle">
        <source>Balance</source>
        <translation>잔액</translation>
    </message>
    <message id="AffiliateBalanceScreenBodyTitle">
        <source>Commission Balance</source>
        <translation>커미션 잔액</translation>
    </message>
    <message id="AffiliateBalanceScreenPayoutButtonTitle">
        <source>Pay Out</source>
        <translation>출금</translation>
    </message>
    <message id="AffiliateCommissionHistoryScreenAmountLabelText">
        <source>Amount</source>
        <translation>금액</translation>
    </message>
    <message id="AffiliateCommissionHistoryScreenAnonymousUser">
        <source>Anonymous user</source>
        <translation>익명 사용자</translation>
    </message>
    <message id="AffiliateCommissionHistoryScreenAppBarTitle">
        <source>Commission History</source>
        <translation>커미션 내역</translation>
    </message>
    <message id="AffiliateCommissionHistoryScreenDateLabelText">
        <source>Date</source>
        <translation>날짜</translation>
    </message>
    <message id="AffiliateCommissionHistoryScreenListHeaderTitle">
        <source>Last received commissions:</source>
        <translation>최근 받은 커미션:</translation>
    </message>
    <message id="AffiliateCommissionHistoryScreenNoCommissionText">
        <source>You have no commissions yet</source>
        <translation>아직 커미션이 없습니다</translation>
    </message>
    <message id="AffiliateCommissionHistoryScreenPayoutStatusCancelled">
        <source>Cancelled</source>
        <translation>취소됨</translation>
    </message>
    <message id="AffiliateCommissionHistoryScreenPayoutStatusCompleted">
        <source>Payed Out</source>
        <translation>출금 완료</translation>
    </message>
    <message id="AffiliateCommissionHistoryScreenPayoutStatusFailed">
        <source>Failed</source>
        <translation>실패</translation>
    </message>
    <message id="AffiliateCommissionHistoryScreenPayoutStatusPending">
        <source>Pending</source>
        <translation>대기 중</translation>
    </message>
    <message id="AffiliateCommissionHistoryScreenPayoutStatusProcessing">
        <source>Processing</source>
        <translation>처리 중</translation>
    </message>
    <message id="AffiliateCommissionHistoryScreenPayoutStatusUnknown">
        <source>Unknown</source>
        <translation>알 수 없음</translation>
    </message>
    <message id="AffiliateCommissionHistoryScreenRatioLabelText">
        <source>Ratio</source>
        <translation>비율</translation>
    </message>
    <message id="AffiliateCommissionHistoryScreenSourceLabelText">
        <source>Source</source>
        <translation>출처</translation>
    </message>
    <message id="AffiliateCommissionHistoryScreenStatusLabelText">
        <source>Status:</source>
        <translation>상태:</translation>
    </message>
    <message id="AffiliateCommissionHistoryScreenTotalCountTitle">
        <source>Total commissions count: {0}</source>
        <translation>전체 커미션 수: {0}</translation>
    </message>
    <message id="AffiliateFreeScreenAppBarTitle">
        <source>Affiliate Free</source>
        <translation>제휴 프로그램</translation>
    </message>
    <message id="AffiliateFreeScreenBodyHeaderText">
        <source>You have to upgrade to pro to be qualified for earning commission.</source>
        <translation>커미션을 받으려면 PRO로 업그레이드해야 합니다.</translation>
    </message>
    <message id="AffiliateFreeScreenRulesLine1">
        <source>Rules:</source>
        <translation>규칙:</translation>
    </message>
    <message id="AffiliateFreeScreenRulesLine2">
        <source>Once the users you invited purchase or renew our service, you gain 20% of the amount. Minimum withdrawal amount is 20 USD.</source>
        <translation>초대한 사용자가 서비스를 구매하거나 갱신하면 결제 금액의 20%를 받습니다. 최소 출금 금액은 20 USD입니다.</translation>
    </message>
    <message id="AffiliateFreeScreenRulesLine3">
        <source>The users you invited invite others to purchase or renew our service, you gain 10% of the amount and 5% from the next level.</source>
        <translation>초대한 사용자가 다른 사람을 초대해 그 사람이 서비스를 구매하거나 갱신하면 결제 금액의 10%를, 그다음 단계에서는 5%를 받습니다.</translation>
    </message>
    <message id="AffiliateFreeScreenRulesLine4">
        <source>Commission can be wire transferred to global bank account.</source>
        <translation>커미션은 전 세계 은행 계좌로 송금받을 수 있습니다.</translation>
    </message>
    <message id="AffiliateFreeScreenUpgradeButtonTitle">
        <source>UPGRADE TO PRO</source>
        <translation>PRO로 업그레이드</translation>
    </message>
    <message id="AffiliatePayoutHistoryScreenAccountLabelText">
        <source>Account</source>
        <translation>계좌번호</translation>
    </message>
    <message id="AffiliatePayoutHistoryScreenAmountLabelText">
        <source>Amount:</source>
        <translation>금액:</translation>
    </message>
    <message id="AffiliatePayoutHistoryScreenAppBarTitle">
        <source>Pay Out History</source>
        <translation>출금 내역</translation>
    </message>
    <message id="AffiliatePayoutHistoryScreenBankLabelText">
        <source>Bank</source>
        <translation>은행</translation>
    </message>
    <message id="AffiliatePayoutHistoryScreenNoPayoutsText">
        <source>You have no payouts yet</source>
        <translation>아직 출금 내역이 없습니다</translation>
    </message>
    <message id="AffiliatePayoutHistoryScreenPayeeLabelText">
        <source>Payee</source>
        <translation>수취인</translation>
    </message>
    <message id="AffiliatePayoutHistoryScreenStatusLabelText">
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message id="AffiliatePayoutHistoryScreenTimeLabelText">
        <source>Time</source>
        <translation>시간</translation>
    </message>
    <message id="AffiliatePayoutScreenAccountInputHintText">
        <source>Enter your account here</source>
        <translation>계좌번호를 입력하세요</translation>
    </message>
    <message id="AffiliatePayoutScreenAccountLabelText">
        <source>Account</source>
        <translation>계좌번호</translation>
    </message>
    <message id="AffiliatePayoutScreenAmountLabelText">
        <source>Amount</source>
        <translation>금액</translation>
    </message>
    <message id="AffiliatePayoutScreenAppBarTitle">
        <source>Pay Out</source>
        <translation>출금</translation>
    </message>
    <message id="AffiliatePayoutScreenBankInputHintText">
        <source>Enter your bank name here</source>
        <translation>은행 이름을 입력하세요</translation>
    </message>
    <message id="AffiliatePayoutScreenBankLabelText">
        <source>Bank</source>
        <translation>은행</translation>
    </message>
    <message id="AffiliatePayoutScreenConfirmButtonTitle">
        <source>Confirm</source>
        <translation>확인</translation>
    </message>
    <message id="AffiliatePayoutScreenErrorDialogText">
        <source>Failed to create a payout. Please, try again later.</source>
        <translation>출금 요청을 생성하지 못했습니다. 잠시 후 다시 시도해 주세요.</translation>
    </message>
    <message id="AffiliatePayoutScreenPayeeInputHintText">
        <source>Enter your name here</source>
        <translation>이름을 입력하세요</translation>
    </message>
    <message id="AffiliatePayoutScreenPayeeLabelText">
        <source>Payee</source>
        <translation>수취인</translation>
    </message>
    <message id="AffiliatePayoutScreenSuccessDialogText">
        <source>Payout is successfully created.</source>
        <translation>출금 요청이 생성되었습니다.</translation>
    </message>
    <message id="AffiliateScreenAgentDetailsMenuItemText">
        <source>Agent Details</source>
        <translation>에이전트 정보</translation>
    </message>
    <message id="AffiliateScreenAppBarTitle">
        <source>Affiliate</source>
        <translation>제휴 프로그램</translation>
    </message>
    <message id="AffiliateScreenBalanceMenuItemText">
        <source>Balance</source>
        <translation>잔액</translation>
    </message>
    <message id="AffiliateScreenCommissionHistoryMenuItemText">
        <source>Commission History</source>
        <translation>커미션 내역</translation>
    </message>
    <message id="AffiliateScreenPayoutHistoryMenuItemText">
        <source>Payout History</source>
        <translation>출금 내역</translation>
    </message>
    <message id="AnnouncementsScreenAppBarTitle">
        <source>Announcements</source>
        <translation>공지사항</translation>
    </message>
    <message id="BindReferralCodeScreenAppBarTitle">
        <source>Referral Code</source>
        <translation>추천 코드</translation>
    </message>
    <message id="BindReferralCodeScreenBindButtonTitle">
        <source>Bind</source>
        <translation>등록</translation>
    </message>
    <message id="BindReferralCodeScreenBodyTitle">
        <source>BIND REFERRAL CODE</source>
        <translation>추천 코드 등록</translation>
    </message>
    <message id="BindReferralCodeScreenCantBindOwnCodeErrorDialogText">
        <source>You can&apos;t bind your own referral code.</source>
        <translation>본인의 추천 코드는 등록할 수 없습니다.</translation>
    </message>
    <message id="BindReferralCodeScreenCodeAlreadyBindedErrorDialogText">
        <source>Referral code was already binded on this account.</source>
        <translation>이 계정에는 이미 추천 코드가 등록되어 있습니다.</translation>
    </message>
    <message id="BindReferralCodeScreenCodeInputHintText">
        <source>Please enter the code</source>
        <translation>코드를 입력하세요</translation>
    </message>
    <message id="BindReferralCodeScreenFailedToBindCodeErrorDialogText">
        <source>Failed to bind the code.

Please, try again later.</source>
        <translation>코드를 등록하지 못했습니다.

잠시 후 다시 시도해 주세요.</translation>
    </message>
    <message id="BindReferralCodeScreenInvalidCodeErrorDialogText">
        <source>Invalid referral code.

Please, check your input.</source>
        <translation>유효하지 않은 추천 코드입니다.

입력한 내용을 확인해 주세요.</translation>
    </message>
    <message id="BindReferralCodeScreenMaximumLengthErrorDialogText">
        <source>Maximum length is 25 characters</source>
        <translation>최대 25자까지 입력할 수 있습니다</translation>
    </message>
    <message id="BindReferralCodeScreenMinimumLengthErrorDialogText">
        <source>Minimum length is 6 characters</source>
        <translation>최소 6자 이상 입력해야 합니다</translation>
    </message>
    <message id="ChangePasswordScreenBodyTitle">
        <source>CHANGE PASSWORD</source>
        <translation>비밀번호 변경</translation>
    </message>
    <message id="ChangePasswordScreenConfirmButtonText">
        <source>Confirm</source>
        <translation>확인</translation>
    </message>
    <message id="ChangePasswordScreenConfirmNewPasswordInputHintText">
        <source>Confirm New Password</source>
        <translation>새 비밀번호 확인</translation>
    </message>
    <message id="ChangePasswordScreenFailedToChangePasswordDialogText">
        <source>Failed to change password</source>
        <translation>비밀번호를 변경하지 못했습니다</translation>
    </message>
    <message id="ChangePasswordScreenNewPasswordInputHintText">
        <source>New Password</source>
        <translation>새 비밀번호</translation>
    </message>
    <message id="ChangePasswordScreenSuccededToChangePasswordDialogText">
        <source>Your password has been successfully changed</source>
        <translation>비밀번호가 변경되었습니다</translation>
    </message>
    <message id="CommonErrorDialogHeaderTitle">
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message id="CommonErrorDialogOKButtonTitle">
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message id="CommonErrorDialogUnexpectedErrorText">
        <source>Unexpected error</source>
        <translation>예기치 않은 오류가 발생했습니다</translation>
    </message>
    <message id="CommonLoadFailedText">
        <source>Loading failed</source>
        <translation>불러오지 못했습니다</translation>
    </message>
    <message id="CommonRefreshButtonTitle">
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message id="CommonTryAgainButtonTitle">
        <source>Try again</source>
        <translation>다시 시도</translation>
    </message>
    <message id="CustomizeCodeScreenAppBarTitle">
        <source>Customize Code</source>
        <translation>코드 변경</translation>
    </message>
    <message id="CustomizeCodeScreenBodyTitle">
        <source>CUSTOMIZE CODE</source>
        <translation>추천 코드 변경</translation>
    </message>
    <message id="CustomizeCodeScreenConfirmButtonTitle">
        <source>Confirm</source>
        <translation>확인</translation>
    </message>
    <message id="CustomizeCodeScreenFailedToCustomizeCodeErrorDialogText">
        <source>Failed to customize the code</source>
        <translation>코드를 변경하지 못했습니다</translation>
    </message>
    <message id="CustomizeCodeScreenMaximumLengthErrorDialogText">
        <source>Maximum length is 25 characters</source>
        <translation>최대 25자까지 입력할 수 있습니다</translation>
    </message>
    <message id="CustomizeCodeScreenMinimumLengthErrorDialogText">
        <source>Minimum length is 7 characters</source>
        <translation>최소 7자 이상 입력해야 합니다</translation>
    </message>
    <message id="CustomizeCodeScreenNewCodeInputHintText">
        <source>Please enter the new code</source>
        <translation>새 코드를 입력하세요</translation>
    </message>
    <message id="CustomizeCodeScreenReferallCodeUnavailableErrorDialogText">
        <source>This referral code is not available</source>
        <translation>이 추천 코드는 사용할 수 없습니다</translation>
    </message>
    <message id="CustomizeCodeScreenReferralCodeAlreadyCustomizedErrorDialogText">
        <source>Referral code was already customized</source>
        <translation>추천 코드가 이미 변경되었습니다</translation>
    </message>
    <message id="DNSCryptServiceFailedToInstallDialogText">
        <source>DNSCrypt proxy service failed to reinstall</source>
        <translation>DNSCrypt 프록시 서비스를 다시 설치하지 못했습니다</translation>
    </message>
    <message id="DNSCryptServiceNotInstalledDialogContinueButtonText">
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message id="DNSCryptServiceNotInstalledDialogInstallServiceButtonText">
        <source>Install service</source>
        <translation>서비스 설치</translation>
    </message>
    <message id="DNSCryptServiceNotInstalledDialogText">
        <source>DNSCrypt proxy service is not installed. Do you want to install it?</source>
        <translation>DNSCrypt 프록시 서비스가 설치되어 있지 않습니다. 설치하시겠습니까?</translation>
    </message>
    <message id="DNSCryptServiceSuccessfullyInstalledDialogText">
        <source>DNSCrypt proxy service has been successfully installed and now running</source>
        <translation>DNSCrypt 프록시 서비스가 설치되어 실행 중입니다</translation>
    </message>
    <message id="DNSScreenModeHeader">
        <source>Mode</source>
        <translation>모드</translation>
    </message>
    <message id="DNSScreenOverVPNLabel">
        <source>Over VPN</source>
        <translation>VPN 경유</translation>
    </message>
    <message id="DNSScreenPrimaryDNSHeader">
        <source>Primary DNS</source>
        <translation>기본 DNS</translation>
    </message>
    <message id="DNSScreenRestartConnectionIsNeededDialogText">
        <source>You need to restart the VPN connection for DNS settings to take effect</source>
        <translation>DNS 설정을 적용하려면 VPN에 다시 연결해야 합니다</translation>
    </message>
    <message id="DNSScreenSecondaryDNSHeader">
        <source>Secondary DNS</source>
        <translation>보조 DNS</translation>
    </message>
    <message id="DNSScreenTCPFallbackMode">
        <source>Mode 1</source>
        <translation>모드 1</translation>
    </message>
    <message id="DNSScreenTCPFallbackModeDescription">
        <source>Slower, but more stable</source>
        <translation>느리지만 더 안정적입니다</translation>
    </message>
    <message id="DNSScreenTCPOverrideMode">
        <source>Mode 2</source>
        <translation>모드 2</translation>
    </message>
    <message id="DNSScreenTCPOverrideModeDescription">
        <source>Faster, but less stable</source>
        <translation>빠르지만 덜 안정적입니다</translation>
    </message>
    <message id="DNSScreenTitle">
        <source>DNS Settings</source>
        <translation>DNS 설정</translation>
    </message>
    <message id="DesktopNotificationConnectedTemplate">
        <source>Connected to {0}</source>
        <translation>{0}에 연결됨</translation>
    </message>
    <message id="DesktopNotificationConnectionLostText">
        <source>Connection lost</source>
        <translation>연결이 끊어졌습니다</translation>
    </message>
    <message id="DesktopServiceEngineMissingDialogText">
        <source>Ostrel background service cannot run: its proxy engine v2ray is not installed. Install the package v2ray, then connect again.</source>
        <translation>Ostrel 백그라운드 서비스를 실행할 수 없습니다: 프록시 엔진 v2ray가 설치되어 있지 않습니다. v2ray 패키지를 설치한 후 다시 연결하세요.</translation>
    </message>
    <message id="DesktopServiceStartFailedDialogText">
        <source>Failed to start Ostrel background service</source>
        <translation>Ostrel 백그라운드 서비스를 시작하지 못했습니다</translation>
    </message>
    <message id="DesktopServiceStartedDialogText">
        <source>Ostrel background service was not running and has been started</source>
        <translation>Ostrel 백그라운드 서비스가 실행 중이 아니어서 시작했습니다</translation>
    </message>
    <message id="DesktopTrafficTemplate">
        <source>Down {0}/s ({1}), up {2}/s ({3})</source>
        <translation>다운로드 {0}/s ({1}), 업로드 {2}/s ({3})</translation>
    </message>
    <message id="DesktopTrayConnectItem">
        <source>Connect</source>
        <translation>연결</translation>
    </message>
    <message id="DesktopTrayCopyProxyAddressItem">
        <source>Copy proxy address</source>
        <translation>프록시 주소 복사</translation>
    </message>
    <message id="DesktopTrayCopyProxyShellLineItem">
        <source>Copy proxy shell command</source>
        <translation>프록시 셸 명령 복사</translation>
    </message>
    <message id="DesktopTrayDisconnectItem">
        <source>Disconnect</source>
        <translation>연결 해제</translation>
    </message>
    <message id="DesktopTrayHiddenNoticeText">
        <source>Ostrel keeps running in the tray. Choose Quit in its menu to end it.</source>
        <translation>Ostrel은 트레이에서 계속 실행됩니다. 종료하려면 메뉴에서 '종료'를 선택하세요.</translation>
    </message>
    <message id="DesktopTrayNoRegionText">
        <source>No region selected</source>
        <translation>선택된 지역 없음</translation>
    </message>
    <message id="DesktopTrayNotSignedInText">
        <source>Not signed in</source>
        <translation>로그인되지 않음</translation>
    </message>
    <message id="DesktopTrayQuitItem">
        <source>Quit</source>
        <translation>종료</translation>
    </message>
    <message id="DesktopTrayRegionTemplate">
        <source>Region: {0}</source>
        <translation>지역: {0}</translation>
    </message>
    <message id="DesktopTrayShowWindowItem">
        <source>Show window</source>
        <translation>창 표시</translation>
    </message>
    <message id="DesktopTrayStateConnected">
        <source>Connected</source>
        <translation>연결됨</translation>
    </message>
    <message id="DesktopTrayStateConnecting">
        <source>Connecting…</source>
        <translation>연결 중…</translation>
    </message>
    <message id="DesktopTrayStateDisconnected">
        <source>Disconnected</source>
        <translation>연결 안 됨</translation>
    </message>
    <message id="DesktopTrayStateDisconnecting">
        <source>Disconnecting…</source>
        <translation>연결 해제 중…</translation>
    </message>
    <message id="DesktopTrayStateReconnecting">
        <source>Reconnecting…</source>
        <translation>다시 연결하는 중…</translation>
    </message>
    <message id="DesktopTrayTimeTemplate">
        <source>Time: {0}</source>
        <translation>시간: {0}</translation>
    </message>
    <message id="DisallowAppListScreenConfirmButtonText">
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message id="DisallowAppListScreenTitle">
        <source>Select disallowed apps</source>
        <translation>VPN을 사용하지 않을 앱 선택</translation>
    </message>
    <message id="ForgotPasswordScreenAccountNotFoundDialogText">
        <source>Account not found</source>
        <translation>계정을 찾을 수 없습니다</translation>
    </message>
    <message id="ForgotPasswordScreenBodyFooterText">
        <source>Don&apos;t forget to check your spam or trash box.</source>
        <translation>스팸함이나 휴지통도 확인해 주세요.</translation>
    </message>
    <message id="ForgotPasswordScreenBodyTitle">
        <source>RESET PASSWORD</source>
        <translation>비밀번호 재설정</translation>
    </message>
    <message id="ForgotPasswordScreenConfirmButtonText">
        <source>Confirm</source>
        <translation>확인</translation>
    </message>
    <message id="ForgotPasswordScreenConfirmNewPasswordInputHintText">
        <source>Confirm New Password</source>
        <translation>새 비밀번호 확인</translation>
    </message>
    <message id="ForgotPasswordScreenEmailInputHintText">
        <source>Enter your E-mail</source>
        <translation>이메일을 입력하세요</translation>
    </message>
    <message id="ForgotPasswordScreenFailedToChangePasswordDialogText">
        <source>Failed to change password</source>
        <translation>비밀번호를 변경하지 못했습니다</translation>
    </message>
    <message id="ForgotPasswordScreenFailedToSendVerificationCodeDialogText">
        <source>Failed to send verification code</source>
        <translation>인증 코드를 보내지 못했습니다</translation>
    </message>
    <message id="ForgotPasswordScreenNewPasswordInputHintText">
        <source>New Password</source>
        <translation>새 비밀번호</translation>
    </message>
    <message id="ForgotPasswordScreenPasswordChangedDialogText">
        <source>Your password was changed. Please, sign in with the new password.</source>
        <translation>비밀번호가 변경되었습니다. 새 비밀번호로 로그인해 주세요.</translation>
    </message>
    <message id="ForgotPasswordScreenSendButtonAccessibleName">
        <source>Send code</source>
        <translation>코드 보내기</translation>
    </message>
    <message id="ForgotPasswordScreenSendButtonTitle">
        <source>Send</source>
        <translation>전송</translation>
    </message>
    <message id="ForgotPasswordScreenSendButtonWithTimerAccessibleName">
        <source>Send code, {0} seconds left</source>
        <translation>코드 보내기, {0}초 남음</translation>
    </message>
    <message id="ForgotPasswordScreenSendButtonWithTimerTitle">
        <source>{0} s</source>
        <translation>{0}초</translation>
    </message>
    <message id="ForgotPasswordScreenVerificationCodeInputHintText">
        <source>Verification code</source>
        <translation>인증 코드</translation>
    </message>
    <message id="ForgotPasswordScreenVerificationCodeSentDialogText">
        <source>Check your email for the verification code</source>
        <translation>이메일로 전송된 인증 코드를 확인해 주세요</translation>
    </message>
    <message id="InstallServiceFailedToInstallDialogText">
        <source>Failed to install Ostrel background service</source>
        <translation>Ostrel 백그라운드 서비스를 설치하지 못했습니다</translation>
    </message>
    <message id="InstallServiceNotInstalledDialogContinueButtonText">
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message id="InstallServiceNotInstalledDialogInstallServiceButtonText">
        <source>Install service</source>
        <translation>서비스 설치</translation>
    </message>
    <message id="InstallServiceNotInstalledDialogText">
        <source>Ostrel background service is not installed. Do you want to install it?</source>
        <translation>Ostrel 백그라운드 서비스가 설치되어 있지 않습니다. 설치하시겠습니까?</translation>
    </message>
    <message id="InstallServicePermissionsDialogHeaderTitle">
        <source>Ostrel is installing the background service</source>
        <translation>Ostrel이 백그라운드 서비스를 설치하고 있습니다</translation>
    </message>
    <message id="InstallServiceSuccessfullyInstalledDialogText">
        <source>Ostrel background service has been successfully installed and now running</source>
        <translation>Ostrel 백그라운드 서비스가 설치되어 실행 중입니다</translation>
    </message>
    <message id="LanguageScreenTitle">
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message id="LocaleCode">
        <source>en_US</source>
        <translation>ko_KR</translation>
    </message>
    <message id="LogScreenAppBarTitle">
        <source>Logs</source>
        <translation>로그</translation>
    </message>
    <message id="LogScreenClientTabTitle">
        <source>App</source>
        <translation>앱</translation>
    </message>
    <message id="LogScreenCopiedText">
        <source>Copied to the clipboard</source>
        <translation>클립보드에 복사했습니다</translation>
    </message>
    <message id="LogScreenCopyButtonTitle">
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message id="LogScreenExportButtonTitle">
        <source>Export diagnostics</source>
        <translation>진단 정보 내보내기</translation>
    </message>
    <message id="LogScreenExportDialogTitle">
        <source>Save diagnostics</source>
        <translation>진단 정보 저장</translation>
    </message>
    <message id="LogScreenExportFailedTemplate">
        <source>The diagnostics could not be saved: {0}</source>
        <translation>진단 정보를 저장하지 못했습니다: {0}</translation>
    </message>
    <message id="LogScreenExportSavedTemplate">
        <source>The diagnostics were saved to {0}. Send this file to the support desk.</source>
        <translation>진단 정보를 {0}에 저장했습니다. 이 파일을 고객 지원팀에 보내 주세요.</translation>
    </message>
    <message id="LogScreenFilterHintText">
        <source>Filter lines</source>
        <translation>줄 필터</translation>
    </message>
    <message id="LogScreenLinesAccessibleName">
        <source>Log lines</source>
        <translation>로그 줄</translation>
    </message>
    <message id="LogScreenNoLinesText">
        <source>No log lines yet.</source>
        <translation>아직 로그가 없습니다.</translation>
    </message>
    <message id="LogScreenNoMatchText">
        <source>No line matches the filter.</source>
        <translation>필터와 일치하는 줄이 없습니다.</translation>
    </message>
    <message id="LogScreenServiceTabTitle">
        <source>Background service</source>
        <translation>백그라운드 서비스</translation>
    </message>
    <message id="LoginScreenBodyTitle">
        <source>SIGN IN</source>
        <translation>로그인</translation>
    </message>
    <message id="LoginScreenFailedToLoginDialogText">
        <source>Failed to login. Please, check your password.</source>
        <translation>로그인하지 못했습니다. 비밀번호를 확인해 주세요.</translation>
    </message>
    <message id="LoginScreenForgotPasswordButtonText">
        <source>Forgot password?</source>
        <translation>비밀번호를 잊으셨나요?</translation>
    </message>
    <message id="LoginScreenPasswordInputHintText">
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message id="LoginScreenSignInButtonNormalTitle">
        <source>Sign In</source>
        <translation>로그인</translation>
    </message>
    <message id="LoginScreenSignInButtonSigningTitle">
        <source>Signing in ...</source>
        <translation>로그인 중 ...</translation>
    </message>
    <message id="LoginScreenUsernameInputHintText">
        <source>Username/E-mail</source>
        <translation>사용자 이름/이메일</translation>
    </message>
    <message id="MainScreenAccountHasExpiredText">
        <source>Your PRO account has expired!</source>
        <translation>PRO 계정이 만료되었습니다!</translation>
    </message>
    <message id="MainScreenConnectButtonTitleConnect">
        <source>CONNECT VPN</source>
        <translation>VPN 연결</translation>
    </message>
    <message id="MainScreenConnectButtonTitleDisconnect">
        <source>DISCONNECT VPN</source>
        <translation>VPN 연결 해제</translation>
    </message>
    <message id="MainScreenCopyProxyAddressButtonTitle">
        <source>Copy proxy address</source>
        <translation>프록시 주소 복사</translation>
    </message>
    <message id="MainScreenCopyProxyShellLineButtonTitle">
        <source>Copy shell command</source>
        <translation>셸 명령 복사</translation>
    </message>
    <message id="MainScreenCustomerSupportButtonTitle">
        <source>Customer Support</source>
        <translation>고객 지원</translation>
    </message>
    <message id="MainScreenFreeTrialHasExpiredText">
        <source>Your free trial has expired!</source>
        <translation>무료 체험 기간이 만료되었습니다!</translation>
    </message>
    <message id="MainScreenPurchaseButtonTitle">
        <source>PURCHASE</source>
        <translation>구매</translation>
    </message>
    <message id="MainScreenReconnectingText">
        <source>Connection lost. Reconnecting…</source>
        <translation>연결이 끊겼습니다. 다시 연결하는 중…</translation>
    </message>
    <message id="MainScreenSelectNodeButtonEmptyText">
        <source>Please, select a region</source>
        <translation>지역을 선택해 주세요</translation>
    </message>
    <message id="MainScreenSelectNodeButtonTitle">
        <source>Region</source>
        <translation>지역</translation>
    </message>
    <message id="MainScreenSmallUpgradeButtonTitle">
        <source>UPGRADE</source>
        <translation>업그레이드</translation>
    </message>
    <message id="MainScreenSpeedTemplate">
        <source>{0}/s</source>
        <translation>{0}/s</translation>
    </message>
    <message id="MainScreenStatsDownload">
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message id="MainScreenStatsTime">
        <source>Time</source>
        <translation>시간</translation>
    </message>
    <message id="MainScreenStatsUpload">
        <source>Upload</source>
        <translation>업로드</translation>
    </message>
    <message id="NodeListScreenAddFavouriteText">
        <source>Add to favourites</source>
        <translation>즐겨찾기에 추가</translation>
    </message>
    <message id="NodeListScreenAllRegionsTitle">
        <source>All regions</source>
        <translation>모든 지역</translation>
    </message>
    <message id="NodeListScreenAppBarTitle">
        <source>Servers</source>
        <translation>서버</translation>
    </message>
    <message id="NodeListScreenFastestRegionTitle">
        <source>Fastest region</source>
        <translation>가장 빠른 지역</translation>
    </message>
    <message id="NodeListScreenFavouritesTitle">
        <source>Favourites</source>
        <translation>즐겨찾기</translation>
    </message>
    <message id="NodeListScreenLatencyText">
        <source>{0} ms</source>
        <translation>{0} ms</translation>
    </message>
    <message id="NodeListScreenMeasuringText">
        <source>Measuring…</source>
        <translation>측정 중…</translation>
    </message>
    <message id="NodeListScreenNoRegionAnswersText">
        <source>No region answers</source>
        <translation>응답하는 지역이 없습니다</translation>
    </message>
    <message id="NodeListScreenNothingFoundText">
        <source>No region matches your search</source>
        <translation>검색과 일치하는 지역이 없습니다</translation>
    </message>
    <message id="NodeListScreenRemoveFavouriteText">
        <source>Remove from favourites</source>
        <translation>즐겨찾기에서 삭제</translation>
    </message>
    <message id="NodeListScreenSearchInputHintText">
        <source>Search regions</source>
        <translation>지역 검색</translation>
    </message>
    <message id="NodeListScreenSortByLatencyTitle">
        <source>Sort by latency</source>
        <translation>지연 시간순으로 정렬</translation>
    </message>
    <message id="ProxyAddressCopiedText">
        <source>Proxy address copied</source>
        <translation>프록시 주소를 복사했습니다</translation>
    </message>
    <message id="ProxyShellLineCopiedText">
        <source>Shell command copied</source>
        <translation>셸 명령을 복사했습니다</translation>
    </message>
    <message id="PurchaseScreenAppBarTitle">
        <source>Purchase</source>
        <translation>구매</translation>
    </message>
    <message id="PurchaseScreenBodyHeaderTitle">
        <source>All packages come with unlimited data</source>
        <translation>모든 요금제 데이터 무제한</translation>
    </message>
    <message id="PurchaseScreenFailedToPurchaseErrorDialogText">
        <source>Failed to purchase the plan. Please, try again later.</source>
        <translation>요금제를 구매하지 못했습니다. 잠시 후 다시 시도해 주세요.</translation>
    </message>
    <message id="PurchaseScreenLoadingPaymentsPlansText">
        <source>Loading payment plans ...</source>
        <translation>요금제를 불러오는 중 ...</translation>
    </message>
    <message id="PurchaseScreenPayNodeButtonTitleTemplate">
        <source>Pay now ${0}</source>
        <translation>지금 결제 ${0}</translation>
    </message>
    <message id="PurchaseScreenPaymentMethodsHeaderText">
        <source>Payment Method</source>
        <translation>결제 수단</translation>
    </message>
    <message id="PurchaseScreenPriceAmountPerDayTemplate">
        <source>${0} per day</source>
        <translation>하루 ${0}</translation>
    </message>
    <message id="PurchaseScreenProcessingPaymentText">
        <source>Processing payment ...</source>
        <translation>결제 처리 중 ...</translation>
    </message>
    <message id="PushNotificationDialogOKButtonTitle">
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message id="PushNotificationDialogOpenInBrowserButtonTitle">
        <source>Open in browser</source>
        <translation>브라우저에서 열기</translation>
    </message>
    <message id="SettingsScreenAccountDetailsTitle">
        <source>Account</source>
        <translation>계정</translation>
    </message>
    <message id="SettingsScreenAffiliateTitle">
        <source>Affiliate</source>
        <translation>제휴 프로그램</translation>
    </message>
    <message id="SettingsScreenAppBarTitle">
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message id="SettingsScreenBindReferralCodeTitle">
        <source>Bind referral code</source>
        <translation>추천 코드 등록</translation>
    </message>
    <message id="SettingsScreenConnectAtStartTitle">
        <source>Connect at start</source>
        <translation>시작 시 연결</translation>
    </message>
    <message id="SettingsScreenCustomerSupportTitle">
        <source>Customer Support</source>
        <translation>고객 지원</translation>
    </message>
    <message id="SettingsScreenDisallowAppsCountTemplate">
        <source>{0} apps</source>
        <translation>{0}개의 앱</translation>
    </message>
    <message id="SettingsScreenDisallowAppsNoneText">
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message id="SettingsScreenDisallowAppsTitle">
        <source>Disallow apps to use VPN</source>
        <translation>VPN 사용 제외 앱</translation>
    </message>
    <message id="SettingsScreenGlobalRoutingLockedText">
        <source>Disconnect to change</source>
        <translation>연결을 끊으면 변경할 수 있습니다</translation>
    </message>
    <message id="SettingsScreenGlobalRoutingModeTitle">
        <source>Enable Global Routing</source>
        <translation>글로벌 라우팅 사용</translation>
    </message>
    <message id="SettingsScreenHeaderText">
        <source>Fastest Servers, Many Regions Available</source>
        <translation>초고속 서버, 다양한 지역 제공</translation>
    </message>
    <message id="SettingsScreenLanguageAutomatic">
        <source>Automatic</source>
        <translation>자동</translation>
    </message>
    <message id="SettingsScreenLanguageTitle">
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message id="SettingsScreenLaunchAtLoginTitle">
        <source>Launch at login</source>
        <translation>로그인 시 실행</translation>
    </message>
    <message id="SettingsScreenLogOutTitle">
        <source>Log out</source>
        <translation>로그아웃</translation>
    </message>
    <message id="SettingsScreenLogsTitle">
        <source>Logs and diagnostics</source>
        <translation>로그 및 진단</translation>
    </message>
    <message id="SettingsScreenNotificationsTitle">
        <source>Notifications</source>
        <translation>알림</translation>
    </message>
    <message id="SettingsScreenPolicyTitle">
        <source>Privacy Policy</source>
        <translation>개인정보 처리방침</translation>
    </message>
    <message id="SettingsScreenReconnectTitle">
        <source>Reconnect automatically</source>
        <translation>연결이 끊기면 다시 연결</translation>
    </message>
    <message id="SettingsScreenSOCKSPortsTitle">
        <source>Local SOCKS Ports Setting</source>
        <translation>로컬 SOCKS 포트 설정</translation>
    </message>
    <message id="SettingsScreenShareAppCopiedText">
        <source>Share text copied to the clipboard</source>
        <translation>공유 텍스트가 클립보드에 복사되었습니다</translation>
    </message>
    <message id="SettingsScreenShareAppTitle">
        <source>Share App</source>
        <translation>앱 공유</translation>
    </message>
    <message id="SettingsScreenShowConnectionStatsTitle">
        <source>Show Connection Statistics</source>
        <translation>연결 통계 표시</translation>
    </message>
    <message id="SettingsScreenSystemProxyNoDesktopText">
        <source>No GNOME or KDE desktop found</source>
        <translation>GNOME 또는 KDE를 찾을 수 없음</translation>
    </message>
    <message id="SettingsScreenSystemProxyTitle">
        <source>System proxy while connected</source>
        <translation>연결 중 시스템 프록시 사용</translation>
    </message>
    <message id="SettingsScreenTermsTitle">
        <source>Terms of Service</source>
        <translation>서비스 약관</translation>
    </message>
    <message id="SettingsScreenThemeTitle">
        <source>Appearance</source>
        <translation>화면 모드</translation>
    </message>
    <message id="SignupScreenAppBarTitle">
        <source>Sign Up</source>
        <translation>회원가입</translation>
    </message>
    <message id="SignupScreenConfirmPasswordInputHintText">
        <source>Confirm your password</source>
        <translation>비밀번호 확인</translation>
    </message>
    <message id="SignupScreenEmailAlreadyTakenErrorDialogText">
        <source>Email already taken</source>
        <translation>이미 사용 중인 이메일입니다</translation>
    </message>
    <message id="SignupScreenEmailIsInvalidText">
        <source>Entered email is invalid</source>
        <translation>올바르지 않은 이메일입니다</translation>
    </message>
    <message id="SignupScreenFailedToSignupErrorDialogText">
        <source>Failed to sign up</source>
        <translation>회원가입에 실패했습니다</translation>
    </message>
    <message id="SignupScreenLoginButtonText">
        <source>Login, if you have an account</source>
        <translation>계정이 있으신가요? 로그인</translation>
    </message>
    <message id="SignupScreenMinimumPasswordLengthErrorDialogText">
        <source>Minimum password length is 6 characters</source>
        <translation>비밀번호는 최소 6자 이상이어야 합니다</translation>
    </message>
    <message id="SignupScreenPasswordInputHintText">
        <source>Password (Minimum 6 characters)</source>
        <translation>비밀번호 (최소 6자)</translation>
    </message>
    <message id="SignupScreenPasswordsDoNotMatchText">
        <source>Passwords do not match</source>
        <translation>비밀번호가 일치하지 않습니다</translation>
    </message>
    <message id="SignupScreenSignupButtonNormalText">
        <source>Sign Up</source>
        <translation>가입하기</translation>
    </message>
    <message id="SignupScreenSignupButtonSigningUpText">
        <source>Signing up ...</source>
        <translation>가입 중 ...</translation>
    </message>
    <message id="SignupScreenUsernameAlreadyTakenErrorDialogText">
        <source>Username already taken</source>
        <translation>이미 사용 중인 사용자 이름입니다</translation>
    </message>
    <message id="SignupScreenVerificationCodeIsInvalidErrorDialogText">
        <source>Verification code is invalid</source>
        <translation>인증 코드가 올바르지 않습니다</translation>
    </message>
    <message id="SocksPortScreenAppBarTitle">
        <source>SOCKS PORTS</source>
        <translation>SOCKS 포트</translation>
    </message>
    <message id="SocksPortScreenChooseDifferentPortDialogErrorText">
        <source>SOCKS5 and SOCKS4 ports should be different</source>
        <translation>SOCKS5와 SOCKS4 포트는 서로 달라야 합니다</translation>
    </message>
    <message id="SocksPortScreenConfirmButtonTitle">
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message id="SocksPortScreenFailedToChangePortsDialogErrorText">
        <source>Failed to change ports</source>
        <translation>포트를 변경하지 못했습니다</translation>
    </message>
    <message id="SocksPortScreenInvalidSOCKS4PortDialogErrorText">
        <source>Invalid SOCKS4 port. Please, choose a port in range 1080-65535.</source>
        <translation>SOCKS4 포트가 올바르지 않습니다. 1080-65535 범위의 포트를 선택하십시오.</translation>
    </message>
    <message id="SocksPortScreenInvalidSOCKS5PortDialogErrorText">
        <source>Invalid SOCKS5 port. Please, choose a port in range 1080-65535.</source>
        <translation>SOCKS5 포트가 올바르지 않습니다. 1080-65535 범위의 포트를 선택하십시오.</translation>
    </message>
    <message id="SocksPortScreenPort4InputHintText">
        <source>Enter port (1080-65535)</source>
        <translation>포트 입력 (1080-65535)</translation>
    </message>
    <message id="SocksPortScreenPort5InputHintText">
        <source>Enter port (1080-65535)</source>
        <translation>포트 입력 (1080-65535)</translation>
    </message>
    <message id="SocksPortScreenPortIsNotAvailableWarningText">
        <source>Warning: port is not available!</source>
        <translation>경고: 포트를 사용할 수 없습니다!</translation>
    </message>
    <message id="SocksPortScreenRestartConnectionIsNeededDialogText">
        <source>You need to restart the VPN connection for settings to take effect</source>
        <translation>설정을 적용하려면 VPN에 다시 연결해야 합니다</translation>
    </message>
    <message id="SocksPortScreenSOCKS4Title">
        <source>SOCKS4 Port</source>
        <translation>SOCKS4 포트</translation>
    </message>
    <message id="SocksPortScreenSOCKS5Title">
        <source>SOCKS5 Port</source>
        <translation>SOCKS5 포트</translation>
    </message>
    <message id="SocksPortScreenServiceNotAnsweringDialogErrorText">
        <source>The Ostrel background service is not answering. Please, try again later.</source>
        <translation>Ostrel 백그라운드 서비스가 응답하지 않습니다. 잠시 후 다시 시도해 주세요.</translation>
    </message>
    <message id="SocksPortScreenUnavailablePortForSOCKS4DialogErrorText">
        <source>Port {0} is not available for SOCKS4. Please, choose another port in range 1080-65535.</source>
        <translation>포트 {0} 를사용할 수 없습니다. 1080-65535 범위의 다른 포트를 선택하십시오.</translation>
    </message>
    <message id="SplashScreenCreateNewAccountButtonTitle">
        <source>Create new account</source>
        <translation>새 계정 만들기</translation>
    </message>
    <message id="SplashScreenFailedToLoginToAccountText">
        <source>Failed to log in to your account</source>
        <translation>계정에 로그인하지 못했습니다</translation>
    </message>
    <message id="SplashScreenShowLogsButtonTitle">
        <source>Show logs</source>
        <translation>로그 보기</translation>
    </message>
    <message id="SplashScreenStatusTextLoading">
        <source>Loading ...</source>
        <translation>불러오는 중 ...</translation>
    </message>
    <message id="SplashScreenStatusTextLogging">
        <source>Logging ...</source>
        <translation>로그인 중 ...</translation>
    </message>
    <message id="SplashScreenTryAgainButtonTitle">
        <source>Try again</source>
        <translation>다시 시도</translation>
    </message>
    <message id="ThemeScreenDark">
        <source>Dark</source>
        <translation>어둡게</translation>
    </message>
    <message id="ThemeScreenFollowDesktop">
        <source>Follow the desktop</source>
        <translation>데스크톱 설정 따르기</translation>
    </message>
    <message id="ThemeScreenLight">
        <source>Light</source>
        <translation>밝게</translation>
    </message>
    <message id="ThemeScreenTitle">
        <source>Appearance</source>
        <translation>화면 모드</translation>
    </message>
    <message id="UpdateDialogIgnoreThisUpdateButtonText">
        <source>Ignore this update</source>
        <translation>이 업데이트 건너뛰기</translation>
    </message>
    <message id="UpdateDialogOpenDownloadPageButtonText">
        <source>Open download url</source>
        <translation>다운로드 페이지 열기</translation>
    </message>
    <message id="UpdateDialogRemindMeLaterButtonText">
        <source>Remind me later</source>
        <translation>나중에 알림</translation>
    </message>
</context>
</TS>
