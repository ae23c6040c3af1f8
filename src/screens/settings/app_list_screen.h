#pragma once
// The picker of installed applications whose traffic stays out of the tunnel (phones that list their
// applications). It shows the list the connection service holds, asks for a fresh one at every opening,
// and closes with the chosen package names (a QStringList) on confirm, or with no result on cancel.
//
//     QVariant chosen = co_await navigator().pushNamed("/apps", QVariant::fromValue(AppListArguments{...}));
//     if (chosen.typeId() == QMetaType::QStringList) store(chosen.toStringList());

#include "common/base_state.h"
#include "service/app_info.h"
#include "ui/list_model.h"
#include "utils/subscription.h"

#include <QCoroTask>
#include <QStringList>

namespace ostrel {

// The route argument of "/apps". The screen shows its own title, not `title`.
struct AppListArguments {
    QString title;
    QStringList selectedPackages;
};

class AppListScreenState : public ostrel::BaseState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool loading READ isLoading NOTIFY loadingChanged)
    // One row per application, in the order received; roles "name", "packageName", "icon" (a data
    // URL), "selected".
    Q_PROPERTY(ostrel::ListModelBase *rows READ rows CONSTANT)

public:
    explicit AppListScreenState(QObject *parent = nullptr);

    bool isLoading() const { return m_loading; }
    const QList<AppInfo> &apps() const { return m_rows.rows(); }
    const QStringList &chosenPackages() const { return m_chosen; }
    ListModelBase *rows() { return &m_rows; }

    // Adds the row's package name at the end of the chosen names, or removes it.
    Q_INVOKABLE void rowTapped(int index);
    // Closes the screen with the chosen names; does nothing while loading.
    Q_INVOKABLE void confirm();

signals:
    void loadingChanged();

protected:
    void afterFirstFrame() override;

private:
    void onAppList(const QList<AppInfo> &apps);

    static QString iconUrl(const QByteArray &icon);

    bool m_loading = true;
    QStringList m_chosen;
    Subscription m_appLists;
    ListModel<AppInfo> m_rows{{
        {"name", [](const AppInfo &app) { return app.name; }},
        {"packageName", [](const AppInfo &app) { return app.packageName; }},
        {"icon", [](const AppInfo &app) { return iconUrl(app.icon); }},
        {"selected", [this](const AppInfo &app) { return m_chosen.contains(app.packageName); }},
    }};
};

} // namespace ostrel
