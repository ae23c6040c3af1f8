#pragma once
// Starts this user's background service on Linux: its user unit through the user's service manager
// (systemd's StartUnit on the session bus), or, where there is none (containers, CI) or the unit is not
// installed, the installed program itself, detached, its output appended to a log in the user's state
// folder. Nothing starts when the proxy engine the service needs is missing. Tests install a starter of
// their own.
//
//     const ServiceStart outcome = co_await serviceStarter().start();

#include <QCoroTask>
#include <QDBusConnection>
#include <QString>

namespace ostrel {

enum class ServiceStart {
    Started,       // asked of the service manager, or the program was started
    EngineMissing, // the proxy engine is not installed: nothing was started
    Failed,        // neither the service manager nor the program could start it
};

class ServiceStarter {
public:
    virtual ~ServiceStarter() = default;
    virtual QCoro::Task<ServiceStart> start() = 0;
};

class SystemServiceStarter final : public ServiceStarter {
public:
    // The user unit's name.
    static inline const QString unitName = QStringLiteral("ostrel-service.service");

    // `bus` is the session bus the service manager listens on (it may be disconnected); `program` is the
    // installed service and `engine` the proxy engine it runs.
    SystemServiceStarter(QDBusConnection bus, QString program, QString engine)
        : m_bus(std::move(bus)), m_program(std::move(program)), m_engine(std::move(engine)) {}
    QCoro::Task<ServiceStart> start() override;

private:
    // True when the service manager took the job; false when there is none or it knows no such unit.
    QCoro::Task<bool> startUnit();
    bool startProgram() const;

    QDBusConnection m_bus;
    QString m_program;
    QString m_engine;
};

// The process-wide starter: the system one on the session bus, with the configuration's service program
// and proxy engine (OSTREL_SERVICE_INSTALLER, OSTREL_SERVICE_ENGINE), unless a test installed another.
ServiceStarter &serviceStarter();
// Installs `replacement` (not owned); nullptr goes back to the system starter.
void setServiceStarter(ServiceStarter *replacement);

} // namespace ostrel
