#pragma once
// Drives the real root view in-process (offscreen, software renderer): finds items by objectName,
// clicks, types, reads texts, waits for routes, dialogs and conditions. When the running test has
// failed, the harness saves a screenshot of the window under the build folder as it goes away.

#include "app/root_view.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <functional>
#include <memory>

namespace ostrel::test {

// How long one step of an end-to-end journey may take, on a loaded machine.
inline constexpr int kStepTimeoutMs = 15000;

class UiHarness {
public:
    UiHarness();
    ~UiHarness();

    // Starts the root view and waits until its first page is in the route stack (the first screen may
    // move on by itself at once: wait for the route a test expects with waitForRoute).
    bool start(int timeoutMs = 5000);
    // Shows `qml` (a QML document whose root is a Window, importing Ostrel as needed) instead.
    bool startWithQml(const QByteArray &qml, int timeoutMs = 5000);

    QQuickWindow *window() const;
    // The visible item named `objectName` (the topmost when several are), or any item of that name.
    QQuickItem *find(const QString &objectName) const;
    bool waitForItem(const QString &objectName, int timeoutMs = 5000) const;

    // Scrolls the item into view first when its page scrolls.
    bool click(const QString &objectName);
    // Clicks at `point` in window coordinates.
    void clickAt(QPointF point);
    bool type(const QString &objectName, const QString &text);
    QString text(const QString &objectName) const;

    // Waits until `name` is the top route and its page has finished its transition.
    bool waitForRoute(const QString &name, int timeoutMs = 5000) const;
    // Waits until the dialog popup is open with its content in place.
    bool waitForDialog(int timeoutMs = 5000) const;
    bool waitForNoDialog(int timeoutMs = 5000) const;
    bool waitUntil(const std::function<bool()> &condition, int timeoutMs = 5000) const;

    // Saves the window as <build>/screenshots/<name>.png; returns the file path, or empty on failure.
    QString saveScreenshot(const QString &name) const;
    // Saves the window to `path`.
    bool saveScreenshotTo(const QString &path) const;

private:
    bool waitForWindow(int timeoutMs);

    std::unique_ptr<RootView> m_view;
    QPointer<QQuickWindow> m_inlineWindow;
};

} // namespace ostrel::test
