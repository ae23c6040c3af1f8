#include "screens/node_list_screen.h"

#include "app/app.h"
#include "app/navigator.h"
#include "platform/logging.h"
#include "utils/detached_task.h"

namespace ostrel {

bool NodeListScreenState::isSelected(const VpnNode &node) const {
    return m_selectedNodeIdName && node.idname == *m_selectedNodeIdName;
}

void NodeListScreenState::nodeTapped(int index) {
    if (!isShown() || !m_rows.contains(index)) return;
    navigator().pop(QVariant::fromValue(m_rows.at(index)));
}

void NodeListScreenState::afterFirstFrame() {
    const QVariant arguments = this->arguments();
    if (arguments.canConvert<NodeListArguments>())
        m_selectedNodeIdName = arguments.value<NodeListArguments>().selectedNodeIdName;
    // A failed request leaves the progress indicator; the user leaves with the back button.
    runDetached(load(), lcUi());
}

QCoro::Task<> NodeListScreenState::load() {
    const std::optional<QList<VpnNode>> answer = co_await whileShown(App().updateNodeList());
    // No answer leaves the progress indicator, as a failure does.
    if (!answer) co_return;
    m_rows.setRows(*answer); // the list the facade now holds
    m_loading = false;
    emit rebuilt();
}

} // namespace ostrel
