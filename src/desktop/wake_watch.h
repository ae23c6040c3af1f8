#pragma once
// Tells when the network is likely usable again: the machine woke from sleep (logind's PrepareForSleep
// with false, on the system bus) or the network became reachable again (QNetworkInformation). A pending
// reconnect pause need not run to its end then.
//
//     WakeWatch watch;
//     connect(&watch, &WakeWatch::wokeUp, &reconnector, &Reconnector::cutShort);

#include <QObject>

namespace ostrel {

class WakeWatch : public QObject {
    Q_OBJECT
public:
    explicit WakeWatch(QObject *parent = nullptr);

signals:
    void wokeUp();

private slots:
    // logind's signal: true before sleeping, false after waking.
    void onPrepareForSleep(bool sleeping);
};

} // namespace ostrel
