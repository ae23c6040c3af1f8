#pragma once
// The choice of one of the six interface languages. A tap applies the language at once through the
// facade, which stores it and switches every visible text.
//
//     LanguageScreenState state;   // LanguageScreen.qml creates it
//     state.rowTapped(4);          // English

#include "common/base_state.h"
#include "i18n/locale.h"
#include "ui/list_model.h"

#include <QList>
#include <optional>

namespace ostrel {

class LanguageScreenState : public ostrel::BaseState {
    Q_OBJECT
    QML_ELEMENT
    // Roles "flag" (URL), "nativeName", "englishName", "selected".
    Q_PROPERTY(ostrel::ListModelBase *rows READ rows CONSTANT)
    // The row held down now, or -1.
    Q_PROPERTY(int pressedIndex READ pressedIndex NOTIFY pressedIndexChanged)

public:
    struct LanguageItem {
        QString flag; // a picture of assets/images/countries
        QString nativeName;
        QString englishName;
        Locale locale;
    };
    // The fixed list, in the order shown.
    static const QList<LanguageItem> &languageItems();
    // The first row whose language and country equal `locale`'s; none for none or no match.
    static std::optional<int> rowOf(const std::optional<Locale> &locale);

    // Marks the row of the stored interface locale.
    explicit LanguageScreenState(QObject *parent = nullptr);

    ListModelBase *rows() { return &m_rows; }
    std::optional<int> chosenIndex() const { return m_chosen; }
    int pressedIndex() const { return m_pressedIndex; }

    Q_INVOKABLE void rowTapped(int index);
    Q_INVOKABLE void rowPressed(int index);
    Q_INVOKABLE void rowReleased();

signals:
    void pressedIndexChanged();

private:
    std::optional<int> m_chosen;
    int m_pressedIndex = -1;
    ListModel<LanguageItem> m_rows{{
        {"flag",
         [](const LanguageItem &item) { return QString("qrc:/assets/images/countries/" + item.flag); }},
        {"nativeName", [](const LanguageItem &item) { return item.nativeName; }},
        {"englishName", [](const LanguageItem &item) { return item.englishName; }},
        {"selected",
         [this](const LanguageItem &item) {
             return m_chosen && languageItems().at(*m_chosen).locale == item.locale;
         }},
    }};
};

} // namespace ostrel
