/*
 * Points HOME and the XDG base folders at subfolders of one temporary folder, so whatever the
 * program stores lands there.
 */
#include "support/test_main.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace ostrel::test {

void isolateUserFolders() {
    // Static, so the folder is made once per process, reused by later calls and removed when the
    // process exits.
    static QTemporaryDir home;
    const QString root = home.path();
    for (const char *folder : {"config", "data", "cache", "state", "runtime"})
        QDir(root).mkpath(folder);
    // The runtime folder is the user's alone, as the base directory rules ask.
    QFile::setPermissions(root + "/runtime", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("HOME", root.toUtf8());
    qputenv("XDG_CONFIG_HOME", (root + "/config").toUtf8());
    qputenv("XDG_DATA_HOME", (root + "/data").toUtf8());
    qputenv("XDG_CACHE_HOME", (root + "/cache").toUtf8());
    qputenv("XDG_STATE_HOME", (root + "/state").toUtf8());
    qputenv("XDG_RUNTIME_DIR", (root + "/runtime").toUtf8());
}

} // namespace ostrel::test
