#include "desktop/autostart.h"

#include "platform/logging.h"
#include "platform/platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

namespace ostrel {

namespace {

// One argument of an Exec line, quoted as the desktop entry rules want it: inside double quotes `"`, `` ` ``,
// `$` and `\` take a backslash, and then every backslash of the value is doubled once more; `%` is `%%`.
QString execArgument(const QString &argument) {
    QString quoted;
    for (const QChar c : argument) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\') quoted += u'\\';
        quoted += c;
    }
    quoted.replace(u'\\', QStringLiteral("\\\\"));
    quoted.replace(u'%', QStringLiteral("%%"));
    return u'"' + quoted + u'"';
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
    QFile entry(entryPath());
    if (!entry.open(QIODevice::ReadOnly)) return false;
    return !isTurnedOff(QString::fromUtf8(entry.readAll()));
}

bool Autostart::setEnabled(bool enabled) const {
    if (!enabled) {
        if (!QFile::exists(entryPath()) || QFile::remove(entryPath())) return true;
        qCWarning(lcDesktop).noquote() << "The autostart entry could not be removed:" << entryPath();
        return false;
    }
    QSaveFile entry(entryPath());
    const bool written = QDir().mkpath(m_folder) && entry.open(QIODevice::WriteOnly) &&
                         entry.write(entryText().toUtf8()) >= 0 && entry.commit();
    if (!written)
        qCWarning(lcDesktop).noquote()
            << "The autostart entry could not be written:" << entryPath() << entry.errorString();
    return written;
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
