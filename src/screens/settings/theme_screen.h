#pragma once
// The choice of palette: follow the desktop's light or dark style, or keep one. A tap stores the choice
// and repaints every screen at once, as the language choice does for the texts.
//
//     ThemeScreenState state;   // ThemeScreen.qml creates it
//     state.rowTapped(2);       // dark

#include "app/theme_choice.h"
#include "common/base_state.h"
#include "ui/list_model.h"

#include <QList>

namespace ostrel {

class ThemeScreenState : public ostrel::BaseState {
    Q_OBJECT
    QML_ELEMENT
    // Roles "title", "selected".
    Q_PROPERTY(ostrel::ListModelBase *rows READ rows CONSTANT)

public:
    // The choices in the order shown.
    static const QList<ThemeChoice> &choices();
    // The catalogue's name of a choice ("Follow the desktop"), in the current language.
    static QString choiceName(ThemeChoice choice);

    explicit ThemeScreenState(QObject *parent = nullptr);

    ListModelBase *rows() { return &m_rows; }

    Q_INVOKABLE void rowTapped(int index);

protected:
    void retranslate() override { m_rows.refresh(); }

private:
    ListModel<ThemeChoice> m_rows;
};

} // namespace ostrel
