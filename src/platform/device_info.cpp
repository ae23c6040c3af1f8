/*
 * Each query makes a method channel named device_info, invokes a method named for the fact, and
 * converts the reply. Only the computer's name is read locally, through QSysInfo.
 */
#include "platform/device_info.h"

#include "platform/method_channel.h"

#include <QSysInfo>
#include <QVariantMap>

namespace ostrel {

namespace {

QCoro::Task<QVariant> askNativeSide(QString method) {
    co_return co_await MethodChannel(QStringLiteral("device_info")).invokeMethod(std::move(method));
}

} // namespace

QCoro::Task<QString> DeviceInfo::deviceIdentifier() {
    co_return (co_await askNativeSide(QStringLiteral("deviceIdentifier"))).toString();
}

QCoro::Task<QString> DeviceInfo::deviceName() {
    co_return (co_await askNativeSide(QStringLiteral("deviceName"))).toString();
}

QCoro::Task<std::pair<QString, QString>> DeviceInfo::packageVersion() {
    // The package reply is a map; a missing version or buildNumber key converts to an empty
    // string.
    const QVariantMap reply = (co_await askNativeSide(QStringLiteral("packageInfo"))).toMap();
    co_return std::pair{reply.value(QStringLiteral("version")).toString(),
                        reply.value(QStringLiteral("buildNumber")).toString()};
}

QString DeviceInfo::computerName() {
    return QSysInfo::machineHostName();
}

} // namespace ostrel
