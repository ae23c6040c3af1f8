#include "scratch_files.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace ostrel::fuzz {

QString newScratchPath(const char *suffix) {
    // In memory where the system has it: the preferences are written with fsync, which on a disk costs
    // far more than reading them.
    static QTemporaryDir folder(QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                                    ? QStringLiteral("/dev/shm/ostrel-fuzz-XXXXXX")
                                    : QString());
    static quint64 count = 0;
    return folder.filePath(QString::number(++count) + QLatin1String(suffix));
}

QString scratchFileHolding(const QByteArray &bytes, const char *suffix) {
    const QString path = newScratchPath(suffix);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write(bytes);
    return path;
}

} // namespace ostrel::fuzz
