/*
 * Drives the affiliate screens through a series of stubbed API replies. Each state registers a
 * reply for an endpoint with app.api.on, navigates so the screen asks for it again, waits settleMs
 * and saves a screenshot. The JSON helpers build the envelope the client reads, {"success": true,
 * "data": ...}, and three sample records for each history list, all sharing the created timestamp.
 * Results are combined as step && ok, so every shot is attempted after a failure and the function
 * reports whether all of them succeeded.
 */
#include "render_affiliate.h"

#include "app/navigator.h"
#include "render_shot.h"

#include <QTest>
#include <nlohmann/json.hpp>

using namespace ostrel;
using namespace ostrel::test;
using Json = nlohmann::ordered_json;

namespace {

// 2021-03-05 14:20 UTC.
constexpr qint64 created = 1614954000000;

HttpResponse dataReply(const Json &data) {
    const Json envelope = {{"success", true}, {"data", data}};
    return HttpResponse::json(QByteArray::fromStdString(envelope.dump()));
}

// The balance reply also carries screenData text, which names the 20 dollar payout floor that the
// 7.5 and 20 balances fall below and on.
HttpResponse balanceReply(double balance) {
    return dataReply(
        {{"balance", balance},
         {"screenData",
          {{"Text", "Share your referral code: you earn 20% of what your invitees pay, 10% and 5% "
                    "from the next levels. Payouts from $20."}}}});
}

Json payouts() {
    const auto payout = [](const char *number, const char *status, const Json &amount, const char *bank) {
        return Json{{"number", number},       {"bank", bank},
                    {"payee", "Ann Lee"},     {"account", "DE89 3704 0044 0532 0130 00"},
                    {"amount", amount},       {"status", status},
                    {"created_date", created}};
    };
    // The three payouts differ in status and amount (45, 20.5 and 31.25), so whole and fractional
    // sums both appear; the first has a long bank name.
    return Json::array({payout("1042", "Pending", 45, "First Bank of the Rhine Valley"),
                        payout("1017", "Completed", 20.5, "Postbank"),
                        payout("1003", "OnHold", 31.25, "Sparkasse")});
}

Json commissions() {
    const auto commission = [](const Json &name, int level, double ratio, const Json &amount,
                               const char *status) {
        return Json{{"invitee_username", name}, {"level", level},          {"ratio", ratio},
                    {"amount", amount},         {"created_date", created}, {"status", status}};
    };
    return Json::array({commission("sample_ab12cd", 1, 0.2, 18, "Pending"),
                        commission(nullptr, 2, 0.1, 8.99, "Processing"),
                        commission("sample_ef34gh", 4, 0.05, 4.5, "Refunded")});
}

Json invitees() {
    const auto invitee = [](const Json &name, int level, double ratio) {
        return Json{{"username", name}, {"level", level}, {"ratio", ratio}, {"created_date", created}};
    };
    return Json::array(
        {invitee("sample_ab12cd", 1, 0.2), invitee(nullptr, 2, 0.1), invitee("sample_ef34gh", 3, 0.05)});
}

bool shoot(UiHarness &ui, const QString &route, const QString &path) {
    bool ok = ui.waitForRoute(route);
    QTest::qWait(settleMs);
    return ui.saveScreenshotTo(path) && ok;
}

bool renderList(UiHarness &ui, AppFixture &app, const QString &route, const QString &path,
                const Json &records, const QString &file) {
    struct Variant {
        QString name;
        HttpResponse answer;
    };
    // totalCount is the record count, 3 for each list here.
    const Json withTotal = {{"items", records}, {"totalCount", records.size()}};
    const QList<Variant> variants{
        {"blank", HttpResponse::json("{}", 500)}, // no answer yet: nothing arrived
        {"empty", dataReply({{"items", Json::array()}, {"totalCount", 0}})},
        {"three", dataReply(path.endsWith("payouts") ? Json{{"items", records}} : withTotal)},
    };
    bool ok = true;
    for (const Variant &variant : variants) {
        app.api.on("POST", path, variant.answer);
        // Replacing the stack with /affiliate and pushing the route again makes the list screen
        // load anew, with the stub just set.
        navigator().replaceAll("/affiliate");
        navigator().push(route);
        ok = shoot(ui, route, file + "_" + variant.name + ".png") && ok;
    }
    return ok;
}

} // namespace

