// Poppins comes with the program: a user whose home, data and cache folders are empty still gets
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
    void initTestCase() { QVERIFY(loadAppFonts().contains(QStringLiteral("Poppins"))); }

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
