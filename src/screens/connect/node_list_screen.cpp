/*
 * Carries the node list screen's state. afterFirstFrame reads the route argument and the stored
 * favourites and sort choice, then load fetches the node list through the facade; once it arrives,
 * the rows are built and every node's latency is probed. Each prober answer goes into m_latencies,
 * redraws only that node's row (found through m_shownRow) and may replace the fastest index. The
 * end of probing re-sorts if sorting by latency and saves the results for diagnostics. rebuildRows
 * is the one source of the shown rows, called after loading and on search, sort and favourite
 * changes.
 */
#include "screens/connect/node_list_screen.h"

#include "api/api_server.h"
#include "app/app.h"
#include "i18n/placeholders.h"
#include "platform/clock.h"
#include "platform/logging.h"
#include "platform/platform.h"
#include "platform/url_opener.h"
#include "screens/connect/node_search.h"
#include "service/last_latencies.h"
#include "utils/detached_task.h"

#include <algorithm>

namespace ostrel {

namespace {

using std::chrono::milliseconds;

// Upper bounds of the colour bands of a latency.
constexpr milliseconds goodLatency{100};
constexpr milliseconds fairLatency{300};

// The order of the latency sort: answered regions by their time, then those still measured, then the
// unreachable ones.
std::pair<int, milliseconds> latencyRank(const std::optional<Latency> &latency) {
    // Absent from the hash means still being measured, so it ranks after every answered region.
    if (!latency) return {1, milliseconds(0)};
    // An empty Latency is an answer of "unreachable", ranked last.
    if (!*latency) return {2, milliseconds(0)};
    // Answered regions rank first and compare by time: 40 ms comes before 250 ms.
    return {0, **latency};
}

} // namespace

NodeListScreenState::NodeListScreenState(QObject *parent) : BaseState(parent) {
    connect(&m_prober, &LatencyProber::measured, this, &NodeListScreenState::onMeasured);
    connect(&m_prober, &LatencyProber::finished, this, &NodeListScreenState::onMeasuringFinished);
    // A change of account can change which PRO nodes may be used, so the fastest is searched again
    // from all answers.
    connect(App().appSettings.get(), &AppSettings::accountChanged, this, &NodeListScreenState::findFastest);
}

bool NodeListScreenState::isSelected(const VpnNode &node) const {
    // With no selected id name, no row is marked selected.
    return m_selectedNodeIdName && node.idname == *m_selectedNodeIdName;
}

bool NodeListScreenState::mayUse(const VpnNode &node) const {
    if (node.type != VpnNodeType::PRO) return true;
    // Non-PRO nodes are open to everyone; a PRO node needs a signed-in PRO account that has not
    // expired.
    return App().account && App().account->type == AccountType::PRO && !App().isExpiredProAccount();
}

std::optional<Latency> NodeListScreenState::latencyOf(const QString &idname) const {
    const auto found = m_latencies.constFind(idname);
    if (found == m_latencies.constEnd()) return std::nullopt;
    return *found;
}

void NodeListScreenState::nodeTapped(int index) {
    // Ignores a tap after the screen has started closing and an index with no row.
    if (!isShown() || !m_rows.contains(index)) return;
    closeRoute(QVariant::fromValue(m_rows.at(index).node));
}

void NodeListScreenState::favouriteTapped(int index) {
    if (!m_rows.contains(index)) return;
    const QString idname = m_rows.at(index).node.idname;
    // removeAll returns how many it removed; zero means the region was not starred, so it is
    // appended, making each tap a toggle. The rebuild moves the row between groups.
    if (!m_favourites.removeAll(idname)) m_favourites.append(idname);
    runDetached(App().appSettings->setFavouriteNodes(m_favourites), lcUi());
    rebuildRows();
}

void NodeListScreenState::fastestTapped() {
    const std::optional<VpnNode> fastest = fastestNode();
    if (fastest) closeRoute(QVariant::fromValue(*fastest));
}

void NodeListScreenState::searchAccepted() {
    // Only an unambiguous search picks a region; with zero or several rows Enter does nothing.
    if (m_rows.rowCount() == 1) nodeTapped(0);
}

void NodeListScreenState::setSearchText(const QString &text) {
    if (text == m_searchText) return;
    m_searchText = text;
    emit searchTextChanged();
    // Whether the fastest entry shows depends on the search text.
    emit fastestChanged();
    rebuildRows();
}

void NodeListScreenState::setSortedByLatency(bool sorted) {
    if (sorted == m_sortedByLatency) return;
    m_sortedByLatency = sorted;
    runDetached(App().appSettings->setNodeListSortedByLatency(sorted), lcUi());
    emit sortedByLatencyChanged();
    rebuildRows();
}

bool NodeListScreenState::isFastestShown() const {
    // A search of only spaces counts as no search.
    return !m_loading && !m_nodes.isEmpty() && m_searchText.trimmed().isEmpty();
}

std::optional<VpnNode> NodeListScreenState::fastestNode() const {
    if (!m_fastest) return std::nullopt;
    return m_nodes.at(*m_fastest);
}

void NodeListScreenState::considerForFastest(int index) {
    const VpnNode &node = m_nodes.at(index);
    // value_or folds "still measuring" into "unreachable", so both are passed over.
    const Latency latency = latencyOf(node.idname).value_or(std::nullopt);
    if (!latency || !mayUse(node)) return;
    if (m_fastest) {
        // m_fastest is only ever set to an answered node, so this dereference holds. On a tie the
        // lower index stays: with 80 ms at indexes 2 and 5, index 2 is kept.
        const milliseconds best = *latencyOf(m_nodes.at(*m_fastest).idname).value_or(std::nullopt);
        if (*latency > best || (*latency == best && index > *m_fastest)) return;
    }
    m_fastest = index;
}

void NodeListScreenState::findFastest() {
    // Reset first, because the current fastest may be a node the new account may no longer use.
    m_fastest.reset();
    for (int index = 0; index < m_nodes.size(); ++index)
        considerForFastest(index);
    emit fastestChanged();
}

QString NodeListScreenState::fastestCaption() const {
    if (const std::optional<VpnNode> fastest = fastestNode())
        return fastest->name + QStringLiteral(" · ") + latencyText(*fastest);
    // Without a fastest region, the caption tells apart "still measuring" from "no region
    // answered".
    return loc(m_prober.isMeasuring() ? "NodeListScreenMeasuringText" : "NodeListScreenNoRegionAnswersText");
}

QString NodeListScreenState::latencyText(const VpnNode &node) const {
    const std::optional<Latency> latency = latencyOf(node.idname);
    if (!latency) return {};
    if (!*latency) return QStringLiteral("—");
    // An answer of 42 ms fills the placeholder with "42".
    return fillPlaceholders(loc("NodeListScreenLatencyText"), {QString::number((*latency)->count())});
}

QString NodeListScreenState::latencyBand(const VpnNode &node) const {
    const std::optional<Latency> latency = latencyOf(node.idname);
    if (!latency) return {};
    if (!*latency) return QStringLiteral("none");
    // The bands are half-open: 99 ms is good, 100 ms fair, 300 ms slow.
    if (**latency < goodLatency) return QStringLiteral("good");
    return **latency < fairLatency ? QStringLiteral("fair") : QStringLiteral("slow");
}

QString NodeListScreenState::groupTitle(const NodeListRow &row) const {
    if (!row.startsGroup) return {};
    return loc(row.favourite ? "NodeListScreenFavouritesTitle" : "NodeListScreenAllRegionsTitle");
}

void NodeListScreenState::afterFirstFrame() {
    const QVariant arguments = this->arguments();
    if (arguments.canConvert<NodeListArguments>())
        m_selectedNodeIdName = arguments.value<NodeListArguments>().selectedNodeIdName;
    m_favourites = App().appSettings->getFavouriteNodes();
    m_sortedByLatency = App().appSettings->isNodeListSortedByLatency();
    // Emitted even if unchanged, so QML picks up the stored choice.
    emit sortedByLatencyChanged();
    if (isDesktop()) emit searchFocusRequested();
    // A failed request leaves the progress indicator; the user leaves with the back button.
    runDetached(load(), lcUi());
}

void NodeListScreenState::retranslate() {
    // refresh re-reads every role, so group titles and latency texts appear in the new language.
    m_rows.refresh();
    emit fastestChanged();
}

QCoro::Task<> NodeListScreenState::load() {
    const std::optional<QList<VpnNode>> answer = co_await whileShown(App().updateNodeList());
    // No answer leaves the progress indicator, as a failure does.
    if (!answer) co_return;
    m_nodes = *answer; // the list the facade now holds
    m_loading = false;
    // Rows are shown before probing starts; every latency reads as measuring until its answer
    // comes.
    rebuildRows();
    measureLatencies();
}

void NodeListScreenState::measureLatencies() {
    QList<LatencyTarget> targets;
    for (const VpnNode &node : m_nodes)
        targets.append({node.host, node.port});
    // Clearing makes every row read as measuring and drops a fastest region from stale answers.
    m_latencies.clear();
    m_fastest.reset();
    // Regions on this computer or in a private network are measured only when the service itself runs on
    // this computer (the sandbox): a node list must not make the client knock on the local network.
    const bool localService = isLocalHost(QUrl(ApiServer::_resolveApiBaseURL()).host());
    m_prober.measure(targets,
                     localService ? LatencyProber::LocalTargets::Probe : LatencyProber::LocalTargets::Skip);
    // Lets the caption switch to the measuring text.
    emit fastestChanged();
}

void NodeListScreenState::onMeasured(int index, Latency latency) {
    const QString &idname = m_nodes.at(index).idname;
    m_latencies.insert(idname, latency);
    // Redraws only the row showing this node; -1 when the search filters it out.
    m_rows.refresh(m_shownRow.value(idname, -1));
    const std::optional<int> fastest = m_fastest;
    considerForFastest(index);
    // Signals only when the fastest region actually changed, not on every answer.
    if (m_fastest != fastest) emit fastestChanged();
}

void NodeListScreenState::onMeasuringFinished() {
    // Sorting as each answer comes would move rows under the pointer: the order follows once, at the end.
    if (m_sortedByLatency) rebuildRows();
    emit fastestChanged();
    keepLatenciesForDiagnostics();
}

void NodeListScreenState::keepLatenciesForDiagnostics() const {
    LastLatencies last{clock().now(), {}};
    for (const VpnNode &node : m_nodes)
        last.regions << RegionLatency{node.idname, node.name, latencyOf(node.idname).value_or(std::nullopt)};
    saveLastLatencies(last);
}

QList<VpnNode> NodeListScreenState::sortedByLatency(QList<VpnNode> nodes) const {
    // The stable sort keeps the service's order among equal ranks and times, so unmeasured and
    // unreachable regions stay in that order.
    std::stable_sort(nodes.begin(), nodes.end(), [this](const VpnNode &a, const VpnNode &b) {
        return latencyRank(latencyOf(a.idname)) < latencyRank(latencyOf(b.idname));
    });
    return nodes;
}

void NodeListScreenState::rebuildRows() {
    QList<VpnNode> favourites;
    QList<VpnNode> others;
    for (const VpnNode &node : m_nodes)
        if (matchesNodeSearch(node, m_searchText))
            (m_favourites.contains(node.idname) ? favourites : others).append(node);
    if (m_sortedByLatency) {
        favourites = sortedByLatency(favourites);
        others = sortedByLatency(others);
    }
    QList<NodeListRow> rows;
    for (const VpnNode &node : favourites)
        rows.append(NodeListRow{node, true, rows.isEmpty()});
    for (const VpnNode &node : others)
        rows.append(NodeListRow{node, false, !favourites.isEmpty() && rows.size() == favourites.size()});
    // Rebuilt so onMeasured finds each node at its new position.
    m_shownRow.clear();
    for (int row = 0; row < rows.size(); ++row)
        m_shownRow.insert(rows.at(row).node.idname, row);
    m_rows.setRows(rows);
    emit rebuilt();
}

} // namespace ostrel
