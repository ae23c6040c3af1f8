/*
 * Wires the service together: the constructor builds the engine supervisor, the API on top of it,
 * and the loopback server whose handler passes each request's path and body to the API. start()
 * then prepares the folders, listens, records the bound port and launches the resolver without
 * waiting for it.
 */
#include "core/background_service.h"

#include "core/service_log.h"

#include <unistd.h>

namespace ostrel::service {

namespace {

// Runs detached from start(), so start() returns before the engine is up; a resolver that fails to
// start is not logged here.
QCoro::Task<> startResolver(EngineSupervisor &engine) {
    const bool running = co_await engine.startResolver();
    if (running) qCInfo(lcService) << "The resolver answers on 127.0.0.1 port" << engine.ports().dns;
}

} // namespace

BackgroundService::BackgroundService(ServiceOptions options)
    : m_options(std::move(options)), m_engine(m_options.engineProgram, m_options.paths), m_api(m_engine),
      m_server(
          [this](QByteArray path, QByteArray body) { return m_api.answer(std::move(path), std::move(body)); },
          m_options.owners ? *m_options.owners : socketOwners(), geteuid()) {}

BackgroundService::~BackgroundService() = default;

bool BackgroundService::start() {
    const ServicePaths &paths = m_options.paths;
    if (!makePrivateFolder(paths.runtimeFolder) || !makePrivateFolder(paths.stateFolder)) return false;
    // The port actually bound, which differs from m_options.port when that one was taken, so it is
    // the one written to the port file.
    const quint16 port = m_server.listenOn(m_options.port);
    if (port == 0) {
        qCCritical(lcService) << "Cannot listen on 127.0.0.1";
        return false;
    }
    m_portFile = std::make_unique<RunningPortFile>(paths.runningPortFile());
    if (!m_portFile->write(port)) return false;
    qCInfo(lcService) << "Listening on 127.0.0.1 port" << port;
    runInBackground(startResolver(m_engine));
    return true;
}

} // namespace ostrel::service
