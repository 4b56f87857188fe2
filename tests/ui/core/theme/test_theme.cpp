/*
 * Checks the colour, shadow and glass tokens, the styles and theme built from them, and the
 * ThemeContext that serves them at run time. The first tests read constant tables and the
 * functions that convert them, so they need no set-up. The later ones drive a ThemeContext through
 * a fake platform: a change of mode, system brightness or reduced motion goes in, and colours,
 * palette and signals are read back. Fades are stepped by hand where a middle state matters and
 * left to the event loop where only the end counts.
 */
#include "fake_platform_flags.h"
#include "ui/core/theme/app_theme.h"
#include "ui/core/theme/quorvanel_tokens.h"
#include "ui/core/theme/theme_context.h"

#include <QSignalSpy>
#include <QTest>
#include <QVariantAnimation>

// Lets a whole shadow layer be a column of a QTest data table, whose cells are kept by meta type.
Q_DECLARE_METATYPE(QuorvanelShadowLayer)

class TestTheme : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The set has exactly the 32 colours, and the float-defined ones round to the published ARGB.
    void tokensHoldTheirValues_data() {
        // QRgb holds alpha in the top byte, so 0x1AFFFFFF is white at alpha 26, about 10 %.
        QTest::addColumn<QRgb>("actual");
        QTest::addColumn<QRgb>("expected");
        const auto& d = QuorvanelColors::dark;
        const auto& l = QuorvanelColors::light;
        QTest::newRow("dark background") << d.background.argb() << QRgb(0xFF080C1A);
        QTest::newRow("light surface is white") << l.surface.argb() << QRgb(0xFFFFFFFF);
        QTest::newRow("dark onSuccess") << d.onSuccess.argb() << QRgb(0xFF06180D);
        QTest::newRow("light warningSoft") << l.warningSoft.argb() << QRgb(0xFFFDEBD8);
        QTest::newRow("nightHover") << d.nightHover.argb() << QRgb(0x1AFFFFFF);
        QTest::newRow("dark sea1") << d.sea1.argb() << QRgb(0xFF060F21);
        QTest::newRow("dark sea3") << d.sea3.argb() << QRgb(0xFF0B3A7A);
        QTest::newRow("light sea2") << l.sea2.argb() << QRgb(0xFF93C2F7);
        QTest::newRow("light sea4") << l.sea4.argb() << QRgb(0xFF19356B);
        QTest::newRow("dark seaFoam") << d.seaFoam.argb() << QRgb(0x806AA7F4);
        QTest::newRow("light seaFoam") << l.seaFoam.argb() << QRgb(0x8CEBF7FF);
        QTest::newRow("dark glass fill") << QuorvanelGlassSpec::dark.fill.argb() << QRgb(0xD1111A2E);
        QTest::newRow("dark glass border") << QuorvanelGlassSpec::dark.border.argb() << QRgb(0xD92E3F66);
        QTest::newRow("light glass fill") << QuorvanelGlassSpec::light.fill.argb() << QRgb(0xC2FFFFFF);
        QTest::newRow("light glass fillStrong")
            << QuorvanelGlassSpec::light.fillStrong.argb() << QRgb(0xF0FFFFFF);
        QTest::newRow("light glass border") << QuorvanelGlassSpec::light.border.argb() << QRgb(0xFFEBE5E6);
        // Alpha 191 is what 0.75 × 255 = 191.25 rounds to, and the 71 in the next row is what 0.28
        // × 255 = 71.4 rounds to.
        QTest::newRow("dark shadow colour")
            << QuorvanelShadows::dark.large[0].color.argb() << QRgb(qRgba(2, 5, 15, 191));
        QTest::newRow("light shadow colour")
            << QuorvanelShadows::light.small[1].color.argb() << QRgb(qRgba(6, 8, 17, 71));
    }
    void tokensHoldTheirValues() {
        QFETCH(QRgb, actual);
        QFETCH(QRgb, expected);
        // Compared as hexadecimal text, so a failure prints the ARGB digits as the table writes
        // them and not a decimal number.
        QCOMPARE(QString::number(actual, 16), QString::number(expected, 16));
        // Checked while compiling: adding or removing a colour stops the build until the 32 is
        // changed with it.
        static_assert(sizeof(QuorvanelColors) == 32 * sizeof(TokenColor));
    }

    // The expected radii fit (sigma - 0.5) × √3: a deviation of 24 gives 23.5 × 1.73205 = 40.703,
    // one of 3 gives 2.5 × 1.73205 = 4.330, and 0.5 gives 0.
    void boxShadowsInvertTheRadiusConversion_data() {
        QTest::addColumn<QuorvanelShadowLayer>("layer");
        QTest::addColumn<QPointF>("offset");
        QTest::addColumn<double>("spread");
        QTest::addColumn<double>("blurRadius");
        const auto& large = QuorvanelShadows::dark.large;
        QTest::newRow("dark large, far layer") << large[0] << QPointF(0, 24) << -16.0 << 40.7031;
        QTest::newRow("dark large, near layer") << large[1] << QPointF(0, 2) << 0.0 << 4.3301;
        QTest::newRow("light small, sigma 0.5")
            << QuorvanelShadows::light.small[0] << QPointF(0, 1) << 0.0 << 0.0;
    }
    void boxShadowsInvertTheRadiusConversion() {
        QFETCH(QuorvanelShadowLayer, layer);
        QFETCH(QPointF, offset);
        QFETCH(double, spread);
        QFETCH(double, blurRadius);
        // The span is a view of the one fetched layer, which lives until the slot ends.
        const std::vector<BoxShadow> shadows = boxShadows(std::span(&layer, 1));
        QCOMPARE(shadows.size(), size_t(1));
        QCOMPARE(shadows[0].offset, offset);
        QCOMPARE(shadows[0].spread, spread);
        // The table gives four decimals, so the radius gets its own tolerance; the relative one
        // QCOMPARE uses for doubles is far too tight for rounded figures.
        QVERIFY2(qAbs(shadows[0].blurRadius - blurRadius) < 1e-3,
                 qPrintable(QString::number(shadows[0].blurRadius)));
        QCOMPARE(shadows[0].color.rgba(), layer.color.argb());
    }

    // The layers are told apart by their vertical offset: the far one, 24 down, must stay ahead of
    // the near one, 2 down.
    void boxShadowsKeepLayerOrder() {
        const auto shadows = boxShadows(QuorvanelGlassSpec::light.shadows.large);
        QCOMPARE(shadows.size(), size_t(2));
        QCOMPARE(shadows[0].offset.y(), 24.0);
        QCOMPARE(shadows[1].offset.y(), 2.0);
        // Drawing with the radius gives back the token's deviation.
        QVERIFY(qAbs(shadows[0].sigma() - 24.0) < 1e-9);
    }

    void backdropFilterSaturatesWithRec709() {
        // Each colour row sums to 1 (greys stay grey); the alpha row is the identity.
        for (int row = 0; row < 3; ++row) {
            // Entries 0 to 2 weigh red, green and blue, entry 3 weighs alpha and entry 4 is a
            // constant. The last two must be zero in a colour row, or the filter would shift
            // colours by transparency or by a fixed amount.
            const auto& r = QuorvanelGlassSpec::backdropFilter[size_t(row)];
            QVERIFY(qAbs(r[0] + r[1] + r[2] - 1.0) < 1e-3);
            QCOMPARE(r[3], 0.0);
            QCOMPARE(r[4], 0.0);
        }
        // Both numbers fit a saturation of 1.4 with weights 0.213, 0.715 and 0.072: red keeps
        // 0.213 + 0.787 × 1.4 = 1.3148 of itself, and blue takes 0.715 × (1 - 1.4) = -0.286 of
        // green.
        QCOMPARE(QuorvanelGlassSpec::backdropFilter[0][0], 1.3148);
        QCOMPARE(QuorvanelGlassSpec::backdropFilter[2][1], -0.286);
        // The outer parentheses keep the commas of the array from splitting the macro's arguments.
        QCOMPARE(QuorvanelGlassSpec::backdropFilter[3], (std::array<double, 5>{0, 0, 0, 1, 0}));
        QCOMPARE(QuorvanelGlassSpec::backdropSigma, 20.0);
    }

    void displayStyleDefaults() {
        const TextStyle plain = displayStyle(20);
        QCOMPARE(plain.font.weight(), QFont::ExtraBold);
        QCOMPARE(plain.font.pixelSize(), 20);
        QCOMPARE(plain.lineHeight, 1.2);
        QVERIFY2(!plain.color, "inherits the colour");
        // The order matters, as Qt tries families from first to last: a letter lacking in Poppins
        // is looked for in PoppinsExt, and the generic family comes last.
        QCOMPARE(plain.font.families().value(0), QStringLiteral("Poppins"));
        QCOMPARE(plain.font.families().value(1), QStringLiteral("PoppinsExt"));
        QCOMPARE(plain.font.families().last(), QStringLiteral("sans-serif"));

        const TextStyle given = displayStyle(14, QColor(Qt::red), QFont::DemiBold);
        QCOMPARE(given.font.weight(), QFont::DemiBold);
        QCOMPARE(*given.color, QColor(Qt::red));
    }

    void themeBordersFollowFocus() {
        const AppTheme dark = buildTheme(Brightness::dark);
        // Outlined: 1 px `line` at rest, 2 px `focus` when focused; filled: nothing until focused.
        QCOMPARE(dark.outlined.restingBorderWidth, 1);
        QCOMPARE(dark.outlined.restingBorder.rgba(), QuorvanelColors::dark.line.argb());
        QCOMPARE(dark.outlined.focusBorderWidth, 2);
        QCOMPARE(dark.outlined.focusBorder.rgba(), QuorvanelColors::dark.focus.argb());
        QCOMPARE(dark.filled.restingBorderWidth, 0);
        QCOMPARE(dark.filled.focusBorderWidth, 2);
        QCOMPARE(dark.text.foreground.rgba(), QuorvanelColors::dark.inkSoft.argb());
        QCOMPARE(dark.palette.color(QPalette::Window).rgba(), QuorvanelColors::dark.background.argb());
        QCOMPARE(dark.palette.color(QPalette::Highlight).rgba(), QuorvanelColors::dark.accent.argb());
        // 0.12 × 255 = 30.6, which rounds to 31.
        QCOMPARE(dark.focusOverlay.alpha(), 31); // 12 %
        QCOMPARE(dark.font.families().value(0), QStringLiteral("Inter"));
        QCOMPARE(buildTheme(Brightness::light).palette.color(QPalette::Text).rgba(),
                 QuorvanelColors::light.ink.argb());
    }

    // `at` answers the brightness in effect, not the system's.
    void atFollowsTheThemeInEffect_data() {
        QTest::addColumn<ThemeContext::Mode>("mode");
        QTest::addColumn<bool>("systemDark");
        QTest::addColumn<bool>("dark");
        // The first two rows set the mode against the system, and the mode must win; the last two
        // leave the choice to the system.
        QTest::newRow("dark theme, light system") << ThemeContext::Mode::dark << false << true;
        QTest::newRow("light theme, dark system") << ThemeContext::Mode::light << true << false;
        QTest::newRow("system, dark") << ThemeContext::Mode::system << true << true;
        QTest::newRow("system, light") << ThemeContext::Mode::system << false << false;
    }
    void atFollowsTheThemeInEffect() {
        QFETCH(ThemeContext::Mode, mode);
        QFETCH(bool, systemDark);
        QFETCH(bool, dark);
        FakePlatformFlags platform;
        // Both flags are set before the ThemeContext exists, so it has to read them when it
        // starts; no platform change follows to tell it.
        platform.setSystemDark(systemDark);
        platform.setReducedMotion(true); // the end state; the fade has its own tests
        ThemeContext theme(platform);
        theme.setMode(mode);
        const QuorvanelColors& expected = dark ? QuorvanelColors::dark : QuorvanelColors::light;
        // Compares addresses: at() must hand out the constant set itself, not a copy with equal
        // colours.
        QCOMPARE(&theme.at().set(), &expected);
        QCOMPARE(theme.at().background().rgba(), expected.background.argb());
        QCOMPARE(theme.glass().fill().rgba(),
                 (dark ? QuorvanelGlassSpec::dark : QuorvanelGlassSpec::light).fill.argb());
        QCOMPARE(theme.palette().color(QPalette::Window).rgba(), expected.background.argb());
    }

    // No mode is set at first, so this also shows that a new ThemeContext follows the system. The
    // system going dark makes the first notification. Choosing light while the system stays dark
    // makes the second, since the brightness in effect flips again.
    void systemModeFollowsTheSystemChanging() {
        FakePlatformFlags platform;
        ThemeContext theme(platform);
        QSignalSpy changed(&theme, &ThemeContext::changed);
        QVERIFY(!theme.dark());
        platform.setSystemDark(true);
        QVERIFY(theme.dark());
        QCOMPARE(changed.size(), 1);
        theme.setMode(ThemeContext::Mode::light);
        QVERIFY(!theme.dark());
        QCOMPARE(changed.size(), 2);
    }

    // A change of brightness fades every colour from the old set to the new one over the standard
    // duration, then settles on the new set itself; `dark` answers the new brightness at once.
    void brightnessChangeFadesTheColours() {
        FakePlatformFlags platform;
        ThemeContext theme(platform);
        // The fade is looked up by type among the child objects, so a second QVariantAnimation
        // under ThemeContext would make this lookup ambiguous.
        auto* fade = theme.findChild<QVariantAnimation*>();
        QVERIFY(fade);
        QCOMPARE(fade->duration(), ThemeContext::standardMotionMs);
        QSignalSpy fading(&theme, &ThemeContext::fadingChanged);

        theme.setMode(ThemeContext::Mode::dark);
        QVERIFY(theme.dark());
        QVERIFY(theme.fading());
        // No time has passed, so the colours are still the light ones although dark() already
        // answers true. The two must not be taken for each other during a fade.
        QCOMPARE(theme.at().background().rgba(), QuorvanelColors::light.background.argb());
        QCOMPARE(theme.glass().fill().rgba(), QuorvanelGlassSpec::light.fill.argb());

        // Moves the fade's clock by hand, so the check doesn't depend on real time. Half the time
        // must give the mean of both colours, which needs an easing curve that is at one half
        // there. The tolerance of 0.01 is about 2.5 steps of 255.
        fade->setCurrentTime(ThemeContext::standardMotionMs / 2);
        const QColor half = theme.at().background();
        const QColor from = QuorvanelColors::light.background.toQColor();
        const QColor to = QuorvanelColors::dark.background.toQColor();
        QVERIFY2(qAbs(half.redF() - (from.redF() + to.redF()) / 2) < 0.01, qPrintable(half.name()));
        QVERIFY2(qAbs(half.blueF() - (from.blueF() + to.blueF()) / 2) < 0.01, qPrintable(half.name()));
        QCOMPARE(theme.palette().color(QPalette::Window), half);
        QCOMPARE(theme.focusOverlay().alpha(), 31);

        // Runs the event loop until the fade ends by itself.
        QTRY_VERIFY(!theme.fading());
        QCOMPARE(&theme.at().set(), &QuorvanelColors::dark);
        QCOMPARE(theme.glass().fill().rgba(), QuorvanelGlassSpec::dark.fill.argb());
        QCOMPARE(theme.palette().color(QPalette::Window).rgba(), QuorvanelColors::dark.background.argb());
        // One signal for the start and one for the end; the steps between them make none.
        QCOMPARE(fading.size(), 2);
    }

    // Turning back half-way starts from the colours on screen: no jump to either set.
    void turningBackStartsFromTheShownColours() {
        FakePlatformFlags platform;
        ThemeContext theme(platform);
        auto* fade = theme.findChild<QVariantAnimation*>();
        theme.setMode(ThemeContext::Mode::dark);
        fade->setCurrentTime(ThemeContext::standardMotionMs / 2);
        // Kept as a plain value before the mode changes, because at() follows the fade.
        const QRgb shown = theme.at().ink().rgba();
        theme.setMode(ThemeContext::Mode::light);
        QVERIFY(!theme.dark());
        // The new fade must begin at the half-way ink; beginning at the dark set would make the
        // colours jump to dark before they turn light.
        QCOMPARE(theme.at().ink().rgba(), shown);
        QTRY_COMPARE(&theme.at().set(), &QuorvanelColors::light);
    }

    // With reduced motion the colours change at once, also when it is turned on during a fade.
    void reducedMotionChangesAtOnce() {
        FakePlatformFlags platform;
        platform.setReducedMotion(true);
        ThemeContext theme(platform);
        QSignalSpy colors(&theme, &ThemeContext::colorsChanged);
        theme.setMode(ThemeContext::Mode::dark);
        QVERIFY(!theme.fading());
        QCOMPARE(&theme.at().set(), &QuorvanelColors::dark);
        // A single notification shows that the change was made in one step.
        QCOMPARE(colors.size(), 1);

        // With motion allowed again the next change fades. Turning it off in the middle must
        // finish that fade inside the call, since no event loop runs between these lines.
        platform.setReducedMotion(false);
        theme.setMode(ThemeContext::Mode::light);
        QVERIFY(theme.fading());
        platform.setReducedMotion(true);
        QVERIFY(!theme.fading());
        QCOMPARE(&theme.at().set(), &QuorvanelColors::light);
    }

    // One object is asked three times and its answer follows the flag, so a caller that keeps the
    // number would miss a later change.
    void motionIsZeroWhenAnimationsAreOff() {
        FakePlatformFlags platform;
        ThemeContext theme(platform);
        QCOMPARE(theme.motion(), 200);
        platform.setReducedMotion(true);
        QCOMPARE(theme.motion(), 0);
        platform.setReducedMotion(false);
        QCOMPARE(theme.motion(), 200);
    }
};

// QTEST_MAIN creates the application object before the slots run; the fonts and the event loop
// behind the fades need it.
QTEST_MAIN(TestTheme)
#include "test_theme.moc"
