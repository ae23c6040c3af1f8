#pragma once
// What a process of this user has read and written through its file descriptors, sockets among them, as
// the kernel counts it (/proc/PID/io). The service reads the engine's counters to know whether it can have
// moved a byte since it last answered for its traffic.
//
//     const std::optional<ProcessIo> io = readProcessIo(enginePid);

#include <QByteArrayView>
#include <QtGlobal>
#include <optional>

namespace ostrel::service {

struct ProcessIo {
    qint64 read = 0;    // bytes returned by read-like calls (rchar)
    qint64 written = 0; // bytes passed to write-like calls (wchar)

    friend bool operator==(const ProcessIo &, const ProcessIo &) = default;
    ProcessIo operator-(const ProcessIo &earlier) const {
        return {read - earlier.read, written - earlier.written};
    }
};

// The counters in the text of /proc/PID/io; none when either is missing or not a number.
std::optional<ProcessIo> parseProcessIo(QByteArrayView text);
// The counters of process `pid`; none when they cannot be read (no such process, or one of another user).
std::optional<ProcessIo> readProcessIo(qint64 pid);

} // namespace ostrel::service
