#pragma once
// The stand-in for the remote HTTP JSON API: the 23 operations the client calls, plus the sandbox's own
// pages (e-mail codes, admin switches, payment page) on the same port. While a fault is switched on
// (api_fault.h), every operation answers with it instead.

#include "core/api_fault.h"
#include "core/api_reply.h"
#include "core/region_endpoints.h"
#include "core/sandbox_data.h"
#include "core/sandbox_pages.h"

#include <QHttpServer>
#include <QObject>
#include <functional>
#include <memory>
#include <optional>

namespace ostrel::sandbox {

class RemoteService : public QObject {
    Q_OBJECT
public:
    // `regionTls` serves the regions that speak TLS.
    RemoteService(SandboxData &data, QSslConfiguration regionTls, QObject *parent = nullptr);

    // Binds 127.0.0.1 only; port 0 picks a free port. Also opens the regions' own listeners on free ports.
    bool listen(quint16 port);
    quint16 port() const { return m_port; }
    QString baseUrl() const;

private:
    struct Call {
        const RequestBody &body;
        const AccountRecord &account; // empty for operations that take no token
    };
    using Operation = ApiReply (RemoteService::*)(const Call &);

    void addOperation(const char *path, QHttpServerRequest::Method method, bool needsToken,
                      Operation operation);
    QHttpServerResponse dispatch(const QHttpServerRequest &request, bool needsToken, Operation operation);

    ApiReply login(const Call &call);
    ApiReply register2(const Call &call);
    ApiReply sendRegistrationCode(const Call &call);
    ApiReply sendPasswordResetCode(const Call &call);
    ApiReply changePassword(const Call &call);
    ApiReply changeMyPassword(const Call &call);
    ApiReply accountData(const Call &call);
    ApiReply proxyToken(const Call &call);
    ApiReply nodeList(const Call &call);
    ApiReply addDeviceToken(const Call &call);
    ApiReply removeDeviceToken(const Call &call);
    ApiReply bindReferralCode(const Call &call);
    ApiReply customizeReferralCode(const Call &call);
    std::optional<ApiReply> switchedFailure(const char *flag);
    ApiReply paymentPlans(const Call &call);
    ApiReply paymentMethods(const Call &call);
    ApiReply upgrade(const Call &call);
    ApiReply order(const Call &call);
    ApiReply balance(const Call &call);
    ApiReply requestPayout(const Call &call);
    ApiReply payouts(const Call &call);
    ApiReply commissions(const Call &call);
    ApiReply invitees(const Call &call);
    ApiReply announcements(const Call &call);

    Json accountJson(const AccountRecord &account) const;
    // The optional members that come with a sign-in or the account: advertisement, main-screen text, update.
    Json extrasJson(bool withAccountExtras) const;
    void mailCode(const QString &email, CodePurpose purpose);
    // Whether a region carries `userName` ("pro:UID" or "trial:UID") with the proxy token `password`: a
    // token the sandbox issued to that account, not revoked, for an account that is not banned.
    bool acceptsRegionUser(const QString &userName, const QString &password);

    SandboxData &m_data;
    ApiFault m_fault;
    QHttpServer m_server;
    std::unique_ptr<SandboxPages> m_pages;
    RegionEndpoints m_regionEndpoints;
    quint16 m_port = 0;
};

} // namespace ostrel::sandbox
