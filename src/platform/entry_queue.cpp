/*
 * Chains the turns on each key. join hands the new turn the done completion of the key's last
 * recorded turn to wait on, and records a fresh done completion under a new number. A turn's
 * destructor completes its own done and drops the record if it is still the latest.
 */
#include "platform/entry_queue.h"

namespace ostrel {

namespace {

Completion<bool> finished() {
    Completion<bool> done;
    done.complete(true);
    return done;
}

} // namespace

EntryTurn::EntryTurn(EntryQueue &queue, QString key, quint64 number, Completion<bool> previous,
                     Completion<bool> done)
    : m_queue(queue), m_key(std::move(key)), m_number(number), m_previous(std::move(previous)),
      m_done(std::move(done)) {}

EntryTurn::~EntryTurn() {
    m_done.complete(true);
    m_queue.leave(m_key, m_number);
}

EntryTurn EntryQueue::join(const QString &key) {
    const auto last = m_last.constFind(key);
    // With no turn recorded for the key, the wait is an already-completed completion, so the first
    // operation goes at once.
    const Completion<bool> previous = last == m_last.constEnd() ? finished() : last->done;
    const Completion<bool> done;
    m_last.insert(key, LastTurn{++m_turns, done});
    return EntryTurn(*this, key, m_turns, previous, done);
}

void EntryQueue::leave(const QString &key, quint64 number) {
    const auto last = m_last.find(key);
    // Example: turns 3 and 4 join one key. When 3 ends, the record holds 4 and stays, so a later
    // joiner waits on 4.
    if (last != m_last.end() && last->number == number) m_last.erase(last);
}

} // namespace ostrel
