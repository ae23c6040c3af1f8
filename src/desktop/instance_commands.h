#pragma once
// The running client's answers on its instance socket: "show" raises the window; "status", "connect" and
// "disconnect" serve the command line under the main screen's connect rules; "disconnect" answers once the
// background service reports the tunnel down. The replies are plain
// English lines, the same in every interface language, so that scripts can read them.
//
//     InstanceCommands commands([&window] { raise(window); });
//     server.setHandler([&commands](InstanceRequest request) { return commands.answer(request); });

#include "desktop/instance_socket.h"

#include <QCoroTask>
#include <functional>

namespace ostrel {

class InstanceCommands {
public:
    explicit InstanceCommands(std::function<void()> showWindow);

    QCoro::Task<InstanceReply> answer(InstanceRequest request);

    // "State: Connected", "Region: Japan", and while connected "Time: 00:01:15", one a line.
    static QString statusText();

private:
    QCoro::Task<InstanceReply> connect(QString region);
    QCoro::Task<InstanceReply> disconnect();

    std::function<void()> m_showWindow;
};

} // namespace ostrel
