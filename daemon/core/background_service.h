#pragma once
// The whole service: the engine's supervisor, the loopback interface, and the running-port file. Built by
// the program's entry, and by tests with their own folders, engine and socket-owner lookup.
//
//     BackgroundService service({.engineProgram = "/usr/bin/v2ray", .paths =
//     ServicePaths::fromEnvironment()}); if (!service.start()) return 1;

#include "core/control_api.h"
#include "core/control_server.h"
#include "core/engine_supervisor.h"
#include "core/running_port_file.h"

#include <memory>

namespace ostrel::service {

struct ServiceOptions {
    QString engineProgram = QStringLiteral("/usr/bin/v2ray");
    ServicePaths paths;
    quint16 port = 33337;                      // another free port when this one is taken
    const SocketOwnerLookup *owners = nullptr; // the kernel's tables when none
};

class BackgroundService {
public:
    explicit BackgroundService(ServiceOptions options);
    // Only once the engine is idle (tests wait for it), or after the event loop has ended (the program).
    ~BackgroundService();

    // Makes the runtime folder, listens, writes the running-port file and starts the resolver (which goes
    // on by itself). False, with the reason logged, when the service cannot run.
    bool start();
    quint16 port() const { return m_server.serverPort(); }
    EngineSupervisor &engine() { return m_engine; }

private:
    ServiceOptions m_options;
    EngineSupervisor m_engine;
    ControlApi m_api;
    ControlServer m_server;
    std::unique_ptr<RunningPortFile> m_portFile;
};

} // namespace ostrel::service
