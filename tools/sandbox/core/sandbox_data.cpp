/*
 * Builds the sandbox's storage. The members are constructed in their declaration order: the clock,
 * the database, then the account, ledger and order books. Each later book receives the ones built
 * before it, so reordering the fields in the header would hand a book unconstructed objects.
 */
#include "core/sandbox_data.h"

#include <QDateTime>

namespace ostrel::sandbox {

namespace {

// A first start shows a few announcements so that the announcement list is not empty.
void seedAnnouncements(SandboxDatabase &db, qint64 nowMs) {
    const auto count = db.value(QStringLiteral("SELECT COUNT(*) FROM announcements"));
    // Nothing is seeded when the count query fails or the table already has rows, so seeding
    // happens once for each data file.
    if (!count || count->toInt() > 0) return;
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(nowMs, Qt::UTC);
    const QStringList texts{
        QStringLiteral("Welcome to the Ostrel sandbox: every e-mail code appears on its console."),
        QStringLiteral("New regions: Japan, Singapore and the United Kingdom for PRO accounts."),
        QStringLiteral("Scheduled maintenance of the German region on Sunday."),
    };
    // Dates step back a week each, as ISO text: the first is now, the next now minus 7 days, the
    // last now minus 14 days.
    for (int i = 0; i < texts.size(); ++i)
        db.run(QStringLiteral("INSERT INTO announcements (date, text) VALUES (?, ?)"),
               {now.addDays(-7 * i).toString(Qt::ISODate), texts[i]});
}

} // namespace

SandboxData::SandboxData(const QString &dataDir, std::function<qint64()> now)
    : nowMs(std::move(now)), db(dataDir), accounts(db, nowMs), ledger(db, accounts, nowMs),
      orders(db, accounts, ledger, nowMs) {
    // Seeding is skipped when the database failed to open.
    if (db.isOpen()) seedAnnouncements(db, nowMs());
}

} // namespace ostrel::sandbox
