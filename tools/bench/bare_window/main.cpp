// The smallest Qt Quick window of the client's size, with one text, for comparing start-up costs.
// With OSTREL_EXIT_AFTER_FIRST_FRAME set it leaves after its first frame, as the client does.

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

int main(int argc, char *argv[]) {
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData(R"(
        import QtQuick
        Window { width: 400; height: 720; visible: true; title: "bare"; Text { anchors.centerIn: parent; text: "/" } }
    )");
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    if (!window) return 1;
    if (qEnvironmentVariableIsSet("OSTREL_EXIT_AFTER_FIRST_FRAME"))
        QObject::connect(
            window, &QQuickWindow::frameSwapped, &app, [] { QCoreApplication::exit(0); },
            Qt::SingleShotConnection);
    return QGuiApplication::exec();
}
