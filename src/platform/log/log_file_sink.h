#pragma once
// Every log message of the program also goes to its log file, one line each: the time (local, with its
// offset from UTC), the level, the category and the message, secrets removed by redactSecrets, which also
// cleans the message that goes on to standard error as before. The file is written on a thread of the
// sink's own, so that the thread that logs (the window's) never waits for the disk; lines the writer cannot
// keep up with are dropped beyond a bound, and the file says how many.
//
// One sink per process, made early in main and kept to the end; it takes over Qt's message handler and
// gives it back, with every queued line written, when it goes:
//
//     int main(int argc, char *argv[]) {
//         QCoreApplication app(argc, argv);
//         const ostrel::LogFileSink logFile(ostrel::logFilePath(ostrel::LogName::Service));
//         ...
//     }

#include "platform/log/rotating_log_file.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QtGlobal>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace ostrel {

class LogFileSink {
public:
    struct Options {
        RotatingLogFile::Limits limits{};
        // The time a line is stamped with. The system's wall clock: lines come from every thread, and a
        // log is read against other logs and the user's account of what happened.
        std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };
        // Lines waiting for the writer beyond this are dropped.
        int maxQueuedLines = 10000;
    };

    explicit LogFileSink(QString path);
    LogFileSink(QString path, Options options);
    ~LogFileSink();
    LogFileSink(const LogFileSink &) = delete;
    LogFileSink &operator=(const LogFileSink &) = delete;

    // Waits until every line logged so far is in the file (for tests and before reading the file back).
    void flush();

    // One line of the file, ending in a line feed; the lines of a message after its first are indented.
    static QByteArray formatLine(const QDateTime &time, QtMsgType type, const char *category,
                                 const QString &message);

private:
    static void handleMessage(QtMsgType type, const QMessageLogContext &context, const QString &message);
    void enqueue(QByteArray line);
    void writeQueuedLines();

    RotatingLogFile m_file;
    Options m_options;
    QtMessageHandler m_previousHandler = nullptr;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_drained;
    std::deque<QByteArray> m_queue;
    quint64 m_dropped = 0;
    quint64 m_enqueued = 0;
    quint64 m_written = 0;
    bool m_stopping = false;
    std::thread m_writer;
};

} // namespace ostrel
