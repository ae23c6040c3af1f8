/*
 * Merges two outside events into one wokeUp signal. The first is logind's PrepareForSleep on the
 * system bus, the second a reachability change from QNetworkInformation. Both are hooked up once,
 * in the constructor.
 */
#include "desktop/wake_watch.h"

#include "platform/logging.h"

#include <QDBusConnection>
#include <QNetworkInformation>

namespace ostrel {

WakeWatch::WakeWatch(QObject *parent) : QObject(parent) {
    // Subscribes by service, path, interface and signal name; the SLOT macro needs
    // onPrepareForSleep declared as a slot.
    QDBusConnection::systemBus().connect(
        QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
        QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PrepareForSleep"), this,
        SLOT(onPrepareForSleep(bool)));
    // Without a backend that reports reachability, only the sleep watch remains.
    if (!QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability)) return;
    QNetworkInformation *network = QNetworkInformation::instance();
    connect(network, &QNetworkInformation::reachabilityChanged, this,
            [this](QNetworkInformation::Reachability reachability) {
                // Only a change to Online counts; going offline or partly online is ignored.
                if (reachability != QNetworkInformation::Reachability::Online) return;
                qCInfo(lcDesktop) << "The network is reachable again";
                emit wokeUp();
            });
}

void WakeWatch::onPrepareForSleep(bool sleeping) {
    // True comes before sleeping; only the false that follows waking emits.
    if (sleeping) return;
    qCInfo(lcDesktop) << "The machine woke from sleep";
    emit wokeUp();
}

} // namespace ostrel
