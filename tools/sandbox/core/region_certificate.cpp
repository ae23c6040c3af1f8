/*
 * Gives the regions' TLS listeners their server configuration, built from a certificate and an EC
 * private key kept in a data folder. regionTls is the entry point. When the certificate file is
 * absent, it first runs makeCertificate, which creates the folder with owner-only permissions and
 * runs the openssl command to write both files. It then loads the PEM pair and wraps it in a
 * QSslConfiguration. Generator and loader both take their file names from the two path helpers, so
 * they always agree on where the files are.
 */
#include "core/region_certificate.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSslKey>

namespace ostrel::sandbox {

namespace {

QString keyFile(const QString &folder) {
    return QDir(folder).filePath(QStringLiteral("regions.key"));
}

// The folder is limited to its owner before openssl writes the unencrypted key into it (-nodes).
// If either mkpath or setPermissions fails, nothing is generated.
bool makeCertificate(const QString &folder, QString *error) {
    if (!QDir().mkpath(folder) ||
        !QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
        *error = QStringLiteral("Cannot make the private folder ") + folder;
        return false;
    }
    QProcess openssl;
    // Merging stdout and stderr lets a failure report everything openssl printed in a single
    // readAll.
    openssl.setProcessChannelMode(QProcess::MergedChannels);
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                   QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                   QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
                   QStringLiteral("-days"), QStringLiteral("3650"), QStringLiteral("-subj"),
                   QStringLiteral("/CN=Ostrel sandbox regions"), QStringLiteral("-addext"),
                   QStringLiteral("subjectAltName=IP:127.0.0.1,DNS:localhost"), QStringLiteral("-keyout"),
                   keyFile(folder), QStringLiteral("-out"), regionCertificateFile(folder)});
    // Waits up to 30 seconds. A time-out, a crash or a nonzero exit all count as failure, and the
    // error text then holds openssl's output followed by QProcess's own error string.
    if (!openssl.waitForFinished(30000) || openssl.exitStatus() != QProcess::NormalExit ||
        openssl.exitCode() != 0) {
        *error = QStringLiteral("openssl could not make the regions' certificate: ") +
                 QString::fromUtf8(openssl.readAll()).trimmed() + openssl.errorString();
        return false;
    }
    return true;
}

} // namespace

QString regionCertificateFile(const QString &folder) {
    return QDir(folder).filePath(QStringLiteral("regions.pem"));
}

std::optional<QSslConfiguration> regionTls(const QString &folder, QString *error) {
    // Only the certificate's existence is checked. A folder that has the certificate but not the
    // key skips generation and then fails at the open below.
    if (!QFile::exists(regionCertificateFile(folder)) && !makeCertificate(folder, error)) return std::nullopt;
    QFile certificateFile(regionCertificateFile(folder));
    QFile privateKeyFile(keyFile(folder));
    if (!certificateFile.open(QIODevice::ReadOnly) || !privateKeyFile.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("Cannot read the regions' certificate in ") + folder;
        return std::nullopt;
    }
    const QSslCertificate certificate(&certificateFile, QSsl::Pem);
    // The key is read as EC, which matches the prime256v1 curve that makeCertificate asks openssl
    // for.
    const QSslKey key(&privateKeyFile, QSsl::Ec, QSsl::Pem);
    if (certificate.isNull() || key.isNull()) {
        *error =
            QStringLiteral("The regions' certificate in %1 is damaged; remove the folder to make a new one")
                .arg(folder);
        return std::nullopt;
    }
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(certificate);
    tls.setPrivateKey(key);
    tls.setPeerVerifyMode(QSslSocket::VerifyNone); // clients prove themselves inside, with the proxy token
    return tls;
}

} // namespace ostrel::sandbox
