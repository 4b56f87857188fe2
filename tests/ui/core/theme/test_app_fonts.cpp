// The fonts come with the program: a user whose home, data and cache folders are empty still gets
// every upright face, each with the letters of Turkish texts.

#include "ui/core/theme/app_fonts.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QRawFont>
#include <QTemporaryDir>
#include <QTest>
#include <string_view>

class TestAppFonts : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        const QStringList families = loadAppFonts();
        for (const char* family : {"Poppins", "Material Icons", "Material Icons Outlined"})
            QVERIFY2(families.contains(QString::fromLatin1(family)), family);
    }

    // The icon fonts draw the rail's glyphs, filled and outlined (home, calendar, grid).
    void iconFontsHoldTheRailGlyphs() {
        for (const char* family : {"Material Icons", "Material Icons Outlined"}) {
            const QRawFont face = QRawFont::fromFont(QFont(QString::fromLatin1(family)));
            QCOMPARE(face.familyName(), QString::fromLatin1(family));
            for (const char32_t glyph : {0xe88aU, 0xebccU, 0xe9b0U})
                QVERIFY2(face.supportsCharacter(glyph), qPrintable(QString::number(glyph, 16)));
        }
    }

    void everyUprightFaceCoversTurkish_data() {
        QTest::addColumn<int>("weight");
        for (const int weight : {100, 200, 300, 400, 500, 600, 700, 800, 900})
            QTest::addRow("%d", weight) << weight;
    }
    void everyUprightFaceCoversTurkish() {
        QFETCH(int, weight);
        QFont font(QStringLiteral("Poppins"));
        font.setWeight(QFont::Weight(weight));
        const QRawFont face = QRawFont::fromFont(font);
        QCOMPARE(face.familyName(), QStringLiteral("Poppins"));
        QCOMPARE(face.weight(), weight);
        QCOMPARE(face.style(), QFont::StyleNormal);
        for (const char32_t letter : std::u32string_view(U"şğıİ’…"))
            QVERIFY2(face.supportsCharacter(letter), qPrintable(QString::number(letter, 16)));
    }
};

int main(int argc, char* argv[]) {
    // A new user account, set before Qt or fontconfig read any of these folders.
    QTemporaryDir home;
    for (const char* name : {"HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME"})
        qputenv(name, home.path().toLocal8Bit());
    QGuiApplication application(argc, argv);
    TestAppFonts test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_app_fonts.moc"
