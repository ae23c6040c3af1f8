/*
 * Turns a CrashReport into the collector's JSON event. eventFrame() fills the members shared by
 * every event from the report and the build. storeEvent() then adds either a message or a single
 * exception value before serialising. ordered_json keeps the members in the order they are set.
 */
#include "platform/crash_report.h"

#include "platform/platform.h"

#include <QUuid>
#include <nlohmann/json.hpp>

namespace ostrel {

namespace {

using Json = nlohmann::ordered_json;

std::string systemName() {
    switch (platform()) {
    case Platform::MacOS:
        return "macOS";
    case Platform::Windows:
        return "Windows";
    case Platform::Linux:
        return "Linux";
    case Platform::IOS:
        return "iOS";
    case Platform::Android:
        return "Android";
    case Platform::Other:
        break;
    }
    return "other";
}

Json userScope(const ReporterUser &user) {
    // Only non-empty fields are written. A user with no fields gives an empty object, which
    // eventFrame() leaves out.
    Json scope = Json::object();
    if (!user.id.isEmpty()) scope["id"] = user.id.toStdString();
    if (!user.email.isEmpty()) scope["email"] = user.email.toStdString();
    if (!user.ipAddress.isEmpty()) scope["ip_address"] = user.ipAddress.toStdString();
    return scope;
}

// The members every event carries.
Json eventFrame(const CrashReport &report) {
    Json event;
    // Each call makes a fresh random id, written as 32 hex digits without braces or dashes. Two
    // serialisations of one report therefore get different ids.
    event["event_id"] = QUuid::createUuid().toString(QUuid::Id128).toStdString();
    event["timestamp"] = report.capturedAt.toUTC().toString(Qt::ISODateWithMs).toStdString();
    event["platform"] = "native";
    event["level"] = report.level == CrashReport::Level::Error ? "error" : "info";
    event["logger"] = "ostrel";
    event["release"] = "ostrel@" OSTREL_VERSION "+" + std::to_string(OSTREL_BUILD_NUMBER);
    event["dist"] = std::to_string(OSTREL_BUILD_NUMBER);
    event["contexts"] = {{"os", {{"name", systemName()}}}};
    if (const Json scope = userScope(report.user); !scope.empty()) event["user"] = scope;
    event["sdk"] = {{"name", crashReporterName}, {"version", OSTREL_VERSION}};
    return event;
}

} // namespace

QByteArray storeEvent(const CrashReport &report) {
    Json event = eventFrame(report);
    // An empty exceptionType marks a plain message. Otherwise the text becomes the value of one
    // exception under that type.
    if (report.exceptionType.empty()) {
        event["message"] = {{"formatted", report.text.toStdString()}};
    } else {
        Json values = Json::array();
        values.push_back({{"type", report.exceptionType}, {"value", report.text.toStdString()}});
        event["exception"]["values"] = values;
    }
    return QByteArray::fromStdString(event.dump());
}

} // namespace ostrel
