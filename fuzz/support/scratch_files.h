#pragma once
// Files for the targets that read what the client reads from disk. Every path is new: QSettings keeps
// the files it read in a cache, which must not answer for the file on disk.

#include <QByteArray>
#include <QString>

namespace ostrel::fuzz {

// A new path in the target's scratch folder (removed at exit), for a file named `suffix`.
QString newScratchPath(const char *suffix);
// Writes `bytes` to a new scratch file and answers its path.
QString scratchFileHolding(const QByteArray &bytes, const char *suffix);

} // namespace ostrel::fuzz
