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
#include "ui/country_flag.h"
#include "ui/list_model.h"

#include <QCoroTask>
#include <QList>
#include <optional>

namespace ostrel {

// The route argument of the node list: the id name of the node selected now, or none.
struct NodeListArguments {
    std::optional<QString> selectedNodeIdName;
};

class NodeListScreenState : public ostrel::BaseState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool loading READ isLoading NOTIFY rebuilt)
    // One row per node, in the service's order; roles "name", "flag" (URL), "selected" (bool).
    Q_PROPERTY(ostrel::ListModelBase *rows READ rows CONSTANT)

public:
    using BaseState::BaseState;

    bool isLoading() const { return m_loading; }
    const QList<VpnNode> &nodes() const { return m_rows.rows(); }
    std::optional<QString> selectedNodeIdName() const { return m_selectedNodeIdName; }
    ListModelBase *rows() { return &m_rows; }

    // Closes the screen with the node at `index` as its result, whatever its type.
    Q_INVOKABLE void nodeTapped(int index);

signals:
    void rebuilt();

protected:
    void afterFirstFrame() override;

private:
    QCoro::Task<> load();

    bool isSelected(const VpnNode &node) const;

    bool m_loading = true;
    std::optional<QString> m_selectedNodeIdName;
    ListModel<VpnNode> m_rows{{
        {"name", [](const VpnNode &node) { return node.name; }},
        {"flag", [](const VpnNode &node) { return countryFlagUrl(node.country); }},
        {"selected", [this](const VpnNode &node) { return isSelected(node); }},
    }};
};

} // namespace ostrel
