/*
 * Keeps entries in a hash in this process. Each task does its work before co_return and never
 * suspends.
 */
#include "platform/credential_store.h"

namespace ostrel {

QCoro::Task<std::optional<QString>> MemoryCredentialStore::read(QString key) {
    co_return value(key);
}

QCoro::Task<> MemoryCredentialStore::write(QString key, QString value) {
    m_entries.insert(key, value);
    co_return;
}

QCoro::Task<> MemoryCredentialStore::remove(QString key) {
    m_entries.remove(key);
    co_return;
}

std::optional<QString> MemoryCredentialStore::value(const QString &key) const {
    const auto found = m_entries.constFind(key);
    // A missing key gives no value, not an empty string.
    if (found == m_entries.constEnd()) return std::nullopt;
    return *found;
}

} // namespace ostrel
