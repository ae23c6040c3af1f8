#pragma once
// A log file that is rotated by size. Before a line would take the file past `maxBytes`, the file becomes
// `<path>.1` (the older ones move up one: `.1` to `.2`, ..., the one past `keptFiles` is dropped) and the
// line starts the new file, so no line is ever split or lost at the limit. A line longer than the limit gets
// a file of its own. The folder is made when missing.
//
// It has one writer (the log sink's thread): it is not shared between threads.
//
//     RotatingLogFile file(logFilePath(LogName::Client), {.maxBytes = 2 << 20, .keptFiles = 3});
//     file.append("2024-05-01T10:00:00.000+02:00 warning ostrel.vpn: ...\n");
//     file.flush();

#include <QByteArray>
#include <QFile>
#include <QString>

namespace ostrel {

class RotatingLogFile {
public:
    struct Limits {
        qint64 maxBytes = 2 * 1024 * 1024;
        int keptFiles = 3;
    };

    RotatingLogFile(QString path, Limits limits);

    // False when the line could not be written (the folder or file cannot be made or written).
    bool append(const QByteArray &line);
    // Hands what was appended to the system, so that a reader sees it.
    void flush();
    QString path() const { return m_path; }
    // Why the last append failed.
    QString errorString() const { return m_error; }

private:
    bool openForAppending();
    void rotate();

    QString m_path;
    Limits m_limits;
    QFile m_file;
    QString m_error;
};

} // namespace ostrel
