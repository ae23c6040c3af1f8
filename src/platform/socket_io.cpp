/*
 * Implements the readiness wait and the send and receive loops for non-blocking sockets.
 * SocketReady connects its notifier and timer only in await_suspend, and whichever fires first
 * disables both and resumes the coroutine directly. sendAll calls send again until every byte is
 * out, waiting for writability whenever the socket cannot take more. receiveAvailable drains the
 * socket until it would block.
 */
#include "platform/socket_io.h"

#include <algorithm>
#include <cerrno>
#include <sys/socket.h>
#include <unistd.h>

namespace ostrel {

SocketReady::SocketReady(int fd, QSocketNotifier::Type type, std::chrono::milliseconds timeout)
    : m_notifier(std::make_unique<QSocketNotifier>(fd, type)), m_timer(std::make_unique<QTimer>()) {
    // One-shot, so the timer fires at most once per wait.
    m_timer->setSingleShot(true);
    m_timer->setInterval(timeout);
}

void SocketReady::await_suspend(std::coroutine_handle<> waiting) {
    // The lambdas capture this, which stays valid because the awaiter sits in the suspended
    // coroutine's frame until it resumes.
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated,
                     [this, waiting] { finish(true, waiting); });
    QObject::connect(m_timer.get(), &QTimer::timeout, [this, waiting] { finish(false, waiting); });
    m_timer->start();
}

void SocketReady::finish(bool ready, std::coroutine_handle<> waiting) {
    // Both sources are stopped before resuming, so the other one cannot call finish a second time
    // and resume a coroutine that is already running.
    m_notifier->setEnabled(false);
    m_timer->stop();
    m_ready = ready;
    waiting.resume();
}

OwnedSocket::~OwnedSocket() {
    if (m_fd >= 0) ::close(m_fd);
}

SocketReady OwnedSocket::ready(QSocketNotifier::Type type, const QDeadlineTimer &deadline) const {
    // The wait lasts whatever is left of the deadline, never less than zero milliseconds.
    return SocketReady(m_fd, type, std::chrono::milliseconds(std::max<qint64>(0, deadline.remainingTime())));
}

QCoro::Task<int> sendAll(const OwnedSocket &socket, QByteArray bytes, QDeadlineTimer deadline) {
    qsizetype sent = 0;
    while (sent < bytes.size()) {
        const ssize_t written =
            ::send(socket.fd(), bytes.constData() + sent, size_t(bytes.size() - sent), MSG_NOSIGNAL);
        if (written >= 0) {
            sent += written;
            continue;
        }
        if (errno == EINTR) continue;
        // ENOTCONN is handled like a full buffer: a connect still in progress cannot send until
        // the socket becomes writable.
        if (errno != EAGAIN && errno != EWOULDBLOCK && errno != ENOTCONN) co_return errno;
        const bool writable = co_await socket.ready(QSocketNotifier::Write, deadline);
        if (!writable) co_return ETIMEDOUT;
        int error = 0;
        socklen_t length = sizeof error;
        // Once the socket is writable, SO_ERROR tells whether a pending connect failed; a refused
        // connection returns ECONNREFUSED here.
        if (::getsockopt(socket.fd(), SOL_SOCKET, SO_ERROR, &error, &length) != 0) error = errno;
        if (error != 0) co_return error;
    }
    co_return 0;
}

bool receiveAvailable(const OwnedSocket &socket, QByteArray &received) {
    char buffer[16 * 1024];
    while (true) {
        const ssize_t size = ::recv(socket.fd(), buffer, sizeof buffer, 0);
        if (size > 0) {
            received.append(buffer, size);
            continue;
        }
        if (size < 0 && errno == EINTR) continue;
        // A size of 0 means the peer closed; true only when the socket is drained but still open.
        return size < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
    }
}

} // namespace ostrel
