/*
 * Keeps the SOCKS and DNS ports as a JSON object in the state file. Reading starts from KeptPorts'
 * defaults and replaces only well-formed members, so a missing or broken file gives the defaults.
 */
#include "core/kept_ports.h"

#include "core/service_log.h"

#include <QFile>
#include <QSaveFile>
#include <nlohmann/json.hpp>

namespace ostrel::service {

namespace {

// A member that is missing, not an integer or out of range, such as 0 or 70000, leaves `port` as
// it was.
void readPort(const nlohmann::json &state, const char *member, quint16 &port) {
    const auto found = state.find(member);
    if (found == state.end() || !found->is_number_integer()) return;
    const auto value = found->get<qint64>();
    if (value >= 1 && value <= 65535) port = quint16(value);
}

} // namespace

KeptPorts readKeptPorts(const QString &file) {
    KeptPorts ports;
    QFile stored(file);
    if (!stored.open(QIODevice::ReadOnly)) return ports;
    // At most 64 kB is read; without exceptions, bad JSON parses to a discarded value, which is
    // not an object.
    const auto state = nlohmann::json::parse(stored.read(64 * 1024).toStdString(), nullptr, false);
    if (!state.is_object()) {
        qCWarning(lcService).noquote() << "The state file" << file << "is not JSON; using the default ports";
        return ports;
    }
    readPort(state, "socks4Port", ports.socks4);
    readPort(state, "socks5Port", ports.socks5);
    readPort(state, "dnsPort", ports.dns);
    return ports;
}

bool writeKeptPorts(const QString &file, const KeptPorts &ports) {
    const nlohmann::ordered_json state = {
        {"socks4Port", ports.socks4}, {"socks5Port", ports.socks5}, {"dnsPort", ports.dns}};
    QSaveFile saved(file);
    // The old file is replaced only on commit, which runs only after open and write have both
    // succeeded.
    const bool written = saved.open(QIODevice::WriteOnly) &&
                         saved.write(QByteArray::fromStdString(state.dump(2) + '\n')) >= 0 && saved.commit();
    if (!written)
        qCWarning(lcService).noquote() << "Cannot write the state file" << file << saved.errorString();
    return written;
}

} // namespace ostrel::service
