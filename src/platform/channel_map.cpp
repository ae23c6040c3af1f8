/*
 * Keeps members as an ordered list of key-value pairs, searched linearly on each insert and
 * lookup.
 */
#include "platform/channel_map.h"

namespace ostrel {

ChannelMap::ChannelMap() {
    // The function-local static registers the QVariant converter to QVariantMap once, on the first
    // construction of any ChannelMap.
    static const bool converterRegistered =
        QMetaType::registerConverter<ChannelMap, QVariantMap>(&ChannelMap::toVariantMap);
    Q_UNUSED(converterRegistered);
}

void ChannelMap::insert(const QString &key, const QVariant &value) {
    for (auto &member : m_members)
        if (member.first == key) {
            member.second = value;
            return;
        }
    m_members.append({key, value});
}

// An absent key gives an invalid QVariant.
QVariant ChannelMap::value(const QString &key) const {
    for (const auto &[name, value] : m_members)
        if (name == key) return value;
    return {};
}

QStringList ChannelMap::keys() const {
    QStringList keys;
    for (const auto &member : m_members)
        keys.append(member.first);
    return keys;
}

// Keys are unique because insert() replaces in place, but QVariantMap sorts them, so the order is
// lost here.
QVariantMap ChannelMap::toVariantMap() const {
    QVariantMap map;
    for (const auto &[name, value] : m_members)
        map.insert(name, value);
    return map;
}

} // namespace ostrel
