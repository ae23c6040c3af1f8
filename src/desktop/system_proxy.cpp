/*
 * Saves the desktops' current proxy settings into a JSON journal, keyed by desktop name, then
 * points them at the local SOCKS5 port and later writes the journaled values back. The constructor
 * splits the given settings into those present now and the rest. point touches only the present
 * ones, while restore tries both lists, so an entry journaled under another desktop can still be
 * put back. Entries leave the journal only once written back, and the file is removed when none
 * remain.
 */
#include "desktop/system_proxy.h"

#include "desktop/gnome_proxy_settings.h"
#include "desktop/kde_proxy_settings.h"
#include "platform/log/log_files.h"
#include "platform/logging.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace ostrel {

namespace {

using Json = nlohmann::ordered_json;

// A journal is a few hundred bytes.
constexpr qint64 largestJournal = 64 * 1024;

// Reads at most largestJournal bytes and parses without exceptions. A missing file gives nullopt
// silently. Content that is not a JSON object, including a failed parse, is warned about and also
// gives nullopt.
std::optional<Json> readJournal(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    Json journal = Json::parse(file.read(largestJournal).toStdString(), nullptr, false);
    if (!journal.is_object()) {
        qCWarning(lcDesktop).noquote()
            << "The system proxy's journal" << path << "is unreadable; it is left out";
        return std::nullopt;
    }
    return journal;
}

// QSaveFile replaces the journal only on commit, so a failed write leaves the old file whole. The
// folder is created first, and access is limited to the owner.
bool writeJournal(const QString &path, const Json &journal) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    const QByteArray text = QByteArray::fromStdString(journal.dump(2));
    const bool written = file.open(QIODevice::WriteOnly) &&
                         file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) &&
                         file.write(text) == text.size() && file.commit();
    if (!written) qCWarning(lcDesktop).noquote() << "Cannot write the system proxy's journal" << path;
    return written;
}

} // namespace

// Loopback, private and link-local address ranges in IPv4 and IPv6, plus the name localhost.
QStringList proxyExceptions() {
    return {
        QStringLiteral("localhost"),      QStringLiteral("127.0.0.0/8"),   QStringLiteral("::1"),
        QStringLiteral("10.0.0.0/8"),     QStringLiteral("172.16.0.0/12"), QStringLiteral("192.168.0.0/16"),
        QStringLiteral("169.254.0.0/16"), QStringLiteral("fc00::/7"),      QStringLiteral("fe80::/10")};
}

// Each desktop's isPresent is asked once, here. A desktop missing now goes into m_all, which only
// restore reads.
SystemProxy::SystemProxy(Settings settings, QString journalFile) : m_journalFile(std::move(journalFile)) {
    for (std::unique_ptr<DesktopProxySettings> &desktop : settings) {
        if (desktop->isPresent())
            m_present.push_back(std::move(desktop));
        else
            m_all.push_back(std::move(desktop));
    }
}

SystemProxy::Settings SystemProxy::desktopSettings() {
    Settings settings;
    settings.push_back(std::make_unique<GnomeProxySettings>());
    settings.push_back(std::make_unique<KdeProxySettings>());
    return settings;
}

QString SystemProxy::defaultJournal() {
    return stateFolder() + QStringLiteral("/system_proxy.json");
}

bool SystemProxy::hasJournal() const {
    return QFile::exists(m_journalFile);
}

bool SystemProxy::point(quint16 port) {
    if (!hasDesktop()) return false;
    // A missing or unreadable journal starts from an empty object.
    Json journal = readJournal(m_journalFile).value_or(Json::object());
    for (const std::unique_ptr<DesktopProxySettings> &desktop : m_present) {
        const std::string name = desktop->name().toStdString();
        // A desktop already journaled is not read again: its entry holds the settings from before
        // any pointing, and reading now could save the proxy's own values over them.
        if (journal.contains(name)) continue;
        const std::optional<Json> before = desktop->read();
        // A failed read stops here, before the journal is written or any setting changes.
        if (!before) return false;
        journal[name] = *before;
    }
    if (!writeJournal(m_journalFile, journal)) return false;
    bool pointed = true;
    // write comes before && so every present desktop is written even after one fails. If GNOME
    // refuses and KDE accepts, both are tried and the result is false.
    for (const std::unique_ptr<DesktopProxySettings> &desktop : m_present)
        pointed = desktop->write(desktop->pointedAt(port)) && pointed;
    qCInfo(lcDesktop) << "The desktop's proxy points at SOCKS5 port" << port;
    return pointed;
}

bool SystemProxy::restore() {
    std::optional<Json> journal = readJournal(m_journalFile);
    if (!journal) {
        // With no readable journal, a missing or unreadable file is removed and nothing counts as
        // left to restore.
        QFile::remove(m_journalFile);
        return true;
    }
    // A desktop journaled in another session (GNOME then, KDE now) is put back too: its settings are files
    // and tools that work outside its session.
    for (const auto *desktops : {&m_present, &m_all}) {
        for (const std::unique_ptr<DesktopProxySettings> &desktop : *desktops) {
            const std::string name = desktop->name().toStdString();
            // An entry is erased only after its write succeeds, so a desktop that refuses keeps
            // its entry for the next restore.
            if (journal->contains(name) && desktop->write(journal->at(name))) journal->erase(name);
        }
    }
    if (!journal->empty()) {
        // Only the entries that could not be put back are kept.
        writeJournal(m_journalFile, *journal);
        return false;
    }
    QFile::remove(m_journalFile);
    qCInfo(lcDesktop) << "The desktop's proxy settings are back as they were";
    return true;
}

} // namespace ostrel
