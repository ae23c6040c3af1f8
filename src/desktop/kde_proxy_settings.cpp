/*
 * Reads and rewrites KDE's proxy keys in kioslaverc as plain INI text, so every line outside those
 * keys is kept. read returns each proxy key as a string or null. write takes such an object: a
 * string sets a key, any other value removes it, and an absent key is left alone. write passes the
 * object through withValues, saves the file with QSaveFile and then announces the change on the
 * session bus. Both read and write go through fileText, which treats a missing file as empty and
 * refuses one over a megabyte.
 */
#include "desktop/kde_proxy_settings.h"

#include "platform/logging.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace ostrel {

namespace {

using Json = nlohmann::ordered_json;

const QString proxyGroup = QStringLiteral("Proxy Settings");
// Only these keys are read or written; other keys in the group are left alone. read returns them
// in this order.
const QStringList kdeKeys = {QStringLiteral("ProxyType"),        QStringLiteral("httpProxy"),
                             QStringLiteral("httpsProxy"),       QStringLiteral("ftpProxy"),
                             QStringLiteral("socksProxy"),       QStringLiteral("NoProxyFor"),
                             QStringLiteral("ReversedException")};
// A configuration file is a few kilobytes; anything much larger is not one to rewrite.
constexpr qint64 largestKioslaverc = 1024 * 1024;

QString defaultKioslaverc() {
    // An empty XDG_CONFIG_HOME counts as unset.
    QString folder = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (folder.isEmpty()) folder = QDir::homePath() + QStringLiteral("/.config");
    return folder + QStringLiteral("/kioslaverc");
}

// A line's key, without KDE's flags ("socksProxy[$e]" is socksProxy); empty for no key line.
QString iniKeyOf(const QString &line) {
    const qsizetype equals = line.indexOf(u'=');
    // A line without '=', one with '=' first, or one starting with '#' has no key.
    if (equals <= 0 || line.startsWith(u'#')) return {};
    QString key = line.left(equals).trimmed();
    const qsizetype flags = key.indexOf(u'[');
    // The flags start at the first '['; a '[' at the very start is kept as part of the key.
    return flags > 0 ? key.left(flags) : key;
}

std::optional<QString> iniGroupOf(const QString &line) {
    const QString trimmed = line.trimmed();
    // Headers are matched after trimming, so "  [Proxy Settings] " names "Proxy Settings".
    if (!trimmed.startsWith(u'[') || !trimmed.endsWith(u']')) return std::nullopt;
    return trimmed.mid(1, trimmed.size() - 2);
}

// Tells KDE's running programs to read their proxy settings again.
void announceKioChange() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return;
    QDBusMessage signal =
        QDBusMessage::createSignal(QStringLiteral("/KIO/Scheduler"), QStringLiteral("org.kde.KIO.Scheduler"),
                                   QStringLiteral("reparseSlaveConfiguration"));
    signal << QString();
    bus.send(signal);
}

} // namespace

KdeProxySettings::KdeProxySettings(QString file)
    : m_file(file.isEmpty() ? defaultKioslaverc() : std::move(file)) {}

bool KdeProxySettings::isPresent() const {
    // The variable may list several desktops separated by ':', as in "ubuntu:KDE"; any entry equal
    // to KDE, in any case, counts.
    const QStringList desktops = qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(u':');
    return desktops.contains(QStringLiteral("KDE"), Qt::CaseInsensitive) ||
           qEnvironmentVariableIsSet("KDE_FULL_SESSION");
}

// The file's text, empty when there is no file; none when it cannot be read.
std::optional<QByteArray> KdeProxySettings::fileText() const {
    QFile file(m_file);
    // A missing file reads as empty text, so read reports every key as null and write can create
    // the file.
    if (!file.exists()) return QByteArray();
    // A file over largestKioslaverc counts as unreadable, so neither read nor write touches it.
    if (!file.open(QIODevice::ReadOnly) || file.size() > largestKioslaverc) {
        qCWarning(lcDesktop).noquote() << "Cannot read" << m_file << file.errorString();
        return std::nullopt;
    }
    return file.readAll();
}

std::optional<Json> KdeProxySettings::read() const {
    const std::optional<QByteArray> text = fileText();
    if (!text) return std::nullopt;
    Json values = Json::object();
    // A key absent from the file becomes JSON null, so the object always holds all seven keys. A
    // value is the raw text after the first '=', untrimmed.
    const QMap<QString, std::optional<QString>> found = valuesOf(*text, proxyGroup, kdeKeys);
    for (const QString &key : kdeKeys) {
        const std::optional<QString> value = found.value(key);
        values[key.toStdString()] = value ? Json(value->toStdString()) : Json(nullptr);
    }
    return values;
}

