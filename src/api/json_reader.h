#pragma once
// Reading the remote service's JSON records, one reader per value kind.
//
// Every record reads its members through a JsonReader, so the rules for each kind live here once:
//   text            a JSON string
//   integer         a JSON number written without a decimal point or exponent (`1`, not `1.0`)
//   floating-point  a JSON number written with a decimal point or an exponent (`1.0`, `1e0`; `1` is rejected)
//   number          any JSON number, kept as it came (see Number)
//   boolean         true or false
//   date            whole milliseconds since 1970-01-01 00:00 UTC, answered as a local QDateTime
// A member that is missing or holds JSON null is absent: the reader answers std::nullopt. A member of any
// other JSON type is a JsonTypeError naming the record and the member.

#include <QDateTime>
#include <QList>
#include <QString>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <variant>

namespace ostrel {

using Json = nlohmann::ordered_json;

// A member of the wrong JSON type, a required member that is missing, or a record that is not an object.
class JsonTypeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A JSON number as the service wrote it: an integer stays an integer, a floating-point value stays one,
// so "10" and "10.0" are shown as they came.
class Number {
public:
    Number(qint64 value = 0) : m_value(value) {}
    Number(int value) : m_value(qint64(value)) {}
    Number(double value) : m_value(value) {}

    bool isInteger() const { return std::holds_alternative<qint64>(m_value); }
    double toDouble() const;
    // "10" for an integer; "10.0", "10.5", "1e+20" for floating-point (the shortest exact JSON form).
    QString toString() const;
    Json toJson() const;

    bool operator==(const Number &) const = default;

private:
    std::variant<qint64, double> m_value;
};

// The member `name` of `object`, or JSON null when `object` is not an object or has no such member.
// Lets a caller pass an optional sub-object ("splashScreenAd", "data") straight to a record's fromJson.
const Json &memberOf(const Json &object, std::string_view name);

// Milliseconds since the Unix epoch as a local date-time, and back. Independent of the clock.
QDateTime dateFromMilliseconds(qint64 milliseconds);
qint64 millisecondsOf(const QDateTime &date);

// Writing the stored forms: none becomes JSON null, a date its milliseconds since the epoch.
Json toJsonValue(const QString &text);
Json toJsonValue(const std::optional<QString> &text);
Json toJsonValue(const std::optional<qint64> &integer);
Json toJsonValue(const std::optional<QDateTime> &date);

// Reads the members of one JSON object for the record `recordName` (used in error messages).
class JsonReader {
public:
    // Throws JsonTypeError when `object` is not a JSON object (JSON null included).
    JsonReader(const Json &object, std::string_view recordName);

    std::optional<QString> text(std::string_view member) const;
    std::optional<qint64> integer(std::string_view member) const;
    std::optional<double> floatingPoint(std::string_view member) const;
    std::optional<Number> number(std::string_view member) const;
    std::optional<bool> boolean(std::string_view member) const;
    std::optional<QDateTime> date(std::string_view member) const;

    // The value of a reader above, or JsonTypeError when the member was absent.
    template <typename T> T required(std::optional<T> value, std::string_view member) const {
        if (!value) throw missing(member);
        return *std::move(value);
    }

    // The raw member, JSON null when absent.
    const Json &member(std::string_view member) const { return memberOf(m_object, member); }

private:
    JsonTypeError wrongType(std::string_view member, const char *expected) const;
    JsonTypeError missing(std::string_view member) const;

    const Json &m_object;
    std::string_view m_record;
};

// Reads a JSON array of records with Record::fromJson, in order: none when `value` is absent (null);
// JsonTypeError when it is not an array or an element is not an object. Records whose fromJson can answer
// none (nodes, announcements) leave those elements out; the others keep every element.
template <typename Record>
std::optional<QList<Record>> readRecordList(const Json &value, std::string_view what) {
    if (value.is_null()) return std::nullopt;
    if (!value.is_array())
        throw JsonTypeError(std::string(what) + ": expected a JSON array, got " + value.type_name());
    QList<Record> records;
    for (const Json &element : value) {
        auto record = Record::fromJson(element);
        if constexpr (std::is_same_v<decltype(record), Record>)
            records.append(std::move(record));
        else if (record)
            records.append(*std::move(record));
    }
    return records;
}

// Reports a type error that a record catches itself to the crash reporter and the diagnostic log.
void reportCaughtTypeError(const JsonTypeError &error);

// For the records that catch their own type errors: answers `read()`, or none after a JsonTypeError,
// which is reported to the crash reporter and logged.
template <typename Read> auto readCatchingTypeErrors(Read read) -> decltype(read()) {
    try {
        return read();
    } catch (const JsonTypeError &error) {
        reportCaughtTypeError(error);
        return std::nullopt;
    }
}

} // namespace ostrel
