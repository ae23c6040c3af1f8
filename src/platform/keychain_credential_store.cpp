#include "platform/keychain_credential_store.h"

#include "platform/crash_reporter.h"
#include "platform/logging.h"
#include "platform/timings.h"

#include <QCoroSignal>
#include <QLibrary>
#include <qt6keychain/keychain.h>

namespace ostrel {

namespace {

// Starts `job` and waits for it; throws when it does not finish in time. The job deletes itself once
// finished, also when that happens after we stopped waiting.
QCoro::Task<> runJob(QKeychain::Job *job, QString operation) {
    auto finished = qCoro(job, &QKeychain::Job::finished, timings().keychainTimeout);
    job->start();
    if (!co_await std::move(finished))
        throw CredentialStoreError(operation.toStdString() + " of the keychain entry \"" +
                                   job->key().toStdString() + "\" did not finish in time");
}

CredentialStoreError jobFailure(const QKeychain::Job &job, const char *operation) {
    return CredentialStoreError(std::string(operation) + " of the keychain entry \"" +
                                job.key().toStdString() + "\" failed: " + job.errorString().toStdString());
}

} // namespace

SystemKeychain::SystemKeychain(QString service) : m_service(std::move(service)) {}

void SystemKeychain::preload() {
#ifdef Q_OS_LINUX
    // The name and version QtKeychain asks for; a library already loaded is not loaded again.
    QLibrary(QStringLiteral("secret-1"), 0).load();
#endif
}

QCoro::Task<std::optional<QString>> SystemKeychain::read(QString key) {
    auto *job = new QKeychain::ReadPasswordJob(m_service);
    job->setKey(key);
    co_await runJob(job, QStringLiteral("Reading"));
    if (job->error() == QKeychain::EntryNotFound) co_return std::nullopt;
    if (job->error() != QKeychain::NoError) throw jobFailure(*job, "Reading");
    co_return job->textData();
}

QCoro::Task<> SystemKeychain::write(QString key, QString value) {
    auto *job = new QKeychain::WritePasswordJob(m_service);
    job->setKey(key);
    job->setTextData(value);
    co_await runJob(job, QStringLiteral("Writing"));
    if (job->error() != QKeychain::NoError) throw jobFailure(*job, "Writing");
}

QCoro::Task<> SystemKeychain::remove(QString key) {
    auto *job = new QKeychain::DeletePasswordJob(m_service);
    job->setKey(key);
    co_await runJob(job, QStringLiteral("Removing"));
    if (job->error() != QKeychain::NoError && job->error() != QKeychain::EntryNotFound)
        throw jobFailure(*job, "Removing");
}

KeychainCredentialStore::KeychainCredentialStore()
    : KeychainCredentialStore(std::make_unique<SystemKeychain>()) {}

KeychainCredentialStore::KeychainCredentialStore(std::unique_ptr<CredentialStore> keychain)
    : m_keychain(std::move(keychain)) {}

QCoro::Task<std::optional<QString>> KeychainCredentialStore::read(QString key) {
    const EntryTurn turn = m_order.join(key);
    co_await turn.ready();
    if (!m_keychainFailed) {
        try {
            auto value = co_await m_keychain->read(key);
            if (value)
                co_await m_memory.write(key, *value);
            else
                co_await m_memory.remove(key);
            co_return value;
        } catch (const std::exception &failure) {
            fallBackToMemory(failure);
        }
    }
    co_return m_memory.value(key);
}

QCoro::Task<> KeychainCredentialStore::write(QString key, QString value) {
    const EntryTurn turn = m_order.join(key);
    co_await turn.ready();
    co_await m_memory.write(key, value);
    if (m_keychainFailed) co_return;
    try {
        co_await m_keychain->write(key, value);
    } catch (const std::exception &failure) {
        fallBackToMemory(failure);
    }
}

QCoro::Task<> KeychainCredentialStore::remove(QString key) {
    const EntryTurn turn = m_order.join(key);
    co_await turn.ready();
    co_await m_memory.remove(key);
    // Asked even after a failure: a keychain that was slow or locked once may work now, and an entry left
    // there would sign the old account in again at the next start.
    try {
        co_await m_keychain->remove(key);
    } catch (const std::exception &failure) {
        reportRemovalFailure(failure);
    }
}

void KeychainCredentialStore::reportRemovalFailure(const std::exception &failure) {
    m_keychainFailed = true;
    qCWarning(lcPlatform).noquote() << "Could not remove an entry from the system keychain:"
                                    << failure.what();
    crashReporter().captureException(failure);
}

void KeychainCredentialStore::fallBackToMemory(const std::exception &failure) {
    if (m_keychainFailed) return;
    m_keychainFailed = true;
    qCWarning(lcPlatform).noquote() << "The system keychain is not available; the sign-in is kept in memory"
                                    << "until the program ends:" << failure.what();
    crashReporter().captureException(failure);
}

} // namespace ostrel
