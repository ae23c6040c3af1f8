// The remote service's answers: one JSON envelope, read as every operation's result mapper reads it (the
// account and what comes with it, the regions, the "data" records and lists), and the five records that
// are stored read back from the form they are stored in.

#include "api/models/account.h"
#include "api/models/affiliate_data.h"
#include "api/models/announcement.h"
#include "api/models/app_update_data.h"
#include "api/models/commission.h"
#include "api/models/invitee.h"
#include "api/models/main_screen_text.h"
#include "api/models/order.h"
#include "api/models/payment_data.h"
#include "api/models/payment_method.h"
#include "api/models/payment_plan.h"
#include "api/models/payout.h"
#include "api/models/splash_screen_ad.h"
#include "api/models/vpn_node.h"
#include "fuzz_support.h"

#include <QString>

namespace {

using namespace ostrel;

// A record read from its stored form is the record that was stored.
template <typename Record> void expectStoredFormReadsBack(const std::optional<Record> &record) {
    if (!record) return;
    fuzz::expect(Record::fromJson(record->toJson()) == record, "a stored record reads back unchanged");
}

// Runs `read`; a JsonTypeError is the readers' answer to a member of the wrong type. Anything else thrown
// escapes and is a finding.
template <typename Read> void tolerateTypeErrors(Read read) {
    try {
        read();
    } catch (const JsonTypeError &) {
    }
}

void readAccountAnswer(const Json &envelope) {
    tolerateTypeErrors([&] { expectStoredFormReadsBack(Account::fromJson(memberOf(envelope, "account"))); });
    tolerateTypeErrors(
        [&] { expectStoredFormReadsBack(SplashScreenAd::fromJson(memberOf(envelope, "splashScreenAd"))); });
    tolerateTypeErrors(
        [&] { expectStoredFormReadsBack(MainScreenText::fromJson(memberOf(envelope, "mainScreenText"))); });
    tolerateTypeErrors(
        [&] { expectStoredFormReadsBack(AppUpdateData::fromJson(memberOf(envelope, "appUpdateData"))); });
}

void readRegions(const Json &envelope) {
    tolerateTypeErrors([&] {
        for (VpnNode node :
             readRecordList<VpnNode>(memberOf(envelope, "nodes"), "nodes").value_or(QList<VpnNode>())) {
            // The stored form leaves the order out, and stores a node of no known type as a free one.
            node.sortIndex = 0;
            node.type = node.type.value_or(VpnNodeType::FREE);
            expectStoredFormReadsBack(std::optional(node));
        }
    });
}

void readData(const Json &envelope) {
    const Json &data = memberOf(envelope, "data");
    tolerateTypeErrors([&] { Order::fromJson(data); });
    tolerateTypeErrors([&] { PaymentData::fromJson(data); });
    tolerateTypeErrors([&] { readRecordList<Announcement>(data, "data"); });
    tolerateTypeErrors([&] { AffiliateData::fromJson(memberOf(data, "screenData")); });
    tolerateTypeErrors([&] {
        if (const auto balance = JsonReader(data, "data").number("balance")) balance->toString();
    });
    const Json &items = memberOf(data, "items");
    tolerateTypeErrors([&] { PaymentPlan::listFromJson(items); });
    tolerateTypeErrors([&] { PaymentMethod::listFromJson(items); });
    tolerateTypeErrors([&] { readRecordList<Payout>(items, "items"); });
    tolerateTypeErrors([&] { readRecordList<Commission>(items, "items"); });
    tolerateTypeErrors([&] { readRecordList<Invitee>(items, "items"); });
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    ostrel::fuzz::startQuietApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    // As the transport decodes a body sent as UTF-8.
    const std::string text = QString::fromUtf8(ostrel::fuzz::bytesOf(data, size)).toStdString();
    const Json envelope = Json::parse(text, nullptr, false);
    if (!envelope.is_object()) return 0;
    readAccountAnswer(envelope);
    readRegions(envelope);
    readData(envelope);
    return 0;
}
