#pragma once
// Files that tests set up.

#include <QByteArray>
#include <QString>

namespace ostrel::test {

// Writes `contents` to `path`, making its folders; a test that cannot set up its files stops there.
void writeFile(const QString &path, const QByteArray &contents);

} // namespace ostrel::test
