#pragma once
// What the crash and error reporter sends, kept within bounds: the same report (kind and text) goes out at
// most maxRepeats times within timings().crashReportRepeatWindow on the process clock (a refresh failing
// every minute while https is blocked would send one a minute), and a report names no home folder (file
// paths in messages name the user).
//
//     if (!m_limit.admit(kind, text)) return;      // sent often enough lately
//     event["message"] = withoutHomeFolder(text);

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>

namespace ostrel {

class ReportLimit {
public:
    static constexpr int maxRepeats = 10;
    // Distinct reports remembered at once; beyond them, new ones wait until old ones leave the window.
    static constexpr int maxRemembered = 256;

    // True when a report of `kind` saying `text` may go out now; it then counts as sent.
    bool admit(const QString &kind, const QString &text);

private:
    void forgetOutsideWindow(const QDateTime &now);

    QHash<QString, QList<QDateTime>> m_sent; // by kind and text: when each went out
};

// `text` with the user's home folder written as "~".
QString withoutHomeFolder(const QString &text);

} // namespace ostrel
