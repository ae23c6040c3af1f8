#include "screens/node_list_screen.h"

#include "app/app.h"
#include "app/navigator.h"
#include "platform/logging.h"
#include "ui/country_flag.h"
#include "utils/detached_task.h"

namespace ostrel {

QVariantList NodeListScreenState::rows() const {
    QVariantList rows;
    for (const VpnNode &node : m_nodes)
        rows << QVariantMap{{"name", node.name},
                            {"flag", countryFlagUrl(node.country)},
                            {"selected", m_selectedNodeIdName && node.idname == *m_selectedNodeIdName}};
    return rows;
}

void NodeListScreenState::nodeTapped(int index) {
    if (!isShown() || index < 0 || index >= m_nodes.size()) return;
    navigator().pop(QVariant::fromValue(m_nodes.at(index)));
}

void NodeListScreenState::afterFirstFrame() {
    const QVariant arguments = this->arguments();
    if (arguments.canConvert<NodeListArguments>())
        m_selectedNodeIdName = arguments.value<NodeListArguments>().selectedNodeIdName;
    // A failed request leaves the progress indicator; the user leaves with the back button.
    runDetached(load(), lcUi());
}

QCoro::Task<> NodeListScreenState::load() {
    QPointer self(this);
    const std::optional<QList<VpnNode>> answer = co_await App().updateNodeList();
    // No answer leaves the progress indicator, as a failure does.
    if (!self || !isShown() || !answer) co_return;
    m_nodes = *answer; // the list the facade now holds
    m_loading = false;
    emit rebuilt();
}

} // namespace ostrel
