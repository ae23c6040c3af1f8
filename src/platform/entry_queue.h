#pragma once
// Operations on named entries that must take effect in the order they were asked for, while each waits on
// something that keeps no order of its own (the system keychain runs its jobs side by side): an operation
// joins its entry's queue when it is asked for, waits until the operations asked for before it on that
// entry have finished, and lets the next one go when its turn ends. Entries do not wait for each other.
//
//     const EntryTurn turn = m_queue.join(key);   // in call order, before the first wait
//     co_await turn.ready();                      // the earlier operations on `key` have finished
//     co_await keychain.write(key, value);
//     // the turn ends with `turn`: the next operation on `key` goes on

#include "common/completion.h"

#include <QHash>
#include <QString>

namespace ostrel {

class EntryQueue;

// One operation's place in its entry's queue, from join until it goes out of scope.
class EntryTurn {
public:
    ~EntryTurn();
    EntryTurn(const EntryTurn &) = delete;
    EntryTurn &operator=(const EntryTurn &) = delete;

    // Completes when the operations on the entry asked for before this one have finished.
    Completion<bool> ready() const { return m_previous; }

private:
    friend class EntryQueue;
    EntryTurn(EntryQueue &queue, QString key, quint64 number, Completion<bool> previous,
              Completion<bool> done);

    EntryQueue &m_queue;
    QString m_key;
    quint64 m_number;
    Completion<bool> m_previous;
    Completion<bool> m_done;
};

// Must outlive the turns it gave out.
class EntryQueue {
public:
    EntryTurn join(const QString &key);

private:
    friend class EntryTurn;
    void leave(const QString &key, quint64 number);

    struct LastTurn {
        quint64 number = 0;
        Completion<bool> done;
    };
    QHash<QString, LastTurn> m_last; // the latest turn of each entry that has one still going
    quint64 m_turns = 0;
};

} // namespace ostrel
