#pragma once
// How the tunnel resolves names: over TCP only when UDP fails (the default), or always over TCP.

#include <QString>
#include <stdexcept>

namespace ostrel {

enum class DNSMode { TCP_Fallback, TCP_Override };

// "DNSMode.TCP_Fallback", "DNSMode.TCP_Override": the stored and exchanged text forms.
QString toText(DNSMode mode);
// The mode whose text form equals `text` exactly; throws UnknownDNSModeError for any other text.
DNSMode dnsModeFromString(const QString &text);

class UnknownDNSModeError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

} // namespace ostrel
