#pragma once
// A system keychain stand-in for KeychainCredentialStore: entries in memory, can be told to refuse
// (as a locked keyring does), counts the calls that reach it. Like the real one it may take its time and
// finish its jobs in any order: each call can be given a delay (real time) before it takes effect.
//
//     fake.delays = {50ms, 50ms};     // the next two calls take effect 50 ms later, the rest at once
//     ... write, write, remove, remove ...
//     QTRY_COMPARE(fake.pending, 0);  // the removals took effect first, unless someone kept the order

#include "platform/keychain_credential_store.h"

#include <QCoroTimer>
#include <chrono>

namespace ostrel::test {

class FakeKeychain final : public CredentialStore {
public:
    QCoro::Task<std::optional<QString>> read(QString key) override {
        co_await takeTime(check());
        co_return co_await entries.read(key);
    }
    QCoro::Task<> write(QString key, QString value) override {
        co_await takeTime(check());
        co_await entries.write(key, value);
    }
    QCoro::Task<> remove(QString key) override {
        co_await takeTime(check());
        co_await entries.remove(key);
    }
    bool persists() const override { return true; }

    MemoryCredentialStore entries;
    bool refuse = false;
    int calls = 0;
    // The delays of the next calls, one each in the order the calls come; each call takes its own off
    // the front, and calls beyond them take effect at once.
    QList<std::chrono::milliseconds> delays;
    // Calls that have not taken effect yet.
    int pending = 0;

private:
    // Counts the call and refuses it, or returns its delay.
    std::chrono::milliseconds check() {
        const auto delay = delays.isEmpty() ? std::chrono::milliseconds(0) : delays.takeFirst();
        ++calls;
        if (refuse) throw CredentialStoreError("The keychain is locked");
        return delay;
    }
    QCoro::Task<> takeTime(std::chrono::milliseconds delay) {
        if (delay.count() == 0) co_return;
        ++pending;
        co_await QCoro::sleepFor(delay);
        --pending;
    }
};

} // namespace ostrel::test
