#pragma once
// Text forms of the records' enumerations: "<Enumeration>.<value>", for example "AccountType.FREE".

#include <QString>
#include <array>
#include <optional>

namespace ostrel {

template <typename Enum> struct EnumName {
    Enum value;
    const char *name;
};

// "<enumeration>.<name of value>".
template <typename Enum, std::size_t Count>
QString enumText(const char *enumeration, const std::array<EnumName<Enum>, Count> &names, Enum value) {
    for (const auto &entry : names)
        if (entry.value == value) return QLatin1String(enumeration) + u'.' + QLatin1String(entry.name);
    return {};
}

// The first value, in declared order, whose lower-cased text form equals the lower-cased
// "<enumeration>.<text>"; an absent text stands as "null". None when no value matches.
// So "pro" and "PRO" read as PRO, while " pro" (with a blank) matches nothing.
template <typename Enum, std::size_t Count>
std::optional<Enum> enumFromText(const char *enumeration, const std::array<EnumName<Enum>, Count> &names,
                                 const std::optional<QString> &text) {
    const QString wanted =
        (QLatin1String(enumeration) + u'.' + text.value_or(QStringLiteral("null"))).toLower();
    for (const auto &entry : names)
        if (enumText(enumeration, names, entry.value).toLower() == wanted) return entry.value;
    return std::nullopt;
}

} // namespace ostrel