bool renderAffiliateScreens(UiHarness &ui, AppFixture &app, const QString &folder) {
    bool ok = true;
    app.api.on("POST", "/affiliates/balance", balanceReply(7.5));
    navigator().replaceAll("/settings");
    navigator().push("/affiliate");
    ok = shoot(ui, "/affiliate", folder + "/affiliate_hub.png") && ok;
    navigator().push("/affiliate/balance");
    ok = shoot(ui, "/affiliate/balance", folder + "/affiliate_balance_7_50.png") && ok;

    app.api.on("POST", "/affiliates/balance", balanceReply(20));
    // Popping and pushing /affiliate/balance again makes the balance screen ask for the new stub.
    navigator().pop();
    navigator().push("/affiliate/balance");
    ok = shoot(ui, "/affiliate/balance", folder + "/affiliate_balance_20.png") && ok;
    navigator().push("/affiliate/payout");
    ok = shoot(ui, "/affiliate/payout", folder + "/affiliate_payout.png") && ok;
    // With the balance failing, the hub, balance and payout screens are each shot in their failed
    // state.
    app.api.on("POST", "/affiliates/balance", HttpResponse::json(failureReply("Down", "Later")));
    navigator().replaceAll("/settings");
    navigator().push("/affiliate");
    ok = shoot(ui, "/affiliate", folder + "/affiliate_hub_failed.png") && ok;
    navigator().push("/affiliate/balance");
    ok = shoot(ui, "/affiliate/balance", folder + "/affiliate_balance_failed.png") && ok;
    navigator().push("/affiliate/payout");
    ok = shoot(ui, "/affiliate/payout", folder + "/affiliate_payout_failed.png") && ok;
    // The balance is set back to 20 before the payout form is filled in.
    app.api.on("POST", "/affiliates/balance", balanceReply(20));
    navigator().replaceAll("/affiliate");
    navigator().push("/affiliate/balance");
    navigator().push("/affiliate/payout");
    // Only waits for the route, with no settle, since the fields are typed in first and the
    // screenshot follows.
    ok = ui.waitForRoute("/affiliate/payout") && ok;
    ok = ui.type("affiliatePayoutBankField", "First Bank") &&
         ui.type("affiliatePayoutPayeeField", "Ann Lee") && ok;
    ok = ui.saveScreenshotTo(folder + "/affiliate_payout_typed.png") && ok;

    ok = renderList(ui, app, "/affiliate/payout_history", "/affiliates/payouts", payouts(),
                    folder + "/affiliate_payout_history") &&
         ok;
    ok = renderList(ui, app, "/affiliate/commission_history", "/affiliates/commissions", commissions(),
                    folder + "/affiliate_commission_history") &&
         ok;
    // Shows the commission list in a 360 by 640 window; the window is then set back to 400 by 720
    // for the rest.
    ui.window()->resize(360, 640);
    ok =
        shoot(ui, "/affiliate/commission_history", folder + "/affiliate_commission_history_narrow.png") && ok;
    ui.window()->resize(400, 720);
    // A refresh that fails keeps the list and says so.
    app.api.on("POST", "/affiliates/commissions", HttpResponse::json(failureReply("Down", "Later")));
    // The list still shown is the three-record variant left by renderList, so the refresh fails
    // over three records.
    ok = ui.click("historyRefreshButton") && ok;
    ok =
        shoot(ui, "/affiliate/commission_history", folder + "/affiliate_commission_history_failed.png") && ok;
    // The agent details list is fed from the invitees endpoint.
    ok = renderList(ui, app, "/affiliate/agent_details", "/affiliates/invitees", invitees(),
                    folder + "/affiliate_agent_details") &&
         ok;
    return ok;
}
