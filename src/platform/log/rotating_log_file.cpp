#include "platform/log/rotating_log_file.h"

#include "platform/log/log_files.h"

#include <QDir>
#include <QFileInfo>

namespace ostrel {

RotatingLogFile::RotatingLogFile(QString path, Limits limits) : m_path(std::move(path)), m_limits(limits) {}

bool RotatingLogFile::append(const QByteArray &line) {
    if (!openForAppending()) return false;
    if (m_file.size() > 0 && m_file.size() + line.size() > m_limits.maxBytes) {
        rotate();
        if (!openForAppending()) return false;
    }
    if (m_file.write(line) == line.size()) return true;
    m_error = m_file.errorString();
    m_file.close();
    return false;
}

void RotatingLogFile::flush() {
    if (m_file.isOpen()) m_file.flush();
}

bool RotatingLogFile::openForAppending() {
    if (m_file.isOpen()) return true;
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    m_file.setFileName(m_path);
    // Only the user reads the log: it tells where they went and when.
    const bool opened = m_file.open(QIODevice::WriteOnly | QIODevice::Append,
                                    QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (!opened) m_error = m_file.errorString();
    return opened;
}

void RotatingLogFile::rotate() {
    m_file.close();
    QFile::remove(rotatedLogPath(m_path, m_limits.keptFiles));
    for (int generation = m_limits.keptFiles - 1; generation >= 1; --generation)
        QFile::rename(rotatedLogPath(m_path, generation), rotatedLogPath(m_path, generation + 1));
    if (m_limits.keptFiles > 0)
        QFile::rename(m_path, rotatedLogPath(m_path, 1));
    else
        QFile::remove(m_path);
}

} // namespace ostrel
