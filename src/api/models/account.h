#pragma once
// The user's account as the service describes it; the facade keeps the current one.

#include "api/json_reader.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace ostrel {

enum class AccountType { FREE, PRO };

// "AccountType.FREE", "AccountType.PRO".
QString toText(AccountType type);
// Case-insensitive on the value's name ("pro", "PRO"); anything else, or none, gives FREE.
AccountType getAccountTypeFromString(const std::optional<QString> &text);

struct Account {
    QString uid{}; // never blank
    AccountType type = AccountType::FREE;
    std::optional<QString> username{};
    std::optional<QString> email{};
    std::optional<QDateTime> expirationDate{};
    std::optional<QDateTime> trialExpirationDate{};
    std::optional<QString> referralCode{};
    std::optional<QString> customReferralCode{};
    bool canBindReferrer = false;
    std::optional<QString> shareAppUrl{};
    std::optional<QString> shareAppText{};
    std::optional<QString> supportUrl{};
    std::optional<QString> supportEmail{};
    bool canUpgradeToPro = false;

    // None when "uid" is absent, empty or white space only. Throws JsonTypeError for a member of the wrong
    // type, except "canUpgradeToPro", which is true only when it holds the boolean true.
    static std::optional<Account> fromJson(const Json &object);
    // The stored form; fromJson reads it back.
    Json toJson() const;

    // True once the clock has reached expirationDate; false without one.
    bool isExpired() const;
    // True once the clock has reached trialExpirationDate; false without one.
    bool isTrialExpired() const;

    bool operator==(const Account &) const = default;
};

} // namespace ostrel
