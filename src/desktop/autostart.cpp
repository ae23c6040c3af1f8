#include "desktop/autostart.h"

#include "platform/logging.h"
#include "platform/platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace ostrel {

namespace {

// A program's entry is a few hundred bytes; anything much larger is not ours to read whole.
constexpr qint64 largestEntry = 64 * 1024;

// One argument of an Exec line, quoted as the desktop entry rules want it: inside double quotes `"`, `` ` ``,
// `$` and `\` take a backslash; then, as in every value, every backslash is doubled once more and a line
// end or a tab is written as an escape (a raw one would end the line, or start a key of its own); `%` is
// `%%`.
QString execArgument(const QString &argument) {
    QString quoted;
    for (const QChar c : argument) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\') quoted += u'\\';
        quoted += c;
    }
    quoted.replace(u'\\', QStringLiteral("\\\\"));
    quoted.replace(u'\n', QStringLiteral("\\n"));
    quoted.replace(u'\r', QStringLiteral("\\r"));
    quoted.replace(u'\t', QStringLiteral("\\t"));
    quoted.replace(u'%', QStringLiteral("%%"));
    return u'"' + quoted + u'"';
}

// The entry's text when it is a regular file: read without following a link and without waiting on a pipe
// planted at its place, and at most largestEntry bytes. None for anything else.
std::optional<QByteArray> readEntry(const QString &path) {
    const int descriptor =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) return std::nullopt;
    const auto closing = qScopeGuard([descriptor] { ::close(descriptor); });
    struct stat info {};
    if (::fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    QFile file;
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::DontCloseHandle)) return std::nullopt;
    return file.read(largestEntry);
}

bool isTurnedOff(const QString &text) {
    bool inMainGroup = false;
    for (const QString &raw : text.split(u'\n')) {
        const QString line = raw.trimmed();
        if (line.startsWith(u'[')) inMainGroup = line == u"[Desktop Entry]";
        if (!inMainGroup) continue;
        const QString compact = QString(line).remove(u' ');
        if (compact == u"Hidden=true" || compact == u"X-GNOME-Autostart-enabled=false") return true;
    }
    return false;
}

} // namespace

Autostart::Autostart()
    : Autostart(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                    QStringLiteral("/autostart"),
                QCoreApplication::applicationFilePath()) {}

Autostart::Autostart(QString folder, QString program)
    : m_folder(std::move(folder)), m_program(std::move(program)) {}

bool Autostart::isSupported() {
    return platform() == Platform::Linux;
}

QString Autostart::entryPath() const {
    return m_folder + QStringLiteral("/ostrel.desktop");
}

bool Autostart::isEnabled() const {
    const std::optional<QByteArray> entry = readEntry(entryPath());
    return entry && !isTurnedOff(QString::fromUtf8(*entry));
}

bool Autostart::setEnabled(bool enabled) const {
    const QByteArray path = QFile::encodeName(entryPath());
    if (!enabled) {
        // A link is removed itself, never what it points to.
        if (::unlink(path.constData()) == 0 || errno == ENOENT) return true;
        qCWarning(lcDesktop).noquote() << "The autostart entry could not be removed:" << entryPath();
        return false;
    }
    // Written aside and renamed into place: the rename replaces whatever is there (a link, a pipe) rather
    // than writing through it; a folder there makes it fail.
    QTemporaryFile entry(entryPath() + QStringLiteral(".XXXXXX"));
    const bool written =
        QDir().mkpath(m_folder) && entry.open() &&
        entry.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther) &&
        entry.write(entryText().toUtf8()) >= 0 && entry.flush() &&
        ::rename(QFile::encodeName(entry.fileName()).constData(), path.constData()) == 0;
    if (!written) {
        qCWarning(lcDesktop).noquote()
            << "The autostart entry could not be written:" << entryPath() << entry.errorString();
        return false;
    }
    entry.setAutoRemove(false); // it is the entry now
    return true;
}

QString Autostart::entryText() const {
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=Ostrel\n"
                          "Comment=Ostrel VPN and proxy client\n"
                          "Exec=%1 --hidden\n"
                          "Icon=ostrel\n"
                          "Terminal=false\n"
                          "X-GNOME-Autostart-enabled=true\n")
        .arg(execArgument(m_program));
}

} // namespace ostrel
