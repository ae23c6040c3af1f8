#pragma once
// The stand-in for the installed background service: the eight loopback paths with their exact bodies.
// It carries no traffic; it remembers when proxying started so that the client's monitor sees a connection.

#include "core/sandbox_options.h"

#include <QHttpServer>
#include <QObject>
#include <functional>
#include <optional>

namespace ostrel::sandbox {

class BackgroundService : public QObject {
    Q_OBJECT
public:
    BackgroundService(DnsCryptState dnsCrypt, std::function<qint64()> nowMs, QObject *parent = nullptr);

    // Binds 127.0.0.1 only; port 0 picks a free port.
    bool listen(quint16 port);
    quint16 port() const { return m_port; }

private:
    QByteArray enableProxy(const QByteArray &body);
    QByteArray disableProxy();
    QByteArray proxyStats() const;
    QByteArray setSocksPorts(const QByteArray &body);
    QByteArray reinstallDnsCrypt();

    QHttpServer m_server;
    quint16 m_port = 0;
    DnsCryptState m_dnsCrypt;
    std::function<qint64()> m_nowMs;
    std::optional<qint64> m_proxyStart;
    quint16 m_socks4Port = 1081;
    quint16 m_socks5Port = 1080;
};

// True when a listening socket can be opened on 127.0.0.1:`port` right now.
bool isLoopbackPortFree(quint16 port);

} // namespace ostrel::sandbox
