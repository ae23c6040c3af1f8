/*
 * Writes the port file atomically through QSaveFile and, on destruction, removes it only if it
 * still holds the digits this object last wrote.
 */
#include "core/running_port_file.h"

#include "core/service_log.h"

#include <QFile>
#include <QSaveFile>

namespace ostrel::service {

RunningPortFile::~RunningPortFile() {
    if (m_written.isEmpty()) return;
    QFile file(m_path);
    // A file rewritten since with other digits is left in place; an empty m_written means nothing
    // was written, and nothing is removed.
    if (file.open(QIODevice::ReadOnly) && file.readAll() == m_written) QFile::remove(m_path);
}

bool RunningPortFile::write(quint16 port) {
    const QByteArray digits = QByteArray::number(port);
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly) || file.write(digits) != digits.size() || !file.commit()) {
        qCWarning(lcService).noquote()
            << "Cannot write the running-port file" << m_path << file.errorString();
        return false;
    }
    m_written = digits;
    return true;
}

} // namespace ostrel::service
