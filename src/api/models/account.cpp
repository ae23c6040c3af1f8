/*
 * Reads and writes the service's account record and answers expiry questions against the program
 * clock. fromJson and toJson form a round trip: toJson writes the type as lower-case "free" or
 * "pro", which getAccountTypeFromString reads back case-insensitively through the name table
 * below. Both expiry checks share one comparison with the clock.
 */
#include "api/models/account.h"

#include "api/models/enum_text.h"
#include "platform/clock.h"

namespace ostrel {

namespace {

// Declared order matters: enumFromText answers the first entry whose name matches.
constexpr std::array<EnumName<AccountType>, 2> accountTypeNames{{
    {AccountType::FREE, "FREE"},
    {AccountType::PRO, "PRO"},
}};

// An absent date never counts as passed, while a date equal to the clock's current time already
// does.
bool hasPassed(const std::optional<QDateTime> &date) {
    return date && clock().now() >= *date;
}

} // namespace

QString toText(AccountType type) {
    return enumText("AccountType", accountTypeNames, type);
}

AccountType getAccountTypeFromString(const std::optional<QString> &text) {
    // Unknown or absent text falls back to FREE instead of none, so every account read has a type.
    return enumFromText("AccountType", accountTypeNames, text).value_or(AccountType::FREE);
}

std::optional<Account> Account::fromJson(const Json &object) {
    const JsonReader json(object, "Account");
    const auto uid = json.text("uid");
    // A uid of "  " rejects the whole record, keeping Account::uid never blank.
    if (!uid || uid->trimmed().isEmpty()) return std::nullopt;
    return Account{
        .uid = *uid,
        .type = getAccountTypeFromString(json.text("type")),
        .username = json.text("username"),
        .email = json.text("email"),
        .expirationDate = json.date("expirationDate"),
        .trialExpirationDate = json.date("trialExpirationDate"),
        .referralCode = json.text("referralCode"),
        .customReferralCode = json.text("customReferralCode"),
        .canBindReferrer = json.boolean("canBindReferrer").value_or(false),
        .shareAppUrl = json.text("shareAppUrl"),
        .shareAppText = json.text("shareAppText"),
        .supportUrl = json.text("supportUrl"),
        .supportEmail = json.text("supportEmail"),
        .canUpgradeToPro = json.member("canUpgradeToPro") == Json(true),
    };
}

Json Account::toJson() const {
    // The type is written as "free" or "pro", not the "AccountType.FREE" form of toText.
    return Json{
        {"uid", toJsonValue(uid)},
        {"type", type == AccountType::FREE ? "free" : "pro"},
        {"username", toJsonValue(username)},
        {"email", toJsonValue(email)},
        {"expirationDate", toJsonValue(expirationDate)},
        {"trialExpirationDate", toJsonValue(trialExpirationDate)},
        {"referralCode", toJsonValue(referralCode)},
        {"customReferralCode", toJsonValue(customReferralCode)},
        {"canBindReferrer", canBindReferrer},
        {"shareAppUrl", toJsonValue(shareAppUrl)},
        {"shareAppText", toJsonValue(shareAppText)},
        {"canUpgradeToPro", canUpgradeToPro},
        {"supportUrl", toJsonValue(supportUrl)},
        {"supportEmail", toJsonValue(supportEmail)},
    };
}

// Expiry is judged against the program clock, not the system time directly.
bool Account::isExpired() const {
    return hasPassed(expirationDate);
}

bool Account::isTrialExpired() const {
    return hasPassed(trialExpirationDate);
}

} // namespace ostrel
