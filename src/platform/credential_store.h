#pragma once
// The protected store for the two tokens of the signed-in account.

#include <QCoroTask>
#include <QHash>
#include <QString>
#include <optional>

namespace ostrel {

// The entry names of the two tokens.
inline const QString accessTokenEntry = QStringLiteral("AccessToken");
inline const QString refreshTokenEntry = QStringLiteral("RefreshToken");

// Named secret entries. Each operation is issued before its task first suspends, so calls made one after
// another apply in that order even when nobody awaits them. The stores here never throw.
class CredentialStore {
public:
    virtual ~CredentialStore() = default;
    // The entry's text, or none when there is no such entry.
    virtual QCoro::Task<std::optional<QString>> read(QString key) = 0;
    virtual QCoro::Task<> write(QString key, QString value) = 0;
    // Removing a missing entry is not an error.
    virtual QCoro::Task<> remove(QString key) = 0;
};

// Entries held in this process only: the stand-in when the system keychain fails, and for tests.
class MemoryCredentialStore final : public CredentialStore {
public:
    QCoro::Task<std::optional<QString>> read(QString key) override;
    QCoro::Task<> write(QString key, QString value) override;
    QCoro::Task<> remove(QString key) override;

    // The same as read, answered at once.
    std::optional<QString> value(const QString &key) const;
    bool isEmpty() const { return m_entries.isEmpty(); }

private:
    QHash<QString, QString> m_entries;
};

} // namespace ostrel
