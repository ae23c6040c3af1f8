#pragma once
// The list of server nodes ("regions") to connect through. The main screen opens it with
// NodeListArguments and waits: a tap on a node closes it with that VpnNode as the route's result, the
// back button closes it with no result. The list is fetched afresh at every opening and shown in the
// service's order unless the user chose to sort it by latency.
//
// Around the list: a search over region name, country and id name; the time each region takes to open a
// TCP connection, measured afresh at every opening while the rows are already shown; a "fastest region"
// entry choosing the quickest region the account may use; and favourites, starred regions shown first.
// Favourites and the sort choice live in the settings store.
//
//     QVariant chosen = co_await navigator().pushNamed("/nodes", QVariant::fromValue(NodeListArguments{id}));
//     if (chosen.canConvert<VpnNode>()) App().selectNode(chosen.value<VpnNode>());

#include "api/models/vpn_node.h"
#include "common/base_state.h"
#include "service/latency_prober.h"
#include "ui/country_flag.h"
#include "ui/list_model.h"

#include <QCoroTask>
#include <QHash>
#include <QList>
#include <QStringList>
#include <optional>

namespace ostrel {

// The route argument of the node list: the id name of the node selected now, or none.
struct NodeListArguments {
    std::optional<QString> selectedNodeIdName;
};

// One shown row: a node, whether it is starred, and whether a group title stands above it.
struct NodeListRow {
    VpnNode node;
    bool favourite = false;
    bool startsGroup = false;
};

class NodeListScreenState : public ostrel::BaseState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool loading READ isLoading NOTIFY rebuilt)
    // The rows shown: starred regions first, then the others, each group in the service's order or by
    // latency, only those matching the search. Roles: "name", "flag" (URL), "selected", "favourite",
    // "latencyText" ("12 ms", "—" when unreachable, empty while measuring), "latencyBand" ("good",
    // "fair", "slow", "none" when unreachable, empty while measuring), "groupTitle" (empty but above the
    // first row of each group, and only when some starred region is shown).
    Q_PROPERTY(ostrel::ListModelBase *rows READ rows CONSTANT)
    // The search finds nothing (the list itself is not empty).
    Q_PROPERTY(bool nothingFound READ isNothingFound NOTIFY rebuilt)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
    Q_PROPERTY(
        bool sortedByLatency READ isSortedByLatency WRITE setSortedByLatency NOTIFY sortedByLatencyChanged)
    // The "fastest region" entry: shown above the list while nothing is searched; it can be tapped once a
    // region the account may use has answered; its caption names that region and its latency.
    Q_PROPERTY(bool fastestShown READ isFastestShown NOTIFY fastestChanged)
    Q_PROPERTY(bool fastestAvailable READ isFastestAvailable NOTIFY fastestChanged)
    Q_PROPERTY(QString fastestCaption READ fastestCaption NOTIFY fastestChanged)

public:
    explicit NodeListScreenState(QObject *parent = nullptr);

    bool isLoading() const { return m_loading; }
    std::optional<QString> selectedNodeIdName() const { return m_selectedNodeIdName; }
    ListModelBase *rows() { return &m_rows; }
    bool isNothingFound() const { return !m_nodes.isEmpty() && m_rows.rowCount() == 0; }
    QString searchText() const { return m_searchText; }
    void setSearchText(const QString &text);
    bool isSortedByLatency() const { return m_sortedByLatency; }
    void setSortedByLatency(bool sorted);
    bool isFastestShown() const;
    bool isFastestAvailable() const { return fastestNode().has_value(); }
    QString fastestCaption() const;
    // The reachable node with the lowest latency among those the account may use (free accounts: free
    // nodes); the first in the service's order on a tie; none while none has answered. Kept as the answers
    // come, not searched for.
    std::optional<VpnNode> fastestNode() const;
    // The latency of a node (by id name): none while it is being measured.
    std::optional<Latency> latencyOf(const QString &idname) const;

    // Closes the screen with the node of the shown row `index` as its result, whatever its type.
    Q_INVOKABLE void nodeTapped(int index);
    // Stars or unstars the region of the shown row `index`.
    Q_INVOKABLE void favouriteTapped(int index);
    Q_INVOKABLE void fastestTapped();
    // Enter in the search field: with exactly one row shown, that region is chosen.
    Q_INVOKABLE void searchAccepted();

signals:
    void rebuilt();
    void searchTextChanged();
    void sortedByLatencyChanged();
    void fastestChanged();
    // After the first frame on desktop systems: the keyboard starts in the search field.
    void searchFocusRequested();

protected:
    void afterFirstFrame() override;
    void retranslate() override;

private:
    QCoro::Task<> load();
    void measureLatencies();
    void onMeasured(int index, Latency latency);
    void onMeasuringFinished();
    // Takes the node at `index` of the list as the fastest when it beats the one so far.
    void considerForFastest(int index);
    // Searches every answer again (the account, and so what it may use, changed).
    void findFastest();
    void keepLatenciesForDiagnostics() const;
    // Builds the shown rows from the nodes, the search, the favourites and the order.
    void rebuildRows();
    QList<VpnNode> sortedByLatency(QList<VpnNode> nodes) const;
    bool mayUse(const VpnNode &node) const;
    bool isSelected(const VpnNode &node) const;
    QString latencyText(const VpnNode &node) const;
    QString latencyBand(const VpnNode &node) const;
    QString groupTitle(const NodeListRow &row) const;

    bool m_loading = true;
    std::optional<QString> m_selectedNodeIdName;
    QList<VpnNode> m_nodes;              // in the service's order
    QHash<QString, Latency> m_latencies; // by id name; absent while measuring
    QHash<QString, int> m_shownRow;      // the row showing a node, by id name; absent when filtered out
    std::optional<int> m_fastest;        // index in m_nodes
    QStringList m_favourites;            // id names, also of regions not offered now
    QString m_searchText;
    bool m_sortedByLatency = false;
    LatencyProber m_prober;
    ListModel<NodeListRow> m_rows{{
        {"name", [](const NodeListRow &row) { return row.node.name; }},
        {"flag", [](const NodeListRow &row) { return countryFlagUrl(row.node.country); }},
        {"selected", [this](const NodeListRow &row) { return isSelected(row.node); }},
        {"favourite", [](const NodeListRow &row) { return row.favourite; }},
        {"latencyText", [this](const NodeListRow &row) { return latencyText(row.node); }},
        {"latencyBand", [this](const NodeListRow &row) { return latencyBand(row.node); }},
        {"groupTitle", [this](const NodeListRow &row) { return groupTitle(row); }},
    }};
};

} // namespace ostrel
