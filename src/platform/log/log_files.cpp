#include "platform/log/log_files.h"

#include <QDir>
#include <QFileInfo>

namespace ostrel {

QString stateFolder() {
    QString base = qEnvironmentVariable("XDG_STATE_HOME");
    // The base directory specification ignores a relative path.
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/state");
    return base + QStringLiteral("/ostrel");
}

QString logFilePath(LogName name) {
    return stateFolder() +
           (name == LogName::Client ? QStringLiteral("/client.log") : QStringLiteral("/service.log"));
}

QString rotatedLogPath(const QString &path, int generation) {
    return path + u'.' + QString::number(generation);
}

QStringList logFiles(LogName name) {
    const QString current = logFilePath(name);
    QStringList files;
    if (QFileInfo::exists(current)) files << current;
    for (int generation = 1; QFileInfo::exists(rotatedLogPath(current, generation)); ++generation)
        files << rotatedLogPath(current, generation);
    return files;
}

} // namespace ostrel
