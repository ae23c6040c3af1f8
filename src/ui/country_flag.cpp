#include "ui/country_flag.h"

#include <QFile>

namespace ostrel {

QUrl countryFlagUrl(const QString &countryCode) {
    const QString code = countryCode.trimmed().toLower();
    // A code is a file name here: anything but letters would reach outside the flags folder.
    const bool plain = !code.isEmpty() && std::all_of(code.begin(), code.end(), [](QChar c) {
        return c >= QLatin1Char('a') && c <= QLatin1Char('z');
    });
    const QString path = ":/assets/images/countries/" + code + ".png";
    if (plain && QFile::exists(path)) return QUrl("qrc" + path);
    return QUrl(QStringLiteral("qrc:/assets/images/countries/unknown.png"));
}

} // namespace ostrel
