#pragma once
// A map argument for the platform channels that keeps its members in the order they were put in, as the
// standard codec writes them (QVariantMap would sort them by key). Inside a QVariant it also converts to
// a QVariantMap, for readers that do not care about the order.
//
//     ChannelMap arguments;
//     arguments.insert(QStringLiteral("nodeIDName"), node.idname);
//     co_await channel.invokeMethod(QStringLiteral("startConnection"), QVariant::fromValue(arguments));

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <utility>

namespace ostrel {

class ChannelMap {
public:
    ChannelMap();

    // Appends a member, or replaces the value of an existing one where it stands.
    void insert(const QString &key, const QVariant &value);
    QVariant value(const QString &key) const;
    // The keys in the order they were first put in.
    QStringList keys() const;
    qsizetype size() const { return m_members.size(); }
    QVariantMap toVariantMap() const;

    bool operator==(const ChannelMap &) const = default;

private:
    QList<std::pair<QString, QVariant>> m_members;
};

} // namespace ostrel

Q_DECLARE_METATYPE(ostrel::ChannelMap)
