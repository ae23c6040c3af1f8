// The pictures the screens name are compiled into the program; a missing or broken file would
// only show as an empty space on a screen, so every name is loaded here.
#include "support/test_main.h"

#include <QImage>

class TestAssets : public QObject {
    Q_OBJECT

private slots:
    void loads_data() {
        QTest::addColumn<QString>("path");
        const QStringList screenPictures =
            QStringLiteral(
                "4k about account ad2 affiliate agent arrow_right chat confirm_password date "
                "email free globe history language lock logo password pro referral rocket "
                "selected selected_method selected_node share terms unselected_method username settings back "
                "cancel forward_white star star_outline search")
                .split(QLatin1Char(' '));
        for (const QString &name : screenPictures)
            QTest::newRow(qPrintable(name)) << QStringLiteral(":/assets/images/%1.png").arg(name);
        // The flags of the language list, a few common regions and the stand-in for unknown codes.
        for (const char *code : {"us", "cn", "ru", "jp", "kr", "gb", "de", "unknown"})
            QTest::newRow(code)
                << QStringLiteral(":/assets/images/countries/%1.png").arg(QLatin1String(code));
        QTest::newRow("application icon") << QStringLiteral(":/assets/ostrel.png");
    }

    void loads() {
        QFETCH(QString, path);
        const QImage image(path);
        QVERIFY2(!image.isNull(), qPrintable(path));
        QVERIFY(image.width() >= 48 && image.height() >= 48);
    }

    void everyFlagHasTheSameSize() {
        const QDir countries(QStringLiteral(":/assets/images/countries"));
        const QStringList files = countries.entryList({QStringLiteral("*.png")});
        QVERIFY(files.size() > 240);
        for (const QString &file : files) {
            const QImage flag(countries.filePath(file));
            QVERIFY2(flag.size() == QSize(64, 48), qPrintable(file));
        }
    }
};

OSTREL_TEST_MAIN(TestAssets)
#include "tst_assets.moc"
