/*
 * Opens one SQLite file for each SandboxDatabase under a uniquely named Qt connection and creates
 * the tables that are missing. Every statement passes through run(), which prepares the SQL, binds
 * positional values, and logs failures without their values. value() reads the first column of the
 * first row, and flag() and setFlag() keep booleans in the flags table. A failure while creating
 * the folder, opening the file or building the schema leaves the database reported as not open and
 * keeps the reason in m_error.
 */
#include "core/sandbox_database.h"

#include "core/sandbox_log.h"

#include <QDir>
#include <QSqlError>
#include <QUuid>

namespace ostrel::sandbox {

namespace {

// Every statement is CREATE TABLE IF NOT EXISTS, so reopening an existing file keeps its rows. No
// foreign keys are declared, so the schema does not enforce the account_uid links. In SQLite, the
// UNIQUE custom_referral_code still allows many NULL rows.
const char *const kSchema[] = {
    R"(CREATE TABLE IF NOT EXISTS accounts (
        uid TEXT PRIMARY KEY,
        username TEXT NOT NULL UNIQUE,
        email TEXT NOT NULL UNIQUE,
        password_salt BLOB NOT NULL,
        password_hash BLOB NOT NULL,
        password_iterations INTEGER NOT NULL,
        type TEXT NOT NULL DEFAULT 'free',
        expiration_date INTEGER,
        trial_expiration_date INTEGER,
        referral_code TEXT NOT NULL UNIQUE,
        custom_referral_code TEXT UNIQUE,
        referrer_uid TEXT,
        banned INTEGER NOT NULL DEFAULT 0,
        created_date INTEGER NOT NULL))",
    R"(CREATE TABLE IF NOT EXISTS tokens (
        token_digest TEXT PRIMARY KEY,
        account_uid TEXT NOT NULL,
        kind TEXT NOT NULL,
        created_date INTEGER NOT NULL,
        revoked INTEGER NOT NULL DEFAULT 0))",
    R"(CREATE TABLE IF NOT EXISTS email_codes (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        email TEXT NOT NULL,
        purpose TEXT NOT NULL,
        code TEXT NOT NULL,
        created_date INTEGER NOT NULL,
        used INTEGER NOT NULL DEFAULT 0))",
    R"(CREATE TABLE IF NOT EXISTS proxy_tokens (
        token_digest TEXT PRIMARY KEY,
        account_uid TEXT NOT NULL,
        device_uid TEXT,
        device_name TEXT,
        created_date INTEGER NOT NULL))",
    R"(CREATE TABLE IF NOT EXISTS device_tokens (
        account_uid TEXT NOT NULL,
        platform TEXT,
        device_token TEXT NOT NULL,
        PRIMARY KEY (account_uid, device_token)))",
    R"(CREATE TABLE IF NOT EXISTS orders (
        uid TEXT PRIMARY KEY,
        account_uid TEXT NOT NULL,
        plan_uid TEXT NOT NULL,
        method_uid TEXT NOT NULL,
        amount_cents INTEGER NOT NULL,
        status TEXT NOT NULL,
        created_date INTEGER NOT NULL))",
    R"(CREATE TABLE IF NOT EXISTS commissions (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        account_uid TEXT NOT NULL,
        invitee_username TEXT NOT NULL,
        level INTEGER NOT NULL,
        ratio REAL NOT NULL,
        amount_cents INTEGER NOT NULL,
        status TEXT NOT NULL,
        payout_number INTEGER,
        created_date INTEGER NOT NULL))",
    R"(CREATE TABLE IF NOT EXISTS payouts (
        number INTEGER PRIMARY KEY AUTOINCREMENT,
        account_uid TEXT NOT NULL,
        bank TEXT NOT NULL,
        payee TEXT NOT NULL,
        account TEXT NOT NULL,
        comment TEXT,
        amount_cents INTEGER NOT NULL,
        status TEXT NOT NULL,
        created_date INTEGER NOT NULL))",
    R"(CREATE TABLE IF NOT EXISTS announcements (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        date TEXT NOT NULL,
        text TEXT NOT NULL))",
    R"(CREATE TABLE IF NOT EXISTS flags (
        name TEXT PRIMARY KEY,
        value INTEGER NOT NULL))",
};

} // namespace

