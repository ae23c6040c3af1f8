#pragma once
// The sandbox's own web pages on the remote service's port: the e-mail codes, the admin switches and
// account actions, the payment page that settles orders, the pictures the client loads, and the crash and
// error reports the client sends (point OSTREL_CRASH_ENDPOINT at <base>/sandbox/reports).

#include "core/api_fault.h"
#include "core/api_reply.h"
#include "core/sandbox_data.h"

#include <QHttpServer>
#include <QList>
#include <QString>
#include <functional>

namespace ostrel::sandbox {

class SandboxPages {
public:
    SandboxPages(SandboxData &data, QHttpServer &server, ApiFault &fault, std::function<QString()> baseUrl);

private:
    QHttpServerResponse home();
    QHttpServerResponse codes();
    // The same codes for scripts and tests, newest first.
    QHttpServerResponse codesJson();
    // A report as the client's crash reporter posts it (its store format); the latest are kept in memory.
    QHttpServerResponse receiveReport(const QHttpServerRequest &request);
    QHttpServerResponse reports();
    // The same reports for scripts and tests, newest first.
    QHttpServerResponse reportsJson();
    QHttpServerResponse setFlag(const QString &name, const QString &state);
    QHttpServerResponse setApiFault(const QString &name);
    QString apiFaultRow() const;
    QHttpServerResponse accountAction(const QString &uid, const QString &action);
    // The payout and commission actions of an account row; false for any other action.
    bool endLedgerEntries(const QString &uid, const QString &action);
    QHttpServerResponse paymentPage(const QString &orderUid);
    QHttpServerResponse settleOrder(const QString &orderUid, const QString &outcome);

    QString codesTable(int limit);
    QString accountsTable();
    // Adds two invitees and one of theirs, each buying a year, so the affiliate screens have data.
    void seedAffiliateHistory(const QString &uid);

    SandboxData &m_data;
    ApiFault &m_fault;
    std::function<QString()> m_baseUrl;
    QList<Json> m_reports; // newest first
};

} // namespace ostrel::sandbox
