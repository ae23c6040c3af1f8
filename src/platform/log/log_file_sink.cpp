/*
 * Installs a Qt message handler that redacts each message, queues its formatted line for a writer
 * thread, and passes the redacted text to the previous handler or to standard error. The writer
 * swaps out the whole queue under the mutex and writes it without the lock. It then adds the batch
 * size to m_written, which flush compares with m_enqueued.
 */
#include "platform/log/log_file_sink.h"

#include "platform/log/log_redaction.h"

#include <atomic>
#include <cstdio>

namespace ostrel {

namespace {

// The handler is a plain function, so it reaches the sink and the previous handler through these
// globals from any logging thread.
std::atomic<LogFileSink *> installedSink{nullptr};
std::atomic<QtMessageHandler> forwardHandler{nullptr};

const char *levelName(QtMsgType type) {
    switch (type) {
    case QtDebugMsg:
        return "debug";
    case QtInfoMsg:
        return "info";
    case QtWarningMsg:
        return "warning";
    case QtCriticalMsg:
        return "critical";
    case QtFatalMsg:
        return "fatal";
    }
    return "unknown";
}

} // namespace

LogFileSink::LogFileSink(QString path) : LogFileSink(std::move(path), Options{}) {}

LogFileSink::LogFileSink(QString path, Options options)
    : m_file(std::move(path), options.limits), m_options(std::move(options)) {
    m_writer = std::thread([this] { writeQueuedLines(); });
    installedSink.store(this);
    // The replaced handler is forwarded to while the sink lives, and restored in the destructor.
    m_previousHandler = qInstallMessageHandler(&LogFileSink::handleMessage);
    forwardHandler.store(m_previousHandler);
}

LogFileSink::~LogFileSink() {
    // The handler is given back and the pointer cleared before stopping, so no new line is queued.
    // The writer still drains what is queued before it returns.
    qInstallMessageHandler(m_previousHandler);
    installedSink.store(nullptr);
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_one();
    m_writer.join();
}

void LogFileSink::flush() {
    std::unique_lock lock(m_mutex);
    // Waits only for lines enqueued before this call; lines logged meanwhile do not delay it.
    const quint64 target = m_enqueued;
    m_drained.wait(lock, [&] { return m_written >= target; });
}

QByteArray LogFileSink::formatLine(const QDateTime &time, QtMsgType type, const char *category,
                                   const QString &message) {
    // Converted to a fixed offset equal to its own, so the ISO text carries the offset, such as
    // +02:00.
    const QDateTime stamped = time.toOffsetFromUtc(time.offsetFromUtc());
    QString text = message;
    text.replace(u'\n', QStringLiteral("\n    "));
    return stamped.toString(Qt::ISODateWithMs).toUtf8() + ' ' + levelName(type) + ' ' +
           (category ? category : "default") + ": " + text.toUtf8() + '\n';
}

void LogFileSink::handleMessage(QtMsgType type, const QMessageLogContext &context, const QString &message) {
    const QString clean = redactSecrets(message);
    if (LogFileSink *sink = installedSink.load()) {
        sink->enqueue(formatLine(sink->m_options.now(), type, context.category, clean));
        // Qt ends the process after a fatal message: its line must be in the file by then.
        if (type == QtFatalMsg) sink->flush();
    }
    if (const QtMessageHandler forward = forwardHandler.load()) {
        forward(type, context, clean);
    } else {
        const QByteArray local = clean.toLocal8Bit();
        std::fprintf(stderr, "%s\n", local.constData());
    }
}

void LogFileSink::enqueue(QByteArray line) {
    {
        const std::lock_guard lock(m_mutex);
        ++m_enqueued;
        // A dropped line is still counted as enqueued. The writer reports the drop count before
        // its next batch.
        if (int(m_queue.size()) >= m_options.maxQueuedLines) {
            ++m_dropped;
            ++m_written; // counted as done: flush() must not wait for it
            return;
        }
        m_queue.push_back(std::move(line));
    }
    m_wake.notify_one();
}

void LogFileSink::writeQueuedLines() {
    bool toldFailure = false;
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
        if (m_queue.empty() && m_stopping) return;
        std::deque<QByteArray> batch;
        batch.swap(m_queue);
        const quint64 dropped = std::exchange(m_dropped, 0);
        lock.unlock();
        if (dropped > 0)
            m_file.append("... " + QByteArray::number(dropped) +
                          " lines dropped: the log was written faster than the disk took it\n");
        bool written = true;
        // Every line is tried even after a failure; written stays false once any append fails.
        for (const QByteArray &line : batch)
            written = m_file.append(line) && written;
        m_file.flush();
        // Told once, on standard error only: logging it would come back here.
        if (!written && !toldFailure) {
            const QByteArray reason = (m_file.path() + ": " + m_file.errorString()).toLocal8Bit();
            std::fprintf(stderr, "Cannot write the log file %s\n", reason.constData());
            toldFailure = true;
        }
        lock.lock();
        m_written += batch.size();
        m_drained.notify_all();
    }
}

} // namespace ostrel
