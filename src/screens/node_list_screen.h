#pragma once
// The list of server nodes ("regions") to connect through. The main screen opens it with
// NodeListArguments and waits: a tap on a node closes it with that VpnNode as the route's result, the
// back button closes it with no result. The list is fetched afresh at every opening and shown in the
// service's order.
//
//     QVariant chosen = co_await navigator().pushNamed("/nodes", QVariant::fromValue(NodeListArguments{id}));
//     if (chosen.canConvert<VpnNode>()) App().selectNode(chosen.value<VpnNode>());

#include "api/models/vpn_node.h"
#include "common/base_state.h"

#include <QCoroTask>
#include <QList>
#include <QVariantList>
#include <optional>

namespace ostrel {

// The route argument of the node list: the id name of the node selected now, or none.
struct NodeListArguments {
    std::optional<QString> selectedNodeIdName;
};

class NodeListScreenState : public BaseState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool loading READ isLoading NOTIFY rebuilt)
    // One map per node, in the service's order: "name", "flag" (URL), "selected" (bool).
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rebuilt)

public:
    using BaseState::BaseState;

    bool isLoading() const { return m_loading; }
    const QList<VpnNode> &nodes() const { return m_nodes; }
    std::optional<QString> selectedNodeIdName() const { return m_selectedNodeIdName; }
    QVariantList rows() const;

    // Closes the screen with the node at `index` as its result, whatever its type.
    Q_INVOKABLE void nodeTapped(int index);

signals:
    void rebuilt();

protected:
    void afterFirstFrame() override;

private:
    QCoro::Task<> load();

    bool m_loading = true;
    QList<VpnNode> m_nodes;
    std::optional<QString> m_selectedNodeIdName;
};

} // namespace ostrel
