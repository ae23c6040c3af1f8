#pragma once
// KDE's proxy settings: the group [Proxy Settings] of `kioslaverc` in the user's configuration folder,
// which KDE's programs read. A change is announced on the session bus (KIO's reparseSlaveConfiguration), so
// running programs read it again. Every other line of the file stays as it was.

#include "desktop/desktop_proxy_settings.h"

#include <QByteArray>
#include <QMap>

namespace ostrel {

class KdeProxySettings final : public DesktopProxySettings {
public:
    // `file`: the kioslaverc to change; by default the one in $XDG_CONFIG_HOME (else ~/.config).
    explicit KdeProxySettings(QString file = {});

    QString name() const override { return QStringLiteral("kde"); }
    // A KDE session runs ($XDG_CURRENT_DESKTOP names KDE, or KDE_FULL_SESSION is set).
    bool isPresent() const override;
    std::optional<nlohmann::ordered_json> read() const override;
    nlohmann::ordered_json pointedAt(quint16 port) const override;
    bool write(const nlohmann::ordered_json &values) override;

    // The text of an INI file with the keys of `group` set to `values` (a null value removes the key), and
    // every other line as it was; the group is added at the end when it is missing.
    static QByteArray withValues(const QByteArray &text, const QString &group,
                                 const QMap<QString, std::optional<QString>> &values);
    // The values of `keys` in `group` of an INI file's text; null for a key that is not there.
    static QMap<QString, std::optional<QString>> valuesOf(const QByteArray &text, const QString &group,
                                                          const QStringList &keys);

private:
    std::optional<QByteArray> fileText() const;

    QString m_file;
};

} // namespace ostrel
