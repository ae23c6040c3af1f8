#pragma once
// What the sandbox is started with: which halves run, where, with which data folder and switches.

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace ostrel::sandbox {

enum class DnsCryptState { Running, Stopped, Broken };

struct SandboxOptions {
    bool runRemoteService = true;
    bool runBackgroundService = true;
    // Port 0 picks a free one (tests); both halves only ever bind to 127.0.0.1.
    quint16 apiPort = 8787;
    quint16 servicePort = 33337;
    QString dataDir;
    DnsCryptState dnsCrypt = DnsCryptState::Running;
    // Unset keeps what the admin page stored last time.
    std::optional<bool> advertisement;
    std::optional<bool> updateOffer;
    // "Now" in milliseconds since the Unix epoch; tests replace it to move time.
    std::function<qint64()> nowMs;
};

struct ParsedOptions {
    std::optional<SandboxOptions> options;
    QString error;
};

QString defaultDataDir();
ParsedOptions parseSandboxOptions(const QStringList &arguments);

} // namespace ostrel::sandbox
