#pragma once
// The root view: the QML engine with the window of OstrelApp.qml, its route stack and its dialog host.

#include <QObject>
#include <QQmlApplicationEngine>
#include <QUrl>

#include <memory>
#include <vector>

class QQmlComponent;
class QQuickWindow;

namespace ostrel {

class RootView : public QObject {
    Q_OBJECT

public:
    explicit RootView(QObject *parent = nullptr);
    ~RootView() override;

    // Starts compiling the root view and the first route's page on the engine's loader thread, so that
    // load() finds them ready.
    void prepare();
    // Builds the window from `url` (the root view by default) and shows the initial route.
    // False when it could not be built; errorText() then tells why (the latest QML warnings).
    bool load(const QUrl &url = rootUrl());
    QString errorText() const { return m_errors.join('\n'); }
    QQuickWindow *window() const;
    QQmlApplicationEngine &engine() { return m_engine; }

    static QUrl rootUrl();
    // How many of the latest QML warnings are kept for errorText(): the window may run for days.
    static constexpr qsizetype keptWarnings = 20;

private:
    void releaseClosedPages();

    QQmlApplicationEngine m_engine;
    QStringList m_errors;
    std::vector<std::unique_ptr<QQmlComponent>> m_prepared;
};

} // namespace ostrel
