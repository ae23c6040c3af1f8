#include "core/background_service.h"

#include "core/service_log.h"

#include <unistd.h>

namespace ostrel::service {

namespace {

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

BackgroundService::Start BackgroundService::start() {
    const ServicePaths &paths = m_options.paths;
    if (!makePrivateFolder(paths.runtimeFolder) || !makePrivateFolder(paths.stateFolder)) return Start::Failed;
    // One service per user: a second would fight the first over the engine, the ports and the files.
    m_instanceLock = std::make_unique<QLockFile>(paths.runtimeFolder + QStringLiteral("/service.lock"));
    m_instanceLock->setStaleLockTime(0); // only a lock whose process has ended is stale
    if (!m_instanceLock->tryLock(0)) {
        qint64 pid = 0;
        m_instanceLock->getLockInfo(&pid, nullptr, nullptr);
        qCWarning(lcService) << "The background service of this user runs already, as process" << pid;
        return Start::AlreadyRunning;
    }
    const quint16 port = m_server.listenOn(m_options.port);
    if (port == 0) {
        qCCritical(lcService) << "Cannot listen on 127.0.0.1";
        return Start::Failed;
    }
    m_portFile = std::make_unique<RunningPortFile>(paths.runningPortFile());
    if (!m_portFile->write(port)) return Start::Failed;
    qCInfo(lcService) << "Listening on 127.0.0.1 port" << port;
    runInBackground(startResolver(m_engine));
    return Start::Started;
}

} // namespace ostrel::service
