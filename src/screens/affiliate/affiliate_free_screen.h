#pragma once
// The affiliate program as a free account sees it (route "/affiliateFree"): its rules and the way to
// the upgrade.

#include "common/base_state.h"

namespace ostrel {

class AffiliateFreeScreenState : public ostrel::BaseState {
    Q_OBJECT
    QML_ELEMENT

public:
    using BaseState::BaseState;

    // "UPGRADE TO PRO": the purchase screen.
    Q_INVOKABLE void openPurchase();
};

} // namespace ostrel
