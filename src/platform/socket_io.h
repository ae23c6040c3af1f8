#pragma once
// Non-blocking TCP sockets driven from the event loop without QTcpSocket, for the loopback requests that
// the client and the background service exchange every second: each wait resumes the waiting coroutine
// directly, and a request costs under twenty system calls instead of some thirty.
//
//     OwnedSocket socket(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
//     const int error = co_await sendAll(socket, bytes, deadline); // an errno value, 0 once all is sent
//     QByteArray received;
//     while (receiveAvailable(socket, received)) {                  // false once the peer has closed
//         const bool readable = co_await socket.ready(QSocketNotifier::Read, deadline);
//         ...

#include <QByteArray>
#include <QCoroTask>
#include <QDeadlineTimer>
#include <QSocketNotifier>
#include <QTimer>
#include <chrono>
#include <coroutine>
#include <memory>

namespace ostrel {

// Waits until a socket is ready for reading or writing, or its time is up. The waiting coroutine resumes
// within the notifier's or the timer's own signal: QCoro's signal awaiters resume through a queued call,
// which the event loop signals on its wake-up file, several system calls more for every wait. Both
// objects tolerate being deleted from their own signal, which the resumed coroutine may do.
class SocketReady {
public:
    SocketReady(int fd, QSocketNotifier::Type type, std::chrono::milliseconds timeout);
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> waiting);
    // False when the time was up first.
    bool await_resume() const noexcept { return m_ready; }

private:
    void finish(bool ready, std::coroutine_handle<> waiting);

    // Behind pointers, so that the awaiter can move into the coroutine's frame before it is connected.
    std::unique_ptr<QSocketNotifier> m_notifier;
    std::unique_ptr<QTimer> m_timer;
    bool m_ready = false;
};

// A non-blocking socket descriptor of its own (negative when there is none), closed with this object.
class OwnedSocket {
public:
    explicit OwnedSocket(int fd) : m_fd(fd) {}
    ~OwnedSocket();
    OwnedSocket(const OwnedSocket &) = delete;
    OwnedSocket &operator=(const OwnedSocket &) = delete;

    int fd() const { return m_fd; }
    // False when the deadline passed first.
    SocketReady ready(QSocketNotifier::Type type, const QDeadlineTimer &deadline) const;

private:
    int m_fd;
};

// Sends all of `bytes`, waiting while the connection is still being made or its buffer is full: 0 once
// sent, else an errno value (ETIMEDOUT when the deadline passed first).
QCoro::Task<int> sendAll(const OwnedSocket &socket, QByteArray bytes, QDeadlineTimer deadline);

// Appends what has arrived to `received`; false once the other end has closed or the connection failed.
bool receiveAvailable(const OwnedSocket &socket, QByteArray &received);

} // namespace ostrel
