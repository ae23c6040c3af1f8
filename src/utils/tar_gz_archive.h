#pragma once
// A .tar.gz archive made in memory: plain files in the POSIX ustar format, compressed with gzip, so that
// the archive tool of any system opens it. Meant for small bundles (the diagnostics export), not for
// streaming large data.
//
//     TarGzArchive archive;
//     archive.addFile("ostrel-diagnostics/summary.txt", summary, clock().now());
//     const QByteArray bytes = archive.compressed();

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace ostrel {

class TarGzArchive {
public:
    // `name` is a relative path of at most 100 bytes in UTF-8 (std::invalid_argument otherwise).
    void addFile(const QString &name, const QByteArray &contents, const QDateTime &modified);
    // The archive so far, ended and compressed.
    QByteArray compressed() const;

private:
    QByteArray m_tar;
};

} // namespace ostrel
