#pragma once
// The flag picture of a node's country, for the region button and the node list.

#include <QString>
#include <QUrl>

namespace ostrel {

// qrc:/assets/images/countries/<code in lower case>.png, or the unknown-country picture when there is
// no flag for that code.
QUrl countryFlagUrl(const QString &countryCode);

} // namespace ostrel
