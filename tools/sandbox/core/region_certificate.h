#pragma once
// The certificate of the regions that speak TLS (wss): made once per data folder with the openssl tool,
// for the address 127.0.0.1, and trusted by nobody but whoever is told to (an engine started with
// SSL_CERT_FILE naming its file). There is no key in the repository.
//
//     const std::optional<QSslConfiguration> tls = regionTls(folder, &error);

#include <QSslConfiguration>
#include <QString>
#include <optional>

namespace ostrel::sandbox {

// The certificate file in `folder` (for SSL_CERT_FILE).
QString regionCertificateFile(const QString &folder);
// The server side of TLS with the folder's certificate, made first when missing; none with `error` set
// when it cannot be made or read.
std::optional<QSslConfiguration> regionTls(const QString &folder, QString *error);

} // namespace ostrel::sandbox
