/*
 * Starts the sandbox in a fixed order. When the options ask for the remote service, it opens the
 * SQLite data, stores the advertisement and update-offer flags, loads the TLS configuration from
 * the data folder's tls subfolder, and binds the remote service. Then, when asked, it binds the
 * background service. The first step that fails records a message for errorText() and makes
 * start() return false, and the parts built before it stay in place. One clock, from the options
 * or the system, is handed to both the data and the background service.
 */
#include "core/sandbox.h"

#include "core/region_certificate.h"

#include <QDateTime>
#include <QDir>

namespace ostrel::sandbox {

Sandbox::Sandbox(SandboxOptions options) : m_options(std::move(options)) {
    // Without a clock in the options, wall-clock milliseconds are used, so later code can call
    // nowMs without checking it.
    if (!m_options.nowMs) m_options.nowMs = [] { return QDateTime::currentMSecsSinceEpoch(); };
}

Sandbox::~Sandbox() = default;

bool Sandbox::start() {
    if (m_options.runRemoteService) {
        // The data exists only for the remote service, so a background-only sandbox leaves
        // databasePath() empty.
        m_data = std::make_unique<SandboxData>(m_options.dataDir, m_options.nowMs);
        if (!m_data->db.isOpen()) {
            m_error = QStringLiteral("Cannot open the data in %1: %2")
                          .arg(m_options.dataDir, m_data->db.errorText());
            return false;
        }
        // A flag is written only when its option is set; otherwise the value saved in the file by
        // an earlier run stays.
        if (m_options.advertisement)
            m_data->db.setFlag(QStringLiteral("advertisement"), *m_options.advertisement);
        if (m_options.updateOffer) m_data->db.setFlag(QStringLiteral("updateOffer"), *m_options.updateOffer);
        QString tlsError;
        // The namespace-qualified call reaches the free function and not a member.
        std::optional<QSslConfiguration> regionTls = sandbox::regionTls(regionFolder(), &tlsError);
        if (!regionTls) {
            m_error = tlsError;
            return false;
        }
        m_remote = std::make_unique<RemoteService>(*m_data, std::move(*regionTls));
        if (!m_remote->listen(m_options.apiPort)) {
            m_error =
                QStringLiteral("Cannot listen on 127.0.0.1:%1 for the remote service").arg(m_options.apiPort);
            return false;
        }
    }
    if (m_options.runBackgroundService) {
        m_background = std::make_unique<BackgroundService>(m_options.dnsCrypt, m_options.nowMs);
        if (!m_background->listen(m_options.servicePort)) {
            m_error = QStringLiteral("Cannot listen on 127.0.0.1:%1 for the background service")
                          .arg(m_options.servicePort);
            return false;
        }
    }
    return true;
}

QString Sandbox::regionCertificateFile() const {
    // Empty unless the remote service was created, because only it serves the TLS regions.
    return m_remote ? sandbox::regionCertificateFile(regionFolder()) : QString();
}

QString Sandbox::regionFolder() const {
    // For example, a dataDir of "/tmp/sb" gives "/tmp/sb/tls".
    return QDir(m_options.dataDir).filePath(QStringLiteral("tls"));
}

} // namespace ostrel::sandbox
