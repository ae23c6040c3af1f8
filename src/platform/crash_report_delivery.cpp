/*
 * Sends crash reports from a dedicated low-priority thread. The first deliver() starts the thread
 * under a mutex and moves a Poster there. Each report is then queued to the Poster, which builds
 * the request and posts it with its own network manager, created on first use. The destructor
 * stops and waits for the thread, whose finished signal deletes the Poster.
 */
#include "platform/crash_report_delivery.h"

#include "platform/logging.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QThread>

namespace ostrel {

// Owns the network stack of the reports, in the delivery's thread.
class CrashReportDelivery::Poster : public QObject {
public:
    Poster(const CrashCollector &collector, std::chrono::milliseconds timeout)
        : m_collector(collector), m_timeout(timeout) {}

    void post(const CrashReport &report) {
        // Created on the first post, which runs in the delivery thread, so the manager belongs to
        // that thread and not to the one that built the Poster.
        if (!m_network) m_network = new QNetworkAccessManager(this);
        QNetworkRequest request(m_collector.storeUrl);
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
        // The authentication header is sent only when the collector has a public key.
        if (!m_collector.publicKey.isEmpty()) request.setRawHeader("X-Sentry-Auth", authHeader(report));
        // A transfer that stalls this long is aborted and ends in finished with an error, which
        // the handler below logs.
        request.setTransferTimeout(static_cast<int>(m_timeout.count()));
        QNetworkReply *reply = m_network->post(request, storeEvent(report));
        // With the reply as its own context, the handler runs in the reply's thread and the reply
        // deletes itself after success or failure alike.
        connect(reply, &QNetworkReply::finished, reply, [reply] {
            if (reply->error() != QNetworkReply::NoError)
                qCWarning(lcPlatform).noquote() << "Crash report not delivered:" << reply->errorString();
            reply->deleteLater();
        });
    }

private:
    QByteArray authHeader(const CrashReport &report) const {
        QString header =
            QStringLiteral("Sentry sentry_version=7, sentry_client=%1/%2, sentry_timestamp=%3, sentry_key=%4")
                .arg(QLatin1String(crashReporterName), QStringLiteral(OSTREL_VERSION))
                .arg(report.capturedAt.toSecsSinceEpoch())
                .arg(m_collector.publicKey);
        if (!m_collector.secretKey.isEmpty())
            header += QStringLiteral(", sentry_secret=%1").arg(m_collector.secretKey);
        return header.toUtf8();
    }

    const CrashCollector m_collector;
    const std::chrono::milliseconds m_timeout;
    QNetworkAccessManager *m_network = nullptr;
};

CrashReportDelivery::CrashReportDelivery(CrashCollector collector, std::chrono::milliseconds timeout)
    : m_collector(std::move(collector)), m_timeout(timeout) {}

CrashReportDelivery::~CrashReportDelivery() {
    // There is nothing to stop when no report was ever delivered.
    if (!m_thread) return;
    m_thread->quit();
    // Blocks until the thread has ended, before the members the Poster was built from go away.
    m_thread->wait();
}

void CrashReportDelivery::deliver(CrashReport report) {
    const QMutexLocker lock(&m_mutex);
    // The mutex makes the thread start once even when reports arrive from several threads at once.
    if (!m_thread) {
        m_thread = std::make_unique<QThread>();
        m_thread->setObjectName(QStringLiteral("crash reports"));
        m_poster = new Poster(m_collector, m_timeout);
        m_poster->moveToThread(m_thread.get());
        QObject::connect(m_thread.get(), &QThread::finished, m_poster, &QObject::deleteLater);
        m_thread->start(QThread::LowPriority);
    }
    // The report moves into the lambda, and the queued call makes post() run in the Poster's
    // thread, not the caller's.
    QMetaObject::invokeMethod(
        m_poster, [poster = m_poster, report = std::move(report)] { poster->post(report); },
        Qt::QueuedConnection);
}

} // namespace ostrel
