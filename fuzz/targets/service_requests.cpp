// The background service's loopback interface: one HTTP request as a program of this user may send it,
// read as the connection delivers it (whole, or in two pieces), and its body read by the path it names.
// A tunnel request that reads is turned into the proxy engine's configuration.

#include "core/engine_config.h"
#include "core/http_request_reader.h"
#include "core/request_bodies.h"
#include "fuzz_support.h"

namespace {

using namespace ostrel;
using namespace ostrel::service;
using State = HttpRequestReader::State;

HttpRequestReader readInPieces(const QByteArray &bytes, qsizetype cut) {
    HttpRequestReader reader;
    reader.feed(bytes.left(cut));
    reader.feed(bytes.mid(cut));
    return reader;
}

bool sameRequest(const HttpRequestHead &one, const HttpRequestHead &other) {
    return one.method == other.method && one.path == other.path && one.body == other.body;
}

// A request is complete once its declared body has arrived, whatever comes later: bytes after it that
// arrive with it make the whole malformed, bytes that arrive later are not read.
bool sameReading(const HttpRequestReader &whole, const HttpRequestReader &pieces) {
    if (whole.state() == State::Complete)
        return pieces.state() == State::Complete && sameRequest(whole.request(), pieces.request());
    if (pieces.state() == State::Complete) return whole.state() == State::Malformed;
    return whole.state() == pieces.state();
}

bool isCredential(const QString &text) {
    const qsizetype bytes = text.toUtf8().size();
    return bytes > 0 && bytes <= 255;
}

void readTunnelRequest(const QByteArray &body) {
    const std::optional<TunnelRequest> request = parseTunnelRequest(body);
    if (!request) return;
    fuzz::expect(isCredential(request->userName) && isCredential(request->password),
                 "SOCKS5 credentials are 1 to 255 bytes");
    const RegionAddress &region = request->region;
    fuzz::expect(!region.host.isEmpty() && region.port > 0, "a region has a host and a port");
    fuzz::expect(region.path.isEmpty() || region.path.startsWith(u'/'), "a region's path is absolute");
    engineConfig(request, KeptPorts{}, 10085).dump();
}

void readBody(const HttpRequestHead &request) {
    if (request.path == "/enable_proxy") readTunnelRequest(request.body);
    if (request.path == "/isportavailable")
        fuzz::expect(parsePort(request.body).value_or(1) > 0, "port 0 is no port");
    if (request.path == "/setsocksport") {
        const std::optional<SocksPorts> ports = parseSocksPorts(request.body);
        fuzz::expect(!ports || (ports->socks4 > 0 && ports->socks5 > 0), "port 0 is no port");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray bytes = fuzz::bytesOf(data, size);
    HttpRequestReader whole;
    whole.feed(bytes);
    fuzz::expect(sameReading(whole, readInPieces(bytes, bytes.size() / 2)),
                 "a request reads the same however the connection splits it");
    if (whole.state() == State::Complete) readBody(whole.request());
    return 0;
}
