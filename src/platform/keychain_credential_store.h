#pragma once
// The tokens in the system keychain (Secret Service, macOS Keychain, Windows Credential Manager).

#include "platform/credential_store.h"
#include "platform/entry_queue.h"

#include <memory>
#include <stdexcept>

namespace ostrel {

// The service name under which the client files its entries in the system keychain.
inline const QString keychainServiceName = QStringLiteral("Ostrel");

// The system keychain failed or did not answer in time. The message never holds a secret.
class CredentialStoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Direct access to the system keychain through QtKeychain. Unlike the other stores, each operation throws
// CredentialStoreError when the keychain fails or does not answer within timings().keychainTimeout.
// Never falls back to plain-text storage.
class SystemKeychain final : public CredentialStore {
public:
    explicit SystemKeychain(QString service = keychainServiceName);

    QCoro::Task<std::optional<QString>> read(QString key) override;
    QCoro::Task<> write(QString key, QString value) override;
    QCoro::Task<> remove(QString key) override;
    bool persists() const override { return true; }

    // Loads the library through which the keychain is reached (the Secret Service's on Linux, where the
    // session bus offers a keychain): on a worker thread at start-up, the first read then does not load it
    // on the window's thread. Blocks while it asks the bus.
    static void preload();

private:
    QString m_service;
};

// The credential store of the app: the system keychain while it works. When the keychain fails or hangs
// (no Secret Service on a headless Linux, a locked keyring), the failure is reported once (log and crash
// reporter) and the entries live in memory for the rest of this run: the user stays signed in until the
// program ends. A removal (signing out) still asks the keychain every time, and reports when it cannot: the
// old sign-in must not come back at the next start. The keychain runs its jobs side by side, so the
// operations on one entry wait for each other and take effect in call order (a sign-out right after a
// sign-in removes what the sign-in wrote). Tokens never go to the preferences. Never throws. Must outlive
// its pending operations.
class KeychainCredentialStore final : public CredentialStore {
public:
    KeychainCredentialStore();
    // Over another keychain, for tests.
    explicit KeychainCredentialStore(std::unique_ptr<CredentialStore> keychain);

    QCoro::Task<std::optional<QString>> read(QString key) override;
    QCoro::Task<> write(QString key, QString value) override;
    QCoro::Task<> remove(QString key) override;
    // False once the keychain failed and the entries are kept in memory.
    bool persists() const override { return !m_keychainFailed; }

    // True once the keychain failed and the entries are kept in memory.
    bool isUsingMemory() const { return m_keychainFailed; }

private:
    void fallBackToMemory(const std::exception &failure);
    void reportRemovalFailure(const std::exception &failure);

    std::unique_ptr<CredentialStore> m_keychain;
    MemoryCredentialStore m_memory; // what this run read from or wrote to the keychain
    EntryQueue m_order;
    bool m_keychainFailed = false;
};

} // namespace ostrel
