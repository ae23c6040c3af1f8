#pragma once
// A system keychain stand-in for KeychainCredentialStore: entries in memory, can be told to refuse
// (as a locked keyring does), counts the calls that reach it.

#include "platform/keychain_credential_store.h"

namespace ostrel::test {

class FakeKeychain final : public CredentialStore {
public:
    QCoro::Task<std::optional<QString>> read(QString key) override {
        check();
        co_return co_await entries.read(key);
    }
    QCoro::Task<> write(QString key, QString value) override {
        check();
        co_await entries.write(key, value);
    }
    QCoro::Task<> remove(QString key) override {
        check();
        co_await entries.remove(key);
    }
    bool persists() const override { return true; }

    MemoryCredentialStore entries;
    bool refuse = false;
    int calls = 0;

private:
    void check() {
        ++calls;
        if (refuse) throw CredentialStoreError("The keychain is locked");
    }
};

} // namespace ostrel::test
