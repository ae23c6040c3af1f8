#pragma once
// Accounts, their sign-in tokens and the e-mail codes sent to them.

#include "core/sandbox_database.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace ostrel::sandbox {

struct AccountRecord {
    QString uid;
    QString username;
    QString email;
    bool pro = false;
    std::optional<qint64> expirationDate;
    std::optional<qint64> trialExpirationDate;
    QString referralCode;
    QString customReferralCode;
    QString referrerUid;
    bool banned = false;
    qint64 createdDate = 0;
};

struct IssuedTokens {
    QString accessToken;
    QString refreshToken;
};

struct EmailCode {
    QString email;
    QString purpose;
    QString code;
    qint64 createdDate = 0;
    bool used = false;
};

enum class CodePurpose { Registration, PasswordReset };

class AccountBook {
public:
    AccountBook(SandboxDatabase &db, std::function<qint64()> nowMs);

    std::optional<AccountRecord> byUid(const QString &uid);
    std::optional<AccountRecord> byEmail(const QString &email);
    std::optional<AccountRecord> byUsername(const QString &username);
    // A user signs in with a user name or an e-mail address.
    std::optional<AccountRecord> byLogin(const QString &usernameOrEmail);
    std::optional<AccountRecord> byReferralCode(const QString &code);
    QList<AccountRecord> all();
    // Accounts that bound `uid`'s referral code.
    QList<AccountRecord> invitedBy(const QString &uid);

    // A free account with a trial of `kTrialDays`; the password is kept only as a salted digest.
    AccountRecord create(const QString &email, const QString &username, const QString &password);
    bool passwordMatches(const QString &uid, const QString &password);
    void setPassword(const QString &uid, const QString &password);

    IssuedTokens issueTokens(const QString &uid);
    // The account an access token was issued to, unless it was revoked or the account is banned.
    std::optional<AccountRecord> byAccessToken(const QString &token);
    // Revokes the account's sign-in tokens and its proxy tokens.
    void revokeTokens(const QString &uid);

    QString issueCode(const QString &email, CodePurpose purpose);
    // True when `code` is the latest unused, unexpired code of that purpose for `email`; it is then used up.
    bool consumeCode(const QString &email, CodePurpose purpose, const QString &code);
    QList<EmailCode> recentCodes(int limit);

    // Adds `days` of PRO time from the later of now and the current PRO expiry.
    void extendPro(const QString &uid, int days);
    void setTrialExpiration(const QString &uid, qint64 when);
    void setExpiration(const QString &uid, qint64 when);
    void setBanned(const QString &uid, bool banned);
    void setReferrer(const QString &uid, const QString &referrerUid);
    void setCustomReferralCode(const QString &uid, const QString &code);

private:
    std::optional<AccountRecord> one(const QString &where, const QVariantList &values);
    QList<AccountRecord> many(const QString &where, const QVariantList &values);
    QString uniqueReferralCode();

    SandboxDatabase &m_db;
    std::function<qint64()> m_nowMs;
};

// Normalised form of an e-mail address as the sandbox compares it.
QString normalizedEmail(const QString &email);
bool looksLikeEmail(const QString &email);

} // namespace ostrel::sandbox
