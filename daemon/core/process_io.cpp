/*
 * Pulls the rchar and wchar counters out of /proc/PID/io text: readProcessIo does one open, read
 * and close and hands the bytes to parseProcessIo, which looks up each counter by its name.
 */
#include "core/process_io.h"

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace ostrel::service {

namespace {

// The value of the line "`name`: digits".
std::optional<qint64> field(QByteArrayView text, QByteArrayView name) {
    for (qsizetype start = 0; start < text.size();) {
        qsizetype end = text.indexOf('\n', start);
        if (end < 0) end = text.size();
        const QByteArrayView line = text.sliced(start, end - start);
        // A line matches only as the exact name followed by ": ", so looking for "rchar" skips a
        // line "rcharx: 5".
        if (line.startsWith(name) && line.sliced(name.size()).startsWith(": ")) {
            bool ok = false;
            const qint64 value = line.sliced(name.size() + 2).toLongLong(&ok);
            // The first line with the name decides: a negative or non-numeric value gives none,
            // and later lines are not searched.
            if (ok && value >= 0) return value;
            return std::nullopt;
        }
        start = end + 1;
    }
    return std::nullopt;
}

} // namespace

std::optional<ProcessIo> parseProcessIo(QByteArrayView text) {
    const std::optional<qint64> read = field(text, "rchar");
    const std::optional<qint64> written = field(text, "wchar");
    if (!read || !written) return std::nullopt;
    return ProcessIo{*read, *written};
}

std::optional<ProcessIo> readProcessIo(qint64 pid) {
    // Asked every second: three system calls, without a file object's buffering around them.
    char path[32];
    std::snprintf(path, sizeof(path), "/proc/%lld/io", static_cast<long long>(pid));
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    char text[512];
    // One read of at most 512 bytes; a counter that lies past that point counts as missing.
    const ssize_t size = ::read(fd, text, sizeof(text));
    ::close(fd);
    if (size <= 0) return std::nullopt;
    return parseProcessIo(QByteArrayView(text, size));
}

} // namespace ostrel::service