// A UUID in the connection name keeps two instances in one process from sharing or replacing each
// other's Qt connection.
SandboxDatabase::SandboxDatabase(const QString &dataDir)
    : m_connectionName(QStringLiteral("sandbox-") + QUuid::createUuid().toString(QUuid::WithoutBraces)) {
    // mkpath also creates missing parent folders, and it succeeds when the folder already exists.
    if (!QDir().mkpath(dataDir)) {
        m_error = QStringLiteral("Cannot create the data folder ") + dataDir;
        return;
    }
    m_filePath = QDir(dataDir).filePath(QStringLiteral("sandbox.sqlite"));
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    db.setDatabaseName(m_filePath);
    // On failure the constructor returns without setting m_open, so the database reads as not
    // open.
    if (!db.open()) {
        m_error = db.lastError().text();
        return;
    }
    // The database counts as open only once every table statement has succeeded.
    m_open = createSchema();
}

SandboxDatabase::~SandboxDatabase() {
    {
        // The handle lives in its own scope so that it is destroyed before removeDatabase;
        // otherwise Qt warns that the connection is still in use.
        QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
        if (db.isOpen()) db.close();
    }
    QSqlDatabase::removeDatabase(m_connectionName);
}

bool SandboxDatabase::createSchema() {
    // A write-ahead log without a sync per commit: a crash of the sandbox loses nothing, and every click in
    // the client does not wait for the disk.
    run(QStringLiteral("PRAGMA journal_mode = WAL"));
    run(QStringLiteral("PRAGMA synchronous = NORMAL"));
    // Stops at the first statement that fails; tables created before it stay in the file.
    for (const char *statement : kSchema) {
        if (!run(QString::fromUtf8(statement)).isActive()) {
            m_error = QStringLiteral("Cannot create the schema");
            return false;
        }
    }
    return true;
}

QSqlQuery SandboxDatabase::run(const QString &sql, const QVariantList &values) {
    QSqlQuery query(QSqlDatabase::database(m_connectionName));
    // A failed prepare returns an inactive query, so callers see isActive() and next() as false.
    if (!query.prepare(sql)) {
        qCWarning(lcSandbox) << "SQL prepare failed:" << query.lastError().text();
        return query;
    }
    // Values bind in order to the ? placeholders, so the list must follow their order in the SQL.
    for (const QVariant &value : values)
        query.addBindValue(value);
    // Values are deliberately left out of the log: they may hold password digests.
    if (!query.exec()) qCWarning(lcSandbox) << "SQL failed:" << query.lastError().text();
    return query;
}

std::optional<QVariant> SandboxDatabase::value(const QString &sql, const QVariantList &values) {
    QSqlQuery query = run(sql, values);
    // nullopt covers both an empty result and a failed statement; a NULL column gives a present
    // but null QVariant.
    if (!query.next()) return std::nullopt;
    return query.value(0);
}

bool SandboxDatabase::flag(const QString &name) {
    const auto stored = value(QStringLiteral("SELECT value FROM flags WHERE name = ?"), {name});
    // A missing row or a failed query reads as off.
    return stored && stored->toInt() != 0;
}

void SandboxDatabase::setFlag(const QString &name, bool on) {
    // The upsert inserts a new flag or overwrites an existing one, stored as 1 or 0.
    run(QStringLiteral("INSERT INTO flags (name, value) VALUES (?, ?) "
                       "ON CONFLICT(name) DO UPDATE SET value = excluded.value"),
        {name, on ? 1 : 0});
}

} // namespace ostrel::sandbox
