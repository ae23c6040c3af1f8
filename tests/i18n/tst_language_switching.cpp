// Texts of open QML views follow the language: at start-up a stored choice is in effect before the first
// view is created, and a later change reaches views that are already shown.

#include "i18n/catalogue.h"
#include "i18n/language_switcher.h"
#include "support/test_main.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>

using namespace ostrel;

namespace {

// A screen that reads texts in each way QML can: qsTrId, a property of the I18n singleton,
// I18n.fill with a count, a port operation, a key with empty English text, the text direction, and
// one of Qt's own translated texts.
const QByteArray screen = R"(
import QtQuick
import Ostrel

Text {
    text: qsTrId("SettingsScreenAppBarTitle")
    property string viaProperty: I18n.SettingsScreenLanguageTitle
    property string filled: I18n.fill(qsTrId("SettingsScreenDisallowAppsCountTemplate"), [3])
    property string port: I18n.SocksPortScreenUnavailablePortForSOCKS4DialogErrorText("1090")
    property string empty: qsTrId("LoginScreenAppBarTitle")
    property bool leftToRight: I18n.textDirection === Qt.LeftToRight
    property string editMenuCopy: qsTranslate("QLineEdit", "&Copy")
}
)";

// The four texts compared after each language change; title is the Text element's own text
// property.
struct Texts {
    QString title, viaProperty, filled, empty;
};

Texts textsOf(QObject *view) {
    return {view->property("text").toString(), view->property("viaProperty").toString(),
            view->property("filled").toString(), view->property("empty").toString()};
}

// Builds a new instance of the screen. On a QML error it logs the errors and returns null, which
// every caller checks.
std::unique_ptr<QObject> createScreen(QQmlEngine &engine) {
    QQmlComponent component(&engine);
    component.setData(screen, QUrl(QStringLiteral("qrc:/test/Screen.qml")));
    std::unique_ptr<QObject> view(component.create());
    if (!view) qWarning() << component.errors();
    return view;
}

} // namespace

class TestLanguageSwitching : public QObject {
    Q_OBJECT

private slots:
    // What start-up does: restore the stored choice and load the catalogue before any QML exists.
    void storedChoiceIsInEffectForTheFirstView() {
        LanguageSwitcher &switcher = LanguageSwitcher::instance();
        // The stored Korean choice is restored before start, so a German device locale does not
        // decide the language.
        switcher.restoreChosenLocale(Locale("ko", "KR"));
        switcher.start(Locale("de", "DE"));
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        // The engine is handed over before the first view is created, as start-up does.
        switcher.setEngine(&engine);

        const auto view = createScreen(engine);
        QVERIFY(view);
        const Texts texts = textsOf(view.get());
        QCOMPARE(texts.title, "설정");
        QCOMPARE(texts.viaProperty, "언어");
        // The Korean template with 3 filled in by I18n.fill.
        QCOMPARE(texts.filled, "3개의 앱");
        QCOMPARE(texts.empty, QString());
        QVERIFY(view->property("leftToRight").toBool());
        QCOMPARE(view->property("port").toString(),
                 "포트 1090 를사용할 수 없습니다. 1080-65535 범위의 다른 포트를 선택하십시오.");
    }

    // Both views exist before the switch to Japanese, so their bindings must re-evaluate in place.
    void changeReachesOpenViews() {
        LanguageSwitcher &switcher = LanguageSwitcher::instance();
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        switcher.setEngine(&engine);
        switcher.changeLocale(Locale("ru", "RU"));
        const auto first = createScreen(engine);
        const auto second = createScreen(engine);
        QVERIFY(first && second);
        QCOMPARE(first->property("text").toString(), "Настройки");
        // Qt's own texts (the edit menu of text fields) follow the language too.
        QCOMPARE(first->property("editMenuCopy").toString(), "&Копировать");

        switcher.changeLocale(Locale("ja", "JP"));
        for (QObject *view : {first.get(), second.get()}) {
            const Texts texts = textsOf(view);
            QCOMPARE(texts.title, "設定");
            QCOMPARE(texts.viaProperty, "言語");
            QCOMPARE(texts.filled, "3つのアプリ");
            QCOMPARE(texts.empty, QString());
        }

        // en_GB has no catalogue of its own: English answers, and Qt's edit-menu text returns to
        // its source "&Copy".
        switcher.changeLocale(Locale("en", "GB"));
        QCOMPARE(first->property("text").toString(), "Settings");
        QCOMPARE(first->property("filled").toString(), "3 apps");
        QCOMPARE(first->property("editMenuCopy").toString(), "&Copy");
    }
};

OSTREL_TEST_MAIN(TestLanguageSwitching)
#include "tst_language_switching.moc"
