/*
 * Converts DNS modes to and from their text forms.
 */
#include "service/dns_mode.h"

namespace ostrel {

QString toText(DNSMode mode) {
    return mode == DNSMode::TCP_Override ? QStringLiteral("DNSMode.TCP_Override")
                                         : QStringLiteral("DNSMode.TCP_Fallback");
}

// Matching is exact: "DNSMode.TCP_Override" gives TCP_Override, but "TCP_Override" or any other
// text throws.
DNSMode dnsModeFromString(const QString &text) {
    for (const DNSMode mode : {DNSMode::TCP_Fallback, DNSMode::TCP_Override})
        if (toText(mode) == text) return mode;
    throw UnknownDNSModeError("Unknown DNS mode \"" + text.toStdString() + "\"");
}

} // namespace ostrel
