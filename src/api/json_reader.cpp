/*
 * Implements the readers declared in json_reader.h. Each JsonReader getter fetches its member
 * through memberOf, answers none for JSON null, checks the JSON type and converts the value,
 * throwing a JsonTypeError built by wrongType or missing. Number keeps either an integer or a
 * double in a variant and converts through std::visit. A reader holds only references to its
 * object and its record name, so both must outlive it.
 */
#include "api/json_reader.h"

#include "platform/crash_reporter.h"
#include "platform/logging.h"

#include <limits>

namespace ostrel {

namespace {
// A null kept for the program's lifetime, so memberOf can return a reference even when nothing is
// found.
const Json nullJson;
}

double Number::toDouble() const {
    return std::visit([](auto value) { return static_cast<double>(value); }, m_value);
}

QString Number::toString() const {
    // The text comes from nlohmann's dump of the integer or double held.
    return QString::fromStdString(toJson().dump());
}

Json Number::toJson() const {
    return std::visit([](auto value) { return Json(value); }, m_value);
}

const Json &memberOf(const Json &object, std::string_view name) {
    if (!object.is_object()) return nullJson;
    const auto found = object.find(name);
    return found == object.end() ? nullJson : *found;
}

QDateTime dateFromMilliseconds(qint64 milliseconds) {
    // Qt::LocalTime makes the date local, whatever time zone the milliseconds were written in.
    return QDateTime::fromMSecsSinceEpoch(milliseconds, Qt::LocalTime);
}

qint64 millisecondsOf(const QDateTime &date) {
    return date.toMSecsSinceEpoch();
}

Json toJsonValue(const QString &text) {
    return text.toStdString();
}

Json toJsonValue(const std::optional<QString> &text) {
    return text ? toJsonValue(*text) : Json();
}

Json toJsonValue(const std::optional<qint64> &integer) {
    return integer ? Json(*integer) : Json();
}

Json toJsonValue(const std::optional<QDateTime> &date) {
    return date ? Json(millisecondsOf(*date)) : Json();
}

JsonReader::JsonReader(const Json &object, std::string_view recordName)
    : m_object(object), m_record(recordName) {
    // Checked at construction, so every getter can assume an object.
    if (!object.is_object())
        throw JsonTypeError(std::string(recordName) + ": expected a JSON object, got " + object.type_name());
}

JsonTypeError JsonReader::wrongType(std::string_view name, const char *expected) const {
    // member(name) is looked up again only to name the type actually found.
    return JsonTypeError(std::string(m_record) + ": member \"" + std::string(name) + "\" must be " +
                         expected + ", got " + member(name).type_name());
}

JsonTypeError JsonReader::missing(std::string_view name) const {
    return JsonTypeError(std::string(m_record) + ": member \"" + std::string(name) + "\" is required");
}

std::optional<QString> JsonReader::text(std::string_view name) const {
    const Json &value = member(name);
    if (value.is_null()) return std::nullopt;
    if (!value.is_string()) throw wrongType(name, "a string");
    return QString::fromStdString(value.get_ref<const std::string &>());
}

std::optional<qint64> JsonReader::integer(std::string_view name) const {
    const Json &value = member(name);
    if (value.is_null()) return std::nullopt;
    // nlohmann stores non-negative integers as unsigned, so values above the largest qint64, such
    // as 9223372036854775808, are refused here rather than wrapped.
    if (value.is_number_unsigned()) {
        const auto unsignedValue = value.get<std::uint64_t>();
        if (unsignedValue > std::uint64_t(std::numeric_limits<qint64>::max()))
            throw wrongType(name, "an integer within 64 bits");
        return qint64(unsignedValue);
    }
    // A number written with a decimal point or exponent, such as 1.0, is a float and is refused.
    if (!value.is_number_integer()) throw wrongType(name, "an integer (no decimal point or exponent)");
    return value.get<qint64>();
}

std::optional<double> JsonReader::floatingPoint(std::string_view name) const {
    const Json &value = member(name);
    if (value.is_null()) return std::nullopt;
    if (!value.is_number_float()) throw wrongType(name, "a number with a decimal point or exponent");
    return value.get<double>();
}

std::optional<Number> JsonReader::number(std::string_view name) const {
    const Json &value = member(name);
    if (value.is_null()) return std::nullopt;
    if (!value.is_number()) throw wrongType(name, "a number");
    if (value.is_number_float()) return Number(value.get<double>());
    // Integers go through integer(), so the same 64-bit range rule applies to them.
    return Number(*integer(name));
}

std::optional<bool> JsonReader::boolean(std::string_view name) const {
    const Json &value = member(name);
    if (value.is_null()) return std::nullopt;
    if (!value.is_boolean()) throw wrongType(name, "true or false");
    return value.get<bool>();
}

std::optional<QDateTime> JsonReader::date(std::string_view name) const {
    // Built on integer(), so a date written as 1.5e12 throws instead of being rounded.
    const auto milliseconds = integer(name);
    if (!milliseconds) return std::nullopt;
    return dateFromMilliseconds(*milliseconds);
}

void reportCaughtTypeError(const JsonTypeError &error) {
    crashReporter().captureException(error);
    qCWarning(lcApi).noquote() << error.what();
}

} // namespace ostrel
