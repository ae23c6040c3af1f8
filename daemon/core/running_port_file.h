#pragma once
// The file in the runtime folder that tells the client where the service listens: the port's decimal
// digits and nothing else. It is removed when the service ends, unless another service wrote it since.
//
//     RunningPortFile file(paths.runningPortFile());
//     file.write(port);

#include <QString>

namespace ostrel::service {

class RunningPortFile {
public:
    explicit RunningPortFile(QString path) : m_path(std::move(path)) {}
    ~RunningPortFile();
    RunningPortFile(const RunningPortFile &) = delete;
    RunningPortFile &operator=(const RunningPortFile &) = delete;

    bool write(quint16 port);

private:
    QString m_path;
    QByteArray m_written;
};

} // namespace ostrel::service
