#include "platform/report_limit.h"

#include "platform/clock.h"
#include "platform/timings.h"

#include <QDir>
#include <QRegularExpression>

namespace ostrel {

bool ReportLimit::admit(const QString &kind, const QString &text) {
    const QDateTime now = clock().now();
    forgetOutsideWindow(now);
    const QString key = kind + u'\n' + text;
    if (!m_sent.contains(key) && m_sent.size() >= maxRemembered) return false;
    QList<QDateTime> &sent = m_sent[key];
    if (sent.size() >= maxRepeats) return false;
    sent.append(now);
    return true;
}

void ReportLimit::forgetOutsideWindow(const QDateTime &now) {
    const QDateTime oldest = now.addMSecs(-timings().crashReportRepeatWindow.count());
    for (auto entry = m_sent.begin(); entry != m_sent.end();) {
        entry->removeIf([&oldest](const QDateTime &sent) { return sent <= oldest; });
        entry = entry->isEmpty() ? m_sent.erase(entry) : std::next(entry);
    }
}

QString withoutHomeFolder(const QString &text) {
    const QString home = QDir::homePath();
    if (home.isEmpty() || home == u"/") return text;
    // The folder itself or a path below it; not a longer name that begins the same ("/home/ann2").
    const QRegularExpression folder(QRegularExpression::escape(home) + QStringLiteral("(?=/|$|[^\\w.-])"));
    return QString(text).replace(folder, QStringLiteral("~"));
}

} // namespace ostrel
