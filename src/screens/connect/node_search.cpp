/*
 * Checks a region-list node against a search query: the trimmed query and each of the node's name,
 * id name, country code and territory name are folded, and the node matches when any folded field
 * contains the query.
 */
#include "screens/connect/node_search.h"

#include <QLocale>

namespace ostrel {

namespace {

// Case folded, accents dropped: letters are decomposed and their combining marks left out.
QString folded(const QString &text) {
    QString plain;
    for (const QChar character : text.normalized(QString::NormalizationForm_KD))
        if (character.category() != QChar::Mark_NonSpacing) plain.append(character);
    return plain.toCaseFolded();
}

// An unknown code gives an empty name, which no non-blank query is part of.
QString countryName(const QString &code) {
    const QLocale::Territory territory = QLocale::codeToTerritory(code);
    return territory == QLocale::AnyTerritory ? QString() : QLocale::territoryToString(territory);
}

} // namespace

bool matchesNodeSearch(const VpnNode &node, const QString &query) {
    const QString wanted = folded(query.trimmed());
    if (wanted.isEmpty()) return true;
    for (const QString &field : {node.name, node.idname, node.country, countryName(node.country)})
        if (folded(field).contains(wanted)) return true;
    return false;
}

} // namespace ostrel
