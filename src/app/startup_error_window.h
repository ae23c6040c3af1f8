#pragma once
// Shown when the program could not start: the reason in a small plain window, drawn without QML so
// that it works even when the QML engine is what failed.

#include <QRasterWindow>

namespace ostrel {

class StartupErrorWindow : public QRasterWindow {
    Q_OBJECT

public:
    explicit StartupErrorWindow(QString reason);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_reason;
};

} // namespace ostrel
