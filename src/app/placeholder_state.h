#pragma once
// The state of the placeholder page that stands in for a screen not built yet. Like every screen state
// it attaches to its route by itself and learns when its first frame is drawn.

#include "common/base_state.h"

namespace ostrel {

class PlaceholderState : public ostrel::BaseState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool drawn READ isDrawn NOTIFY drawnChanged)

public:
    using BaseState::BaseState;
    bool isDrawn() const { return m_drawn; }

signals:
    void drawnChanged();

protected:
    void afterFirstFrame() override;

private:
    bool m_drawn = false;
};

} // namespace ostrel
