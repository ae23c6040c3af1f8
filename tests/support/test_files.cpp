/*
 * Makes the parent folders of the file, then writes it, stopping the program through qFatal when
 * opening or the full write fails.
 */
#include "support/test_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace ostrel::test {

void writeFile(const QString &path, const QByteArray &contents) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size())
        qFatal("cannot write %s", qPrintable(path));
}

} // namespace ostrel::test
