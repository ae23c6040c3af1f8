// Every pair of colours the Theme draws text with keeps WCAG AA contrast in both palettes: 4.5:1 for body
// text, 3:1 for large text (24 px and up, as the title bar's). The colours are read from the Theme itself;
// a translucent layer is laid over what it covers first. Disabled texts (textDisabled) are exempt, as
// WCAG exempts inactive controls.

#include "support/test_main.h"
#include "ui/appearance.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>
#include <cmath>

using namespace ostrel;

namespace {

// Text on a background: the background is a Theme colour, or a Theme colour at `opacity` over another.
struct TextPair {
    const char *text;
    const char *background;
    bool large = false;
    const char *under = nullptr;   // what a translucent background covers
    const char *opacity = nullptr; // a Theme number: the background's opacity over `under`
};

const QList<TextPair> &textPairs() {
    static const QList<TextPair> pairs = [] {
        QList<TextPair> list;
        // Texts of pages, cards, rows, dialogs and menus.
        for (const char *text :
             {"textPrimary", "textSecondary", "textHint", "ink", "inkMuted", "inkSplash", "link",
              "linkStrong", "linkSupport", "accent", "accentStrong", "titleAccent", "error", "warning",
              "latencyGood", "latencyFair", "latencySlow", "closeText", "closeDisabled"})
            for (const char *background : {"pageBackground", "surface", "selectedShade", "rowPressed"})
                list.append(TextPair{text, background});
        // White texts: buttons and headers in the brand gradient, a chosen tab, a notice, the advertisement,
        // the title bar over scrolled content and over a page's decorative top.
        for (const char *background :
             {"brandStart", "brandEnd", "chosenFill", "noticeBackground", "adBackground"})
            list.append(TextPair{"textOnBrand", background});
        list.append(TextPair{"textOnBrand", "appBarScrolled", false, "surface"});
        for (const char *brand : {"brandStart", "brandEnd"})
            list.append(TextPair{"textOnBrand", brand, true, "pageBackground", "decorationOpacity"});
        return list;
    }();
    return pairs;
}

double channel(double value) {
    return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double luminance(const QColor &colour) {
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

double contrast(const QColor &a, const QColor &b) {
    const double lighter = std::max(luminance(a), luminance(b));
    const double darker = std::min(luminance(a), luminance(b));
    return (lighter + 0.05) / (darker + 0.05);
}

QColor over(const QColor &top, double opacity, const QColor &under) {
    const double alpha = top.alphaF() * opacity;
    const auto mix = [alpha](double a, double b) { return a * alpha + b * (1 - alpha); };
    return QColor::fromRgbF(float(mix(top.redF(), under.redF())), float(mix(top.greenF(), under.greenF())),
                            float(mix(top.blueF(), under.blueF())));
}

} // namespace

class ThemeContrastTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        m_engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(&m_engine);
        component.setData("import QtQml\nimport Ostrel\nQtObject { readonly property QtObject theme: Theme }",
                          {});
        m_holder.reset(component.create());
        QVERIFY2(m_holder, qPrintable(component.errorString()));
        m_theme = m_holder->property("theme").value<QObject *>();
        QVERIFY(m_theme);
    }
    void cleanupTestCase() { Appearance::instance().setChoice(ThemeChoice::FollowDesktop); }

    void textKeepsItsContrast_data() {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<int>("pair");
        for (const bool dark : {false, true})
            for (int i = 0; i < textPairs().size(); ++i) {
                const TextPair &pair = textPairs().at(i);
                QTest::addRow("%s: %s on %s", dark ? "dark" : "light", pair.text, pair.background)
                    << dark << i;
            }
    }
    void textKeepsItsContrast() {
        QFETCH(bool, dark);
        QFETCH(int, pair);
        Appearance::instance().setChoice(dark ? ThemeChoice::Dark : ThemeChoice::Light);
        QCOMPARE(m_theme->property("dark").toBool(), dark);
        const TextPair &text = textPairs().at(pair);
        for (const char *name : {text.text, text.background})
            QVERIFY2(m_theme->property(name).isValid(), name);
        QColor background = colour(text.background);
        if (text.under)
            background = over(background, text.opacity ? m_theme->property(text.opacity).toDouble() : 1.0,
                              colour(text.under));
        else
            QCOMPARE(background.alpha(), 255);
        const double ratio = contrast(colour(text.text), background);
        const double needed = text.large ? 3.0 : 4.5;
        QVERIFY2(ratio >= needed, qPrintable(QStringLiteral("%1 on %2: %3:1, needs %4:1")
                                                 .arg(colour(text.text).name(), background.name())
                                                 .arg(ratio, 0, 'f', 2)
                                                 .arg(needed)));
    }

private:
    QColor colour(const char *name) const { return m_theme->property(name).value<QColor>(); }

    QQmlEngine m_engine;
    std::unique_ptr<QObject> m_holder;
    QObject *m_theme = nullptr;
};

OSTREL_TEST_MAIN(ThemeContrastTest)
#include "tst_theme_contrast.moc"
