#include "core/service_paths.h"

#include "core/service_log.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <unistd.h>

namespace ostrel::service {

namespace {

// $XDG_STATE_HOME when it is an absolute path, as the base directory rules ask, else ~/.local/state.
QString stateHome() {
    const QString given = qEnvironmentVariable("XDG_STATE_HOME");
    if (QDir::isAbsolutePath(given)) return given;
    return QDir::homePath() + QStringLiteral("/.local/state");
}

} // namespace

ServicePaths ServicePaths::fromEnvironment() {
    // The same runtime folder the client reads the running-port file from (Qt falls back to a private
    // folder of its own when $XDG_RUNTIME_DIR is not set).
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return ServicePaths{runtime + QStringLiteral("/ostrel"), stateHome() + QStringLiteral("/ostrel")};
}

bool makePrivateFolder(const QString &path) {
    if (!QDir().mkpath(path)) {
        qCWarning(lcService).noquote() << "Cannot make the folder" << path;
        return false;
    }
    const QFileInfo folder(path);
    if (folder.ownerId() != geteuid()) {
        qCWarning(lcService).noquote() << "The folder" << path << "belongs to another user";
        return false;
    }
    if (!QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
        qCWarning(lcService).noquote() << "Cannot make the folder" << path << "private";
        return false;
    }
    return true;
}

} // namespace ostrel::service
