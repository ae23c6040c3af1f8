#pragma once
// The fixed offer of the sandbox: regions, payment plans and payment methods.

#include <QList>
#include <QString>
#include <optional>

namespace ostrel::sandbox {

// How a region answers a TCP connection (see region_endpoints.h).
enum class RegionAnswer { Prompt, Slow, Silent };

struct Region {
    QString idname;
    QString name;
    QString country; // ISO 3166 code, lower case: the client shows the matching flag
    bool pro = false;
    int sortIndex = 0;
    RegionAnswer answer = RegionAnswer::Prompt;
    bool tls = false; // the region speaks wss (TLS), else ws
};

struct PaymentPlanOffer {
    QString uid;
    QString idname;
    QString name;
    QString period;
    int days = 0;
    int totalCents = 0;
};

struct PaymentMethodOffer {
    QString uid;
    QString provider;
    QString idname;
    QString name;
    bool inAppOrder = false; // also answers an order text for the provider's own application
};

const QList<Region> &regions();
const QList<PaymentPlanOffer> &paymentPlans();
const QList<PaymentMethodOffer> &paymentMethods();
std::optional<PaymentPlanOffer> paymentPlan(const QString &uid);
std::optional<PaymentMethodOffer> paymentMethod(const QString &uid);

// What the affiliate program pays, by referral level (1 = invited directly).
double commissionRatio(int level);
constexpr int kMaxCommissionLevel = 3;
constexpr int kMinimumPayoutCents = 2000;
constexpr int kTrialDays = 7;

} // namespace ostrel::sandbox
