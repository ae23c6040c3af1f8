#pragma once
// The sandbox's SQLite file: the schema, and queries that always bind their values.

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <optional>

namespace ostrel::sandbox {

class SandboxDatabase {
public:
    // Opens (creating when needed) "sandbox.sqlite" in `dataDir` and brings its schema up to date.
    explicit SandboxDatabase(const QString &dataDir);
    ~SandboxDatabase();
    SandboxDatabase(const SandboxDatabase &) = delete;
    SandboxDatabase &operator=(const SandboxDatabase &) = delete;

    bool isOpen() const { return m_open; }
    QString errorText() const { return m_error; }
    QString filePath() const { return m_filePath; }

    // Runs `sql` with `values` bound to its "?" placeholders; a failure is logged and leaves the query
    // inactive.
    QSqlQuery run(const QString &sql, const QVariantList &values = {});
    // The first column of the first row, or none.
    std::optional<QVariant> value(const QString &sql, const QVariantList &values = {});

    // Small stored switches of the admin page ("advertisement", "updateOffer").
    bool flag(const QString &name);
    void setFlag(const QString &name, bool on);

private:
    bool createSchema();

    QString m_connectionName;
    QString m_filePath;
    QString m_error;
    bool m_open = false;
};

} // namespace ostrel::sandbox
