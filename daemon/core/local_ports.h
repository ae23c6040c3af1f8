#pragma once
// Questions about TCP ports on 127.0.0.1.
//
//     if (canBind(1080)) ...
//     const bool up = co_await accepts(1080);

#include <QCoroTask>
#include <chrono>

namespace ostrel::service {

// True when a listening socket can be opened on 127.0.0.1:`port` right now.
bool canBind(quint16 port);
// A port on 127.0.0.1 that nobody listens on right now (0 when none could be found).
quint16 freePort();
// True when a connection to 127.0.0.1:`port` opens within `timeout`; it is closed again at once.
QCoro::Task<bool> accepts(quint16 port, std::chrono::milliseconds timeout = std::chrono::milliseconds(250));

} // namespace ostrel::service
