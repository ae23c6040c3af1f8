/*
 * Holds the sandbox's fixed catalogue in function-local static lists. Each list is built once, on
 * the first call, and is then returned by reference for the life of the program. The uid lookups
 * scan these lists, and commissionRatio maps a referral level to its share.
 */
#include "core/sandbox_catalogue.h"

namespace ostrel::sandbox {

const QList<Region> &regions() {
    // Entries that leave out the last members take the Region defaults, a Prompt answer and no
    // TLS. So us-free answers promptly over ws, de-free answers slowly over ws, and sg-pro stays
    // silent over wss.
    static const QList<Region> list{
        {QStringLiteral("us-free"), QStringLiteral("United States"), QStringLiteral("us"), false, 1},
        {QStringLiteral("de-free"), QStringLiteral("Germany"), QStringLiteral("de"), false, 2,
         RegionAnswer::Slow},
        {QStringLiteral("us-pro"), QStringLiteral("United States PRO"), QStringLiteral("us"), true, 3,
         RegionAnswer::Prompt, true},
        {QStringLiteral("jp-pro"), QStringLiteral("Japan"), QStringLiteral("jp"), true, 4,
         RegionAnswer::Prompt, true},
        {QStringLiteral("sg-pro"), QStringLiteral("Singapore"), QStringLiteral("sg"), true, 5,
         RegionAnswer::Silent, true},
        {QStringLiteral("gb-pro"), QStringLiteral("United Kingdom"), QStringLiteral("gb"), true, 6},
    };
    return list;
}

const QList<PaymentPlanOffer> &paymentPlans() {
    // Prices are whole cents for the stated days. For example, plan-quarter costs 2999 cents, that
    // is 29.99, for 90 days.
    static const QList<PaymentPlanOffer> list{
        {QStringLiteral("plan-month"), QStringLiteral("month"), QStringLiteral("1 Month"),
         QStringLiteral("P1M"), 30, 1299},
        {QStringLiteral("plan-quarter"), QStringLiteral("quarter"), QStringLiteral("3 Months"),
         QStringLiteral("P3M"), 90, 2999},
        {QStringLiteral("plan-year"), QStringLiteral("year"), QStringLiteral("12 Months"),
         QStringLiteral("P1Y"), 365, 8999},
    };
    return list;
}

const QList<PaymentMethodOffer> &paymentMethods() {
    static const QList<PaymentMethodOffer> list{
        {QStringLiteral("method-card"), QStringLiteral("sandbox"), QStringLiteral("card"),
         QStringLiteral("Bank card"), false},
        {QStringLiteral("method-alipay"), QStringLiteral("nihaopay"), QStringLiteral("alipay"),
         QStringLiteral("Alipay"), true},
    };
    return list;
}

// Linear scan that returns a copy of the first plan with a matching uid, or nullopt when none
// matches.
std::optional<PaymentPlanOffer> paymentPlan(const QString &uid) {
    for (const auto &plan : paymentPlans())
        if (plan.uid == uid) return plan;
    return std::nullopt;
}

// Works like paymentPlan: it returns a copy of the first match, or nullopt.
std::optional<PaymentMethodOffer> paymentMethod(const QString &uid) {
    for (const auto &method : paymentMethods())
        if (method.uid == uid) return method;
    return std::nullopt;
}

// Level 1 gives 0.2, level 2 gives 0.1, level 3 gives 0.05, and every other level, such as 0 or 4,
// gives 0. For example, on a 1299-cent order a direct referrer's share is 259.8 cents; any
// rounding is left to the caller.
double commissionRatio(int level) {
    switch (level) {
    case 1:
        return 0.2;
    case 2:
        return 0.1;
    case 3:
        return 0.05;
    default:
        return 0.0;
    }
}

} // namespace ostrel::sandbox
