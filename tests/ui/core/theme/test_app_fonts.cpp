// The fonts come with the program: a user whose home, data and cache folders are empty still gets
// every upright face, each with the letters of Turkish texts.

#include "ui/core/theme/app_fonts.h"
#include "ui/core/theme/woff_font.h"

#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPainterPath>
#include <QRawFont>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <string_view>

// Registers the program's fonts once, then checks through QRawFont that the faces Qt resolves are
// the expected ones and hold the needed characters. The WOFF tests read the icon fonts from the
// resources instead and call sfntFromWoff directly, with intact and damaged bytes. main points the
// user folders at an empty temporary directory before the application object exists, so the
// results don't depend on fonts installed in the user's own folders.
class TestAppFonts : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this before the other tests, and those that look a font up by family name need
    // it registered by then.
    void initTestCase() {
        const QStringList families = loadAppFonts();
        for (const char* family : {"Poppins", "Material Icons", "Material Icons Outlined"})
            QVERIFY2(families.contains(QString::fromLatin1(family)), family);
    }

    // The icon fonts draw the rail's glyphs, filled and outlined (home, calendar, grid).
    void iconFontsHoldTheRailGlyphs() {
        for (const char* family : {"Material Icons", "Material Icons Outlined"}) {
            const QRawFont face = QRawFont::fromFont(QFont(QString::fromLatin1(family)));
            // Font matching may substitute another family for a missing one, so the name is
            // checked before its glyphs count.
            QCOMPARE(face.familyName(), QString::fromLatin1(family));
            for (const char32_t glyph : {0xe88aU, 0xebccU, 0xe9b0U})
                QVERIFY2(face.supportsCharacter(glyph), qPrintable(QString::number(glyph, 16)));
        }
    }

    // The plain font unpacked from a WOFF draws each glyph as the WOFF itself does.
    void aWoffUnpacksToTheSameFace() {
        for (const char* name : {"material-icons", "material-icons-outlined"}) {
            QFile file(QStringLiteral(":/fonts/icons/%1.woff").arg(QString::fromLatin1(name)));
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray woff = file.readAll();
            const std::optional<QByteArray> plain = sfntFromWoff(woff);
            QVERIFY2(plain && plain->size() > woff.size(), name);
            // Both faces are loaded at the same pixel size, since advances and paths scale with
            // it.
            const QRawFont packed(woff, 24);
            const QRawFont unpacked(*plain, 24);
            QVERIFY(unpacked.isValid());
            QCOMPARE(unpacked.familyName(), packed.familyName());
            const QString glyphs = QString::fromUcs4(U"\ue88a\uebcc\ue9b0\ue5cd");
            const QList<quint32> indexes = unpacked.glyphIndexesForString(glyphs);
            QCOMPARE(indexes, packed.glyphIndexesForString(glyphs));
            // Index 0 is the missing glyph: two faces that both lacked a character would still
            // have compared equal above.
            QVERIFY(!indexes.contains(0));
            QCOMPARE(unpacked.advancesForGlyphIndexes(indexes), packed.advancesForGlyphIndexes(indexes));
            QCOMPARE(unpacked.pathForGlyph(indexes.first()), packed.pathForGlyph(indexes.first()));
        }
    }

    void aBrokenWoffUnpacksToNothing_data() {
        QFile file(QStringLiteral(":/fonts/icons/material-icons.woff"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray woff = file.readAll();
        // Patches a copy in place and keeps its length, so each row starts from the intact font
        // and its table offsets still hold.
        const auto patched = [&woff](qsizetype at, QByteArray bytes) {
            return QByteArray(woff).replace(at, bytes.size(), bytes);
        };
        QTest::addColumn<QByteArray>("data");
        QTest::addRow("empty") << QByteArray();
        // The explicit length is needed because the literal begins with a zero byte, where a plain
        // C string would end.
        QTest::addRow("a plain font") << QByteArray("\0\1\0\0", 4) + woff.mid(4);
        // The header takes 44 bytes and a directory entry 20, so 60 bytes end inside the first
        // entry.
        QTest::addRow("cut in its directory") << woff.left(60);
        QTest::addRow("no tables") << patched(12, QByteArray("\0\0", 2));
        QTest::addRow("cut in a table") << woff.left(woff.size() - 100);
        // A packed table's bytes spoiled: they no longer inflate to its size.
        qsizetype entry = 44;
        // An entry holds the table's offset at 4, its stored length at 8 and its original length
        // at 12. Equal lengths mean the table is stored uncompressed, so the search steps from 44
        // to 64, 84 and so on until they differ.
        while (qFromBigEndian<quint32>(woff.constData() + entry + 8) ==
               qFromBigEndian<quint32>(woff.constData() + entry + 12))
            entry += 20;
        QTest::addRow("a table that does not inflate")
            << patched(qFromBigEndian<quint32>(woff.constData() + entry + 4), QByteArray(16, '\x55'));
    }
    void aBrokenWoffUnpacksToNothing() {
        QFETCH(QByteArray, data);
        QVERIFY(!sfntFromWoff(data));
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
        // Matching settles for the nearest weight when one is absent, so this shows that each
        // weight has its own face.
        QCOMPARE(face.weight(), weight);
        QCOMPARE(face.style(), QFont::StyleNormal);
        // The view leaves out the literal's terminating zero, which a loop over the bare array
        // would also visit.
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
