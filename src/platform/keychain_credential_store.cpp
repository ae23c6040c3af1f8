#include "platform/keychain_credential_store.h"

#include "platform/crash_reporter.h"
#include "platform/logging.h"
#include "platform/timings.h"

#include <QCoroSignal>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QLibrary>
#include <algorithm>
#include <memory>
#include <qt6keychain/keychain.h>

namespace ostrel {

namespace {

// Runs a job and keeps it until its answer was read. QCoro waits through the job itself (its queued answer
// and its time-out both go to the job), so a job that deleted itself before that answer arrived would leave
// the wait with neither. A job that did not finish in time deletes itself once it does.
class OwnedJob {
public:
    explicit OwnedJob(QKeychain::Job *job) : m_job(job) { m_job->setAutoDelete(false); }
    ~OwnedJob() {
        if (m_finished)
            m_job->deleteLater();
        else
            m_job->setAutoDelete(true);
    }
    OwnedJob(const OwnedJob &) = delete;
    OwnedJob &operator=(const OwnedJob &) = delete;

    // Throws when the job does not finish in time.
    QCoro::Task<> run(QString operation) {
        auto finished = qCoro(m_job, &QKeychain::Job::finished, timings().keychainTimeout);
        m_job->start();
        const auto answer = co_await std::move(finished);
        m_finished = answer.has_value();
        if (!m_finished)
            throw CredentialStoreError(operation.toStdString() + " of the keychain entry \"" +
                                       m_job->key().toStdString() + "\" did not finish in time");
    }

private:
    QKeychain::Job *m_job;
    bool m_finished = false;
};

CredentialStoreError entryFailure(const QString &key, const char *operation, const QString &reason) {
    return CredentialStoreError(std::string(operation) + " of the keychain entry \"" + key.toStdString() +
                                "\" failed: " + reason.toStdString());
}

CredentialStoreError jobFailure(const QKeychain::Job &job, const char *operation) {
    return entryFailure(job.key(), operation, job.errorString());
}

#ifdef Q_OS_LINUX
// The services through which QtKeychain reaches a keychain on Linux: the Secret Service (GNOME Keyring,
// KeePassXC, recent KWallets) and KWallet's own.
const QStringList keychainServices = {
    QStringLiteral("org.freedesktop.secrets"), QStringLiteral("org.kde.kwalletd6"),
    QStringLiteral("org.kde.kwalletd5"), QStringLiteral("org.kde.kwalletd")};

bool namesAKeychain(const QStringList &names) {
    return std::ranges::any_of(keychainServices,
                               [&names](const QString &name) { return names.contains(name); });
}

// The names the session bus has running (ListNames) or can start (ListActivatableNames).
QCoro::Task<QStringList> busNames(const QDBusConnection &bus, const QString &method) {
    const QString busService = QStringLiteral("org.freedesktop.DBus");
    const std::unique_ptr<QDBusPendingCallWatcher> call(new QDBusPendingCallWatcher(
        bus.asyncCall(QDBusMessage::createMethodCall(busService, QStringLiteral("/org/freedesktop/DBus"),
                                                     busService, method),
                      int(timings().keychainTimeout.count()))));
    co_await qCoro(call.get(), &QDBusPendingCallWatcher::finished);
    co_return QDBusPendingReply<QStringList>(*call).value();
}

// Every Linux keychain is reached over the session bus. Where it has no keychain service, running or
// startable, the keychain's library (the Secret Service's, with GIO: some 2.5 MB) is not loaded only to fail.
QCoro::Task<bool> sessionBusOffersKeychain() {
    const QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) co_return false;
    const QStringList running = co_await busNames(bus, QStringLiteral("ListNames"));
    if (namesAKeychain(running)) co_return true;
    const QStringList startable = co_await busNames(bus, QStringLiteral("ListActivatableNames"));
    co_return namesAKeychain(startable);
}
#endif

// Throws when there is no keychain to ask.
QCoro::Task<> ensureKeychainReachable(const QString &key, const char *operation) {
#ifdef Q_OS_LINUX
    const bool offered = co_await sessionBusOffersKeychain();
    if (!offered)
        throw entryFailure(key, operation, QStringLiteral("the session bus offers no keychain service"));
#else
    Q_UNUSED(key)
    Q_UNUSED(operation)
    co_return;
#endif
}

} // namespace

SystemKeychain::SystemKeychain(QString service) : m_service(std::move(service)) {}

void SystemKeychain::preload() {
#ifdef Q_OS_LINUX
    const QDBusConnectionInterface *bus = QDBusConnection::sessionBus().interface();
    // The name and version QtKeychain asks for; a library already loaded is not loaded again.
    if (bus &&
        (namesAKeychain(bus->registeredServiceNames()) || namesAKeychain(bus->activatableServiceNames())))
        QLibrary(QStringLiteral("secret-1"), 0).load();
#endif
}

QCoro::Task<std::optional<QString>> SystemKeychain::read(QString key) {
    co_await ensureKeychainReachable(key, "Reading");
    auto *job = new QKeychain::ReadPasswordJob(m_service);
    job->setKey(key);
    OwnedJob owned(job);
    co_await owned.run(QStringLiteral("Reading"));
    if (job->error() == QKeychain::EntryNotFound) co_return std::nullopt;
    if (job->error() != QKeychain::NoError) throw jobFailure(*job, "Reading");
    co_return job->textData();
}

QCoro::Task<> SystemKeychain::write(QString key, QString value) {
    co_await ensureKeychainReachable(key, "Writing");
    auto *job = new QKeychain::WritePasswordJob(m_service);
    job->setKey(key);
    job->setTextData(value);
    OwnedJob owned(job);
    co_await owned.run(QStringLiteral("Writing"));
    if (job->error() != QKeychain::NoError) throw jobFailure(*job, "Writing");
}

QCoro::Task<> SystemKeychain::remove(QString key) {
    co_await ensureKeychainReachable(key, "Removing");
    auto *job = new QKeychain::DeletePasswordJob(m_service);
    job->setKey(key);
    OwnedJob owned(job);
    co_await owned.run(QStringLiteral("Removing"));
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
