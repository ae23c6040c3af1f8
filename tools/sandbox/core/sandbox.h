#pragma once
// The whole sandbox: its data and whichever of the two halves the options ask for.

#include "core/background_service.h"
#include "core/remote_service.h"
#include "core/sandbox_data.h"
#include "core/sandbox_options.h"

#include <memory>

namespace ostrel::sandbox {

class Sandbox {
public:
    explicit Sandbox(SandboxOptions options);
    ~Sandbox();

    // Opens the data and binds the ports; false with `errorText()` when one of them fails.
    bool start();
    QString errorText() const { return m_error; }

    quint16 apiPort() const { return m_remote ? m_remote->port() : 0; }
    quint16 servicePort() const { return m_background ? m_background->port() : 0; }
    QString databasePath() const { return m_data ? m_data->db.filePath() : QString(); }
    // The certificate of the regions that speak TLS: an engine trusts them when SSL_CERT_FILE names it.
    QString regionCertificateFile() const;

private:
    QString regionFolder() const;

    SandboxOptions m_options;
    std::unique_ptr<SandboxData> m_data;
    std::unique_ptr<RemoteService> m_remote;
    std::unique_ptr<BackgroundService> m_background;
    QString m_error;
};

} // namespace ostrel::sandbox
