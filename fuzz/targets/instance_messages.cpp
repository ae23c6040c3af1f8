// The instance socket: the line a second start or the command line sends to the running client, and the
// line the running client answers with. Each is read by the running client's server (through the socket,
// as it arrives) and by the message readers, and a message that reads is written and read back the same.

#include "desktop/instance_socket.h"
#include "fuzz_support.h"

#include <QCoroLocalSocket>
#include <QCoroTask>
#include <QLocalSocket>
#include <QTemporaryDir>

namespace {

using namespace ostrel;

// The running client's server, answering every request it understands by its command.
InstanceServer &server() {
    static QTemporaryDir folder;
    static InstanceServer instance;
    static const bool listening = [] {
        instance.setHandler([](InstanceRequest request) -> QCoro::Task<InstanceReply> {
            co_return InstanceReply{true, request.command};
        });
        return instance.listen(folder.filePath(QStringLiteral("instance.socket")));
    }();
    fuzz::expect(listening, "the instance server listens");
    return instance;
}

// Sends `bytes` to the server as a peer would, and reads what it answers (a line, at most). The server
// runs on this thread's event loop, so the waits are the event loop's.
QCoro::Task<QByteArray> exchange(QByteArray bytes) {
    QLocalSocket socket;
    socket.connectToServer(server().path());
    fuzz::expect(socket.waitForConnected(1000), "the instance server takes a connection");
    socket.write(bytes);
    // A peer that sent no line end is waited for; this one has nothing more to say.
    if (!bytes.contains('\n')) co_return QByteArray();
    while (!socket.canReadLine() && socket.state() == QLocalSocket::ConnectedState)
        if (!co_await qCoro(&socket).waitForReadyRead(std::chrono::seconds(5))) break;
    co_return socket.readLine();
}

void expectRequestReadsBack(const InstanceRequest &request) {
    const auto again = InstanceRequest::fromLine(request.toLine());
    fuzz::expect(again && again->command == request.command && again->region == request.region,
                 "a request reads back as written");
}

void expectReplyReadsBack(const InstanceReply &reply) {
    const auto again = InstanceReply::fromLine(reply.toLine());
    fuzz::expect(again && again->ok == reply.ok && again->message == reply.message, "a reply reads back");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    ostrel::fuzz::startQuietApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray line = fuzz::bytesOf(data, size);
    const std::optional<InstanceRequest> request = InstanceRequest::fromLine(line);
    if (request) expectRequestReadsBack(*request);
    if (const auto reply = InstanceReply::fromLine(line)) expectReplyReadsBack(*reply);

    const QByteArray answer = QCoro::waitFor(exchange(line));
    if (answer.isEmpty()) return 0;
    const std::optional<InstanceReply> reply = InstanceReply::fromLine(answer);
    fuzz::expect(reply.has_value(), "the server answers every line with a reply");
    // The server reads the first line only: what follows it belongs to no request.
    const auto first = InstanceRequest::fromLine(line.left(line.indexOf('\n') + 1));
    fuzz::expect(reply->ok == first.has_value(), "the server serves exactly the requests that read");
    return 0;
}
