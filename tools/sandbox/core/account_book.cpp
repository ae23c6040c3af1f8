/*
 * Stores sandbox accounts, their access and refresh tokens and one-time email codes in SQL tables
 * reached through SandboxDatabase. Lookups pass a WHERE or ORDER BY clause to one or many, which
 * append it to the shared kAccountColumns query and map each row with accountFrom by column
 * position. Emails and usernames are trimmed and lowercased both when stored and when looked up,
 * which makes those lookups case-insensitive. The current time is read only through the nowMs
 * function given to the constructor, so trial, pro and code expiry follow whatever clock the
 * caller supplies.
 */
#include "core/account_book.h"

#include "core/sandbox_catalogue.h"
#include "core/secrets.h"

#include <QRegularExpression>
#include <QSqlQuery>

namespace ostrel::sandbox {

namespace {

// Dates are stored as milliseconds, so one day is 86,400,000 of them.
constexpr qint64 kDayMs = 24LL * 60 * 60 * 1000;
// A code stays usable for 1,800,000 ms after its created_date.
constexpr qint64 kCodeLifetimeMs = 30LL * 60 * 1000;
constexpr int kReferralCodeLength = 8;

// accountFrom reads these columns by index 0 to 10, so this order and accountFrom must change
// together. The trailing space lets a clause be appended directly.
const QString kAccountColumns = QStringLiteral(
    "SELECT uid, username, email, type, expiration_date, trial_expiration_date, referral_code, "
    "custom_referral_code, referrer_uid, banned, created_date FROM accounts ");

// A NULL date column becomes nullopt rather than 0.
std::optional<qint64> optionalDate(const QVariant &value) {
    if (value.isNull()) return std::nullopt;
    return value.toLongLong();
}

AccountRecord accountFrom(const QSqlQuery &row) {
    AccountRecord account;
    account.uid = row.value(0).toString();
    account.username = row.value(1).toString();
    account.email = row.value(2).toString();
    // An account is pro only when type is exactly "pro"; "free" or any other text counts as not
    // pro.
    account.pro = row.value(3).toString() == QLatin1String("pro");
    account.expirationDate = optionalDate(row.value(4));
    account.trialExpirationDate = optionalDate(row.value(5));
    account.referralCode = row.value(6).toString();
    account.customReferralCode = row.value(7).toString();
    account.referrerUid = row.value(8).toString();
    account.banned = row.value(9).toInt() != 0;
    account.createdDate = row.value(10).toLongLong();
    return account;
}

// Maps a purpose to the text stored in email_codes.purpose. issueCode and consumeCode both use it
// so their rows match, and every purpose other than Registration becomes "password reset".
QString purposeName(CodePurpose purpose) {
    return purpose == CodePurpose::Registration ? QStringLiteral("registration")
                                                : QStringLiteral("password reset");
}

} // namespace

QString normalizedEmail(const QString &email) {
    return email.trimmed().toLower();
}

bool looksLikeEmail(const QString &email) {
    static const QRegularExpression pattern(QStringLiteral(R"(^[^@\s]+@[^@\s]+\.[^@\s]+$)"));
    return pattern.match(email).hasMatch();
}

AccountBook::AccountBook(SandboxDatabase &db, std::function<qint64()> nowMs)
    : m_db(db), m_nowMs(std::move(nowMs)) {}

// Takes only the first row the query returns; callers pass no ORDER BY, so which row comes first
// is left to the database.
std::optional<AccountRecord> AccountBook::one(const QString &where, const QVariantList &values) {
    QSqlQuery row = m_db.run(kAccountColumns + where, values);
    if (!row.next()) return std::nullopt;
    return accountFrom(row);
}

QList<AccountRecord> AccountBook::many(const QString &where, const QVariantList &values) {
    QSqlQuery rows = m_db.run(kAccountColumns + where, values);
    QList<AccountRecord> accounts;
    while (rows.next())
        accounts.append(accountFrom(rows));
    return accounts;
}

std::optional<AccountRecord> AccountBook::byUid(const QString &uid) {
    return one(QStringLiteral("WHERE uid = ?"), {uid});
}

std::optional<AccountRecord> AccountBook::byEmail(const QString &email) {
    return one(QStringLiteral("WHERE email = ?"), {normalizedEmail(email)});
}

std::optional<AccountRecord> AccountBook::byUsername(const QString &username) {
    return one(QStringLiteral("WHERE username = ?"), {username.trimmed().toLower()});
}

// The username is tried first, so a login text that is one account's username and another's email
// resolves to the username's account.
std::optional<AccountRecord> AccountBook::byLogin(const QString &usernameOrEmail) {
    if (auto account = byUsername(usernameOrEmail)) return account;
    return byEmail(usernameOrEmail);
}

// Matches either the generated or the custom referral code.
std::optional<AccountRecord> AccountBook::byReferralCode(const QString &code) {
    return one(QStringLiteral("WHERE referral_code = ? OR custom_referral_code = ?"), {code, code});
}

QList<AccountRecord> AccountBook::all() {
    return many(QStringLiteral("ORDER BY created_date DESC"), {});
}

QList<AccountRecord> AccountBook::invitedBy(const QString &uid) {
    return many(QStringLiteral("WHERE referrer_uid = ? ORDER BY created_date"), {uid});
}

// Draws again for as long as any account already uses the code, whether as its generated or its
// custom referral code.
QString AccountBook::uniqueReferralCode() {
    QString code;
    do
        code = randomCode(kReferralCodeLength);
    while (byReferralCode(code));
    return code;
}

// The trial ends kTrialDays days after now. The account is read back by its new 16-character uid,
// so columns left out of the INSERT come back with their table defaults.
AccountRecord AccountBook::create(const QString &email, const QString &username, const QString &password) {
    const qint64 now = m_nowMs();
    const PasswordDigest digest = digestPassword(password);
    const QString uid = randomCode(16);
    m_db.run(QStringLiteral("INSERT INTO accounts (uid, username, email, password_salt, password_hash, "
                            "password_iterations, type, trial_expiration_date, referral_code, created_date) "
                            "VALUES (?, ?, ?, ?, ?, ?, 'free', ?, ?, ?)"),
             {uid, username.trimmed().toLower(), normalizedEmail(email), digest.salt, digest.hash,
              digest.iterations, now + kTrialDays * kDayMs, uniqueReferralCode(), now});
    return *byUid(uid);
}

// An unknown uid gives false. The stored salt and iteration count are passed along with the hash,
// so each password is checked the way it was digested.
bool AccountBook::passwordMatches(const QString &uid, const QString &password) {
    QSqlQuery row =
        m_db.run(QStringLiteral(
                     "SELECT password_salt, password_hash, password_iterations FROM accounts WHERE uid = ?"),
                 {uid});
    if (!row.next()) return false;
    return sandbox::passwordMatches(
        password, {row.value(0).toByteArray(), row.value(1).toByteArray(), row.value(2).toInt()});
}

// Each call digests afresh and replaces salt, hash and iteration count together.
void AccountBook::setPassword(const QString &uid, const QString &password) {
    const PasswordDigest digest = digestPassword(password);
    m_db.run(QStringLiteral("UPDATE accounts SET password_salt = ?, password_hash = ?, password_iterations = "
                            "? WHERE uid = ?"),
             {digest.salt, digest.hash, digest.iterations, uid});
}

// Only digests of the two tokens are stored; the plain tokens exist only in the returned value.
IssuedTokens AccountBook::issueTokens(const QString &uid) {
    IssuedTokens tokens{randomToken(), randomToken()};
    const QString insert = QStringLiteral(
        "INSERT INTO tokens (token_digest, account_uid, kind, created_date) VALUES (?, ?, ?, ?)");
    m_db.run(insert, {tokenDigest(tokens.accessToken), uid, QStringLiteral("access"), m_nowMs()});
    m_db.run(insert, {tokenDigest(tokens.refreshToken), uid, QStringLiteral("refresh"), m_nowMs()});
    return tokens;
}

// An empty token, a token that is a refresh token or revoked, and a banned account all give
// nullopt.
std::optional<AccountRecord> AccountBook::byAccessToken(const QString &token) {
    if (token.isEmpty()) return std::nullopt;
    const auto uid = m_db.value(QStringLiteral("SELECT account_uid FROM tokens "
                                               "WHERE token_digest = ? AND kind = 'access' AND revoked = 0"),
                                {tokenDigest(token)});
    if (!uid) return std::nullopt;
    auto account = byUid(uid->toString());
    if (!account || account->banned) return std::nullopt;
    return account;
}

void AccountBook::revokeTokens(const QString &uid) {
    // Revokes every access and refresh token of the account, not just the latest ones.
    m_db.run(QStringLiteral("UPDATE tokens SET revoked = 1 WHERE account_uid = ?"), {uid});
    // The regions refuse the account's proxy tokens from now on.
    m_db.run(QStringLiteral("DELETE FROM proxy_tokens WHERE account_uid = ?"), {uid});
}

// Each call adds a new six-digit row and leaves earlier ones in place, but consumeCode looks only
// at the newest.
QString AccountBook::issueCode(const QString &email, CodePurpose purpose) {
    const QString code = randomDigits(6);
    m_db.run(
        QStringLiteral("INSERT INTO email_codes (email, purpose, code, created_date) VALUES (?, ?, ?, ?)"),
        {normalizedEmail(email), purposeName(purpose), code, m_nowMs()});
    return code;
}

// Only the newest code for this email and purpose counts, so an older unused code fails. A code is
// valid when it is unused, equals the trimmed input and is at most 30 minutes old: issued at 0, it
// passes at 1,800,000 and fails at 1,800,001. It is marked used on success, so a second attempt
// fails.
bool AccountBook::consumeCode(const QString &email, CodePurpose purpose, const QString &code) {
    QSqlQuery latest = m_db.run(QStringLiteral("SELECT id, code, created_date, used FROM email_codes "
                                               "WHERE email = ? AND purpose = ? ORDER BY id DESC LIMIT 1"),
                                {normalizedEmail(email), purposeName(purpose)});
    if (!latest.next()) return false;
    const bool valid = latest.value(3).toInt() == 0 && latest.value(1).toString() == code.trimmed() &&
                       m_nowMs() - latest.value(2).toLongLong() <= kCodeLifetimeMs;
    if (valid) m_db.run(QStringLiteral("UPDATE email_codes SET used = 1 WHERE id = ?"), {latest.value(0)});
    return valid;
}

// Newest first, at most limit rows.
QList<EmailCode> AccountBook::recentCodes(int limit) {
    QSqlQuery rows = m_db.run(
        QStringLiteral(
            "SELECT email, purpose, code, created_date, used FROM email_codes ORDER BY id DESC LIMIT ?"),
        {limit});
    QList<EmailCode> codes;
    while (rows.next())
        codes.append({rows.value(0).toString(), rows.value(1).toString(), rows.value(2).toString(),
                      rows.value(3).toLongLong(), rows.value(4).toInt() != 0});
    return codes;
}

// An unknown uid is ignored. The extension starts from the later of now and the current expiry
// when the account is already pro with an expiry, and from now otherwise. A pro account with 10
// days left, extended by 30, ends 40 days from now; a free account ends 30 days from now.
void AccountBook::extendPro(const QString &uid, int days) {
    const auto account = byUid(uid);
    if (!account) return;
    const qint64 now = m_nowMs();
    const qint64 from =
        account->pro && account->expirationDate ? std::max(now, *account->expirationDate) : now;
    m_db.run(QStringLiteral("UPDATE accounts SET type = 'pro', expiration_date = ? WHERE uid = ?"),
             {from + days * kDayMs, uid});
}

void AccountBook::setTrialExpiration(const QString &uid, qint64 when) {
    m_db.run(QStringLiteral("UPDATE accounts SET trial_expiration_date = ? WHERE uid = ?"), {when, uid});
}

void AccountBook::setExpiration(const QString &uid, qint64 when) {
    m_db.run(QStringLiteral("UPDATE accounts SET expiration_date = ? WHERE uid = ?"), {when, uid});
}

void AccountBook::setBanned(const QString &uid, bool banned) {
    // Stored as 1 or 0, which accountFrom reads back as a bool and which makes byAccessToken
    // refuse the account.
    m_db.run(QStringLiteral("UPDATE accounts SET banned = ? WHERE uid = ?"), {banned ? 1 : 0, uid});
}

void AccountBook::setReferrer(const QString &uid, const QString &referrerUid) {
    m_db.run(QStringLiteral("UPDATE accounts SET referrer_uid = ? WHERE uid = ?"), {referrerUid, uid});
}

void AccountBook::setCustomReferralCode(const QString &uid, const QString &code) {
    m_db.run(QStringLiteral("UPDATE accounts SET custom_referral_code = ? WHERE uid = ?"), {code, uid});
}

} // namespace ostrel::sandbox
