#pragma once
// Where the service keeps its files. The runtime folder ($XDG_RUNTIME_DIR/ostrel, mode 0700) holds the
// running-port file, which the client reads, and the engine's configuration, which holds a proxy token;
// the state folder ($XDG_STATE_HOME/ostrel) holds the ports the service keeps between runs.
//
//     const ServicePaths paths = ServicePaths::fromEnvironment();
//     if (!makePrivateFolder(paths.runtimeFolder)) ...

#include <QString>

namespace ostrel::service {

struct ServicePaths {
    QString runtimeFolder;
    QString stateFolder;

    QString runningPortFile() const { return runtimeFolder + QStringLiteral("/running_port"); }
    QString engineConfigFile() const { return runtimeFolder + QStringLiteral("/engine.json"); }
    QString enginePidFile() const { return runtimeFolder + QStringLiteral("/engine.pid"); }
    QString stateFile() const { return stateFolder + QStringLiteral("/service.json"); }

    static ServicePaths fromEnvironment();
};

// Makes `path` (and its parents) and leaves it readable by its owner only; false when it cannot be made,
// or belongs to someone else.
bool makePrivateFolder(const QString &path);

} // namespace ostrel::service
