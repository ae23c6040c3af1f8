#pragma once
// What the crash and error reporter is told once the user of the interface is known: the user (the
// device identifier and the account's e-mail) and the message "Starting GUI (1.<build>)".

#include <QString>

namespace ostrel {

// `email` is empty while nobody is signed in.
void reportGuiStarted(const QString &deviceIdentifier, const QString &email);

} // namespace ostrel