Json KdeProxySettings::pointedAt(quint16 port) const {
    // KDE writes a proxy as its address, a blank and its port. Another proxy left in place would take the
    // traffic of its kind past the tunnel.
    return {{"ProxyType", "1"},
            {"httpProxy", ""},
            {"httpsProxy", ""},
            {"ftpProxy", ""},
            {"socksProxy", QStringLiteral("socks://127.0.0.1 %1").arg(port).toStdString()},
            {"NoProxyFor", proxyExceptions().join(u',').toStdString()},
            {"ReversedException", "false"}};
}

bool KdeProxySettings::write(const Json &values) {
    const std::optional<QByteArray> text = fileText();
    if (!text) return false;
    QMap<QString, std::optional<QString>> changes;
    for (const QString &key : kdeKeys) {
        const auto value = values.find(key.toStdString());
        if (value == values.end()) continue;
        changes[key] = value->is_string() ? std::optional(QString::fromStdString(value->get<std::string>()))
                                          : std::nullopt;
    }
    // The folder is made first because the file may not exist yet. QSaveFile replaces the file
    // only on commit, so a failed write leaves the old one.
    QDir().mkpath(QFileInfo(m_file).absolutePath());
    QSaveFile file(m_file);
    const QByteArray changed = withValues(*text, proxyGroup, changes);
    if (!file.open(QIODevice::WriteOnly) || file.write(changed) != changed.size() || !file.commit()) {
        qCWarning(lcDesktop).noquote() << "Cannot write" << m_file << file.errorString();
        return false;
    }
    // Announced only after a successful commit.
    announceKioChange();
    return true;
}

QByteArray KdeProxySettings::withValues(const QByteArray &text, const QString &group,
                                        const QMap<QString, std::optional<QString>> &values) {
    QStringList lines = QString::fromUtf8(text).split(u'\n');
    // Dropping the empty piece after a final newline, with one newline added back at the end,
    // keeps each rewrite from adding a blank line.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    QStringList out;
    // Keys leave pending as they are replaced in place; whatever remains when the group closes is
    // appended by flushPending.
    QStringList pending = values.keys(); // keys still to be written in the group
    bool inGroup = false;
    bool groupSeen = false;
    // The keys not yet written go at the end of the group, before the blank lines that close it.
    const auto flushPending = [&] {
        qsizetype at = out.size();
        while (at > 0 && out[at - 1].trimmed().isEmpty())
            --at;
        for (const QString &key : std::as_const(pending))
            if (values.value(key)) out.insert(at++, key + u'=' + *values.value(key));
        pending.clear();
    };
    for (const QString &line : std::as_const(lines)) {
        if (const std::optional<QString> name = iniGroupOf(line)) {
            // When the group appears twice, the first occurrence gets all the keys. Lines of those
            // keys in a later occurrence are dropped, since pending is empty by then.
            if (inGroup) flushPending();
            inGroup = *name == group;
            groupSeen = groupSeen || inGroup;
            out << line;
            continue;
        }
        const QString key = inGroup ? iniKeyOf(line) : QString();
        if (key.isEmpty() || !values.contains(key)) {
            out << line;
            continue;
        }
        if (!pending.removeOne(key)) continue; // a second line of the same key
        // A null value drops the line. Otherwise the key keeps its place but loses any flags:
        // "socksProxy[$e]=x" becomes "socksProxy=" followed by the new value.
        if (values.value(key)) out << key + u'=' + *values.value(key);
    }
    // The group can run to the end of the file, with no later header to trigger the flush.
    if (inGroup) flushPending();
    if (!groupSeen) {
        // A missing group goes at the end after one blank line: "[General]", "x=1" becomes
        // "[General]", "x=1", "", "[Proxy Settings]" plus the keys with values. The header is
        // written even when every value is null.
        if (!out.isEmpty() && !out.last().isEmpty()) out << QString();
        out << u'[' + group + u']';
        flushPending();
    }
    return (out.join(u'\n') + u'\n').toUtf8();
}

QMap<QString, std::optional<QString>> KdeProxySettings::valuesOf(const QByteArray &text, const QString &group,
                                                                 const QStringList &keys) {
    QMap<QString, std::optional<QString>> values;
    bool inGroup = false;
    for (const QString &line : QString::fromUtf8(text).split(u'\n')) {
        if (const std::optional<QString> name = iniGroupOf(line)) {
            inGroup = *name == group;
            continue;
        }
        const QString key = inGroup ? iniKeyOf(line) : QString();
        // Only the first line of a key counts, across all occurrences of the group; the value is
        // everything after the first '=', untrimmed.
        if (keys.contains(key) && !values.contains(key)) values[key] = line.mid(line.indexOf(u'=') + 1);
    }
    return values;
}

} // namespace ostrel
