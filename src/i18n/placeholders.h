#pragma once
// Texts carry numbered places "{0}", "{1}", ... for values known only when they are shown.

#include <QString>
#include <QStringList>

namespace ostrel {

// Puts values[i] at every "{i}" of the text, as plain text in one pass: a value that itself contains "{1}"
// stays as it is. A place without a value is left untouched.
QString fillPlaceholders(const QString &text, const QStringList &values);

} // namespace ostrel
