/*
 * Turns each request from the instance socket into an action on the running client and a
 * plain-English reply. answer dispatches on the command name. connect and disconnect act through
 * the app's connection commands, then wait on the background service's reported state before
 * replying, so a reply describes the tunnel as the service sees it. connect reuses a connection
 * that is up or starting when the region matches. It checks sign-in, expiry and region choice
 * before starting, and turns any exception into a failed reply.
 */
#include "desktop/instance_commands.h"

#include "api/api_error.h"
#include "app/app.h"
#include "desktop/connect_rules.h"
#include "platform/clock.h"
#include "platform/timings.h"
#include "screens/connect/main_screen.h"
#include "utils/printable_text.h"

namespace ostrel {

namespace {

InstanceReply replyDone(const QString &message) {
    return InstanceReply{true, message};
}

InstanceReply replyFailed(const QString &message) {
    return InstanceReply{false, message};
}

// Disconnected and Error fall back to the starting flag, so a start that has been asked for but
// not yet reported by the service reads "Connecting" rather than "Disconnected".
QString stateWord(VpnState state, bool starting) {
    switch (state) {
    case VpnState::Connected:
        return QStringLiteral("Connected");
    case VpnState::Disconnecting:
        return QStringLiteral("Disconnecting");
    case VpnState::Connecting:
    case VpnState::Reconnecting:
        return QStringLiteral("Connecting");
    case VpnState::Disconnected:
    case VpnState::Error:
        break;
    }
    return starting ? QStringLiteral("Connecting") : QStringLiteral("Disconnected");
}

// Names and messages from the service go to a terminal: printableText keeps them on their own line.
QString regionName() {
    return App().selectedNode ? printableText(App().selectedNode->name) : QStringLiteral("none");
}

// None gives an empty text; callers only pass the three real obstacles.
QString obstacleText(ConnectObstacle obstacle) {
    switch (obstacle) {
    case ConnectObstacle::NotSignedIn:
        return QStringLiteral("Not signed in: sign in in the Ostrel window first.");
    case ConnectObstacle::Expired:
        return App().isExpiredProAccount() ? QStringLiteral("Your PRO account has expired.")
                                           : QStringLiteral("Your free trial has expired.");
    case ConnectObstacle::NoRegion:
        return QStringLiteral("Choose a region first: ostrel --connect REGION, or in the Ostrel window.");
    case ConnectObstacle::None:
        break;
    }
    return {};
}

// The node named `region`, from the list the service gave last (asked for when there is none yet).
QCoro::Task<std::optional<VpnNode>> nodeNamed(QString region) {
    // The cached list is copied into a local, so a refresh during the await does not change it. No
    // list even after updateNodeList gives none, and connect then reports the region as unknown.
    std::optional<QList<VpnNode>> nodes = App().nodeList;
    if (!nodes) nodes = co_await App().updateNodeList();
    if (!nodes) co_return std::nullopt;
    co_return findRegion(*nodes, region);
}

// An ApiError gives its message, else its code, else an empty text; any other exception gives its
// what() text.
QString startFailureText(const std::exception &error) {
    if (const auto *apiError = dynamic_cast<const ApiError *>(&error))
        return printableText(apiError->message.value_or(apiError->code.value_or(QString())));
    return printableText(QString::fromUtf8(error.what()));
}

// The tunnel counts as down once the service's next report says so (within about a second of the stop):
// answering before that would let a `--connect` right after take the old tunnel for a new one.
QCoro::Task<bool> untilDown() {
    // Polls every 100 ms for up to the service start timeout; a 10 s timeout, for example, gives
    // 100 checks.
    constexpr auto checkEvery = std::chrono::milliseconds(100);
    for (auto waited = std::chrono::milliseconds(0); waited < timings().serviceStartTimeout;
         waited += checkEvery) {
        if (App().vpnService->state() != VpnState::Connected) co_return true;
        co_await clock().sleep(checkEvery);
    }
    // A last look after the loop, so a change during the final sleep still counts. Any state but
    // Connected counts as down, Disconnecting included.
    co_return App().vpnService->state() != VpnState::Connected;
}

} // namespace

InstanceCommands::InstanceCommands(std::function<void()> showWindow) : m_showWindow(std::move(showWindow)) {}

// Commands match exactly and case-sensitively; an unknown one is echoed back in the failure as it
// was sent.
QCoro::Task<InstanceReply> InstanceCommands::answer(InstanceRequest request) {
    if (request.command == u"show") {
        m_showWindow();
        co_return replyDone(QStringLiteral("Shown."));
    }
    if (request.command == u"status") co_return replyDone(statusText());
    if (request.command == u"connect") co_return co_await connect(request.region);
    if (request.command == u"disconnect") co_return co_await disconnect();
    co_return replyFailed(QStringLiteral("Unknown command: ") + request.command);
}

QString InstanceCommands::statusText() {
    const AppImpl &app = App();
    // The state is read once, so the State word and the Time line cannot disagree.
    const VpnState state = app.vpnService->state();
    QStringList lines{QStringLiteral("State: ") + stateWord(state, app.connectionCommands->isStarting()),
                      QStringLiteral("Region: ") + regionName()};
    if (state == VpnState::Connected)
        lines << QStringLiteral("Time: ") + MainScreenState::formatDuration(runningSeconds());
    if (!app.account) lines << QStringLiteral("Not signed in");
    return lines.join(u'\n');
}

QCoro::Task<InstanceReply> InstanceCommands::connect(QString region) {
    AppImpl &app = App();
    ConnectionCommands &commands = *app.connectionCommands;
    // Read once before any await; the later branches go by this value.
    const bool up = app.vpnService->state() == VpnState::Connected;
    if (up || commands.isStarting()) {
        // An empty region, or one that matches the selected node, joins the connection that is up
        // or starting. findRegion is asked over a one-node list so that the same matching rules
        // apply.
        const bool sameRegion =
            region.isEmpty() || (app.selectedNode && findRegion({*app.selectedNode}, region));
        if (!sameRegion)
            co_return replyFailed(QStringLiteral("Already connected through ") + regionName() +
                                  QStringLiteral(": disconnect first to change the region."));
        bool cameUp = up;
        // When the tunnel is only starting, this waits for that start instead of beginning a
        // second one.
        if (!cameUp) cameUp = co_await commands.untilStarted();
        co_return cameUp ? replyDone(QStringLiteral("Connected to ") + regionName())
                         : replyFailed(QStringLiteral("The connection could not be started."));
    }
    try {
        // Sign-in and expiry are checked before the region is looked up, so a user who is not
        // signed in is told that even when the region name is wrong.
        const ConnectObstacle obstacle = connectObstacle();
        if (obstacle == ConnectObstacle::NotSignedIn || obstacle == ConnectObstacle::Expired)
            co_return replyFailed(obstacleText(obstacle));
        if (!region.isEmpty()) {
            const std::optional<VpnNode> node = co_await nodeNamed(region);
            if (!node)
                co_return replyFailed(QStringLiteral("No region is called \"") + printableText(region) +
                                      QStringLiteral("\"."));
            // The node is selected before the start and stays selected whether or not the start
            // succeeds.
            app.selectNode(*node);
        }
        // NoRegion is checked only now, because selecting a named region above may have cleared
        // it.
        if (connectObstacle() == ConnectObstacle::NoRegion)
            co_return replyFailed(obstacleText(ConnectObstacle::NoRegion));

        const auto outcome = co_await commands.start(CommandOrigin::CommandLine);
        // NoToken is the only outcome handled here; every other outcome goes on to wait for the
        // start.
        if (outcome == ConnectionCommands::StartOutcome::NoToken)
            co_return replyFailed(QStringLiteral("The service gave no access for this connection."));
        const bool cameUp = co_await commands.untilStarted();
        co_return cameUp ? replyDone(QStringLiteral("Connected to ") + regionName())
                         : replyFailed(QStringLiteral("The connection could not be started."));
    } catch (const std::exception &error) {
        // Any std::exception from the checks, the node lookup or the start becomes a failed reply
        // instead of ending the task.
        co_return replyFailed(QStringLiteral("The connection could not be started: ") +
                              startFailureText(error));
    }
}

QCoro::Task<InstanceReply> InstanceCommands::disconnect() {
    ConnectionCommands &commands = *App().connectionCommands;
    // Only Disconnected with no pending start counts as already done; an Error state still goes
    // through stop.
    if (App().vpnService->state() == VpnState::Disconnected && !commands.isStarting())
        co_return replyDone(QStringLiteral("Already disconnected."));
    co_await commands.stop(CommandOrigin::CommandLine);
    const bool down = co_await untilDown();
    co_return down ? replyDone(QStringLiteral("Disconnected."))
                   : replyFailed(QStringLiteral("The background service still reports the connection."));
}

} // namespace ostrel
