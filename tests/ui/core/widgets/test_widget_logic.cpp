/*
 * Checks the decisions behind some widgets without drawing them: reading a colour from text,
 * choosing ink for a background, naming a platform's icon, laying out a post preview and timing
 * toasts. The preview tests feed an item, format, brand and size to previewLook and compare the
 * look that comes back, which builds on the same colour rules as the first tests. In the toast
 * tests a ToastValue holds the message, a ToastController watches and clears it, and a fake timer
 * moves time by hand. The controller is given its timer before its toast value.
 */
#include "fake_display_timer.h"
#include "state/toast.h"
#include "test_items.h"
#include "ui/core/widgets/colors_from_text.h"
#include "ui/core/widgets/platform_icon.h"
#include "ui/core/widgets/post_preview_look.h"
#include "ui/core/widgets/toast_controller.h"

#include <QTest>

// The data tables below keep their cells by meta type; these declarations let the optional values
// and the item enums be columns.
Q_DECLARE_METATYPE(std::optional<BrandBundle>)
Q_DECLARE_METATYPE(std::optional<FormatInfo>)
Q_DECLARE_METATYPE(std::optional<std::string>)
Q_DECLARE_METATYPE(ItemVariant)
Q_DECLARE_METATYPE(ItemType)

namespace {

// Builds a brand with both colour sources present. A seed of nullopt leaves the kit in place
// without a settled seed, while the identity colour is always a string and may be unreadable as a
// colour, as "blue" is. Kit and identity are filled first because their fields are written through
// them.
BrandBundle brandWith(std::optional<std::string> seed, std::string identityPrimary) {
    BrandBundle brand{};
    brand.kit = BrandKit{};
    brand.kit->settledSeed = std::move(seed);
    brand.identity = BrandIdentity{};
    brand.identity->primary = std::move(identityPrimary);
    return brand;
}

// Only the aspect varies between cases; the other fields are fixed values of one Instagram post
// format.
FormatInfo formatWithAspect(double aspect) {
    return FormatInfo{"ig-post", "instagram", "Instagram",
                      "Gönderi", "Gönderi",   ContentFormatPublishMode::auto_,
                      true,      aspect};
}

// The colour previews fall back on when the brand offers none that can be read.
const QColor themePrimary = QColor::fromRgba(0xFF2456D9);
// Has no slash at its end. The photo cases build their expected addresses by adding one, so a
// slash here would double it.
const QString origin = QStringLiteral("http://127.0.0.1:8787");

// The order here is message, action, label, while Toast takes the label before the action. Putting
// the action first lets a test leave out the label alone.
Toast toastWith(QString message, std::function<void()> action = nullptr,
                std::optional<QString> label = std::nullopt) {
    return Toast{std::move(message), std::move(label), std::move(action)};
}

} // namespace

// QTest runs each slot once for every row that the slot of the same name ending in _data adds.
class TestWidgetLogic : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The rule has two parts: the length must be exactly seven, and the last six characters must
    // be hexadecimal digits. So "#12345g" fails on its last digit, "ffffff" on its length, and
    // "x000000" passes.
    void hexColorReadsOnlySevenCharacters_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QVariant>("color");
        QTest::newRow("#rrggbb") << "#1e90ff" << QVariant(QColor(0x1e, 0x90, 0xff));
        QTest::newRow("upper case") << "#FFFFFF" << QVariant(QColor(Qt::white));
        QTest::newRow("first character unchecked") << "x000000" << QVariant(QColor(Qt::black));
        // An empty QVariant stands for "no colour"; the test turns it into a boolean with
        // isValid().
        QTest::newRow("six characters") << "ffffff" << QVariant();
        QTest::newRow("eight characters") << "#ffffff0" << QVariant();
        QTest::newRow("not hexadecimal") << "#12345g" << QVariant();
        QTest::newRow("empty") << "" << QVariant();
    }
    void hexColorReadsOnlySevenCharacters() {
        QFETCH(QString, text);
        QFETCH(QVariant, color);
        const auto read = hexColor(text);
        QCOMPARE(read.has_value(), color.isValid());
        if (read) {
            QCOMPARE(read->rgba(), color.value<QColor>().rgba());
            // The text carries no alpha digits, so the colour read is fully opaque.
            QCOMPARE(read->alpha(), 255);
        }
    }

    // There are two inks, near-black and white, chosen by the relative luminance of the
    // background. Yellow has about 0.69 and takes near-black; the accent blue has about 0.12 and
    // takes white. The two greys pin the limit between neighbouring values, so even a small change
    // of it fails here.
    void inkOnPicksReadableInk_data() {
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QRgb>("ink");
        QTest::newRow("white") << QColor(Qt::white) << QRgb(0xFF111214);
        QTest::newRow("black") << QColor(Qt::black) << QRgb(0xFFFFFFFF);
        QTest::newRow("accent blue") << QColor::fromRgba(0xFF2456D9) << QRgb(0xFFFFFFFF);
        QTest::newRow("yellow") << QColor(0xff, 0xd6, 0x00) << QRgb(0xFF111214);
        // Relative luminance 0.397 stays on the white side; 0.402 crosses over.
        QTest::newRow("grey #a9a9a9") << QColor(0xa9, 0xa9, 0xa9) << QRgb(0xFFFFFFFF);
        QTest::newRow("grey #aaaaaa") << QColor(0xaa, 0xaa, 0xaa) << QRgb(0xFF111214);
        // The close caption's red hover: the dark theme's error colour (0.404) takes near-black.
        QTest::newRow("dark error colour") << QColor::fromRgba(0xFFFF8A65) << QRgb(0xFF111214);
        QTest::newRow("light error colour") << QColor::fromRgba(0xFFB4320F) << QRgb(0xFFFFFFFF);
    }
    void inkOnPicksReadableInk() {
        QFETCH(QColor, background);
        QFETCH(QRgb, ink);
        // Hexadecimal text makes a failure readable as ARGB.
        QCOMPARE(QString::number(_inkOn(background).rgba(), 16), QString::number(ink, 16));
    }

    // The id is matched exactly, letter case included, and whatever has no entry gets "public". An
    // id in another case therefore shows the general icon and raises no error.
    void platformIconsByKind_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("icon");
        QTest::newRow("instagram") << "instagram"
                                   << "account_circle";
        QTest::newRow("facebook") << "facebook"
                                  << "flag";
        QTest::newRow("whatsapp") << "whatsapp"
                                  << "chat_bubble";
        QTest::newRow("threads") << "threads"
                                 << "alternate_email";
        QTest::newRow("tiktok") << "tiktok"
                                << "music_note";
        QTest::newRow("youtube") << "youtube"
                                 << "play_arrow";
        QTest::newRow("pinterest") << "pinterest"
                                   << "push_pin";
        QTest::newRow("linkedin") << "linkedin"
                                  << "work";
        QTest::newRow("canva") << "canva"
                               << "palette";
        QTest::newRow("unknown") << "x"
                                 << "public";
        QTest::newRow("case matters") << "Instagram"
                                      << "public";
    }
    void platformIconsByKind() {
        QFETCH(QString, id);
        QFETCH(QString, icon);
        QCOMPARE(platformIcon(id).name, icon);
    }

    // The background is the first readable colour of three: the kit's settled seed, the identity's
    // primary, the theme's primary. The ink then follows from that background by the luminance
    // rule, so a white seed brings near-black ink.
    void previewBackgroundAndInk_data() {
        QTest::addColumn<std::optional<BrandBundle>>("brand");
        QTest::addColumn<ItemVariant>("variant");
        QTest::addColumn<QRgb>("background");
        QTest::addColumn<QRgb>("ink");
        QTest::newRow("white seed") << std::optional(brandWith("#ffffff", "#000000")) << ItemVariant::tip
                                    << QRgb(0xFFFFFFFF) << QRgb(0xFF111214);
        QTest::newRow("black seed") << std::optional(brandWith("#000000", "#ffffff")) << ItemVariant::tip
                                    << QRgb(0xFF000000) << QRgb(0xFFFFFFFF);
        // The seed is present but has six characters, so it counts as missing and #102030 is used.
        // A colour that can't be read must not end the search.
        QTest::newRow("6-character seed falls to identity")
            << std::optional(brandWith("ffffff", "#102030")) << ItemVariant::tip << QRgb(0xFF102030)
            << QRgb(0xFFFFFFFF);
        // Neither source helps: there is no seed, and "blue" isn't in the seven-character form.
        QTest::newRow("no usable colour: theme primary")
            << std::optional(brandWith(std::nullopt, "blue")) << ItemVariant::tip << themePrimary.rgba()
            << QRgb(0xFFFFFFFF);
        QTest::newRow("no brand") << std::optional<BrandBundle>() << ItemVariant::tip << themePrimary.rgba()
                                  << QRgb(0xFFFFFFFF);
        // Both brand colours are white, so a memorial that used either would get a white
        // background and fail.
        QTest::newRow("memorial ignores the brand")
            << std::optional(brandWith("#ffffff", "#ffffff")) << ItemVariant::memorial << QRgb(0xFF111214)
            << QRgb(0xFFFFFFFF);
    }
    void previewBackgroundAndInk() {
        QFETCH(std::optional<BrandBundle>, brand);
        QFETCH(ItemVariant, variant);
        QFETCH(QRgb, background);
        QFETCH(QRgb, ink);
        Item item = makeItem("i");
        item.variant = variant;
        const PreviewLook look = previewLook({item, std::nullopt, brand, themePrimary, origin, false, 300});
        QCOMPARE(QString::number(look.background.rgba(), 16), QString::number(background, 16));
        QCOMPARE(QString::number(look.ink.rgba(), 16), QString::number(ink, 16));
        // Neither variant used here shows a photo, so the text takes the ink unchanged.
        QCOMPARE(look.textColor, look.ink);
    }

    // The aspect is width divided by height: 0.8 is 4:5 and 0.5625 is 9:16. Only a post takes the
    // aspect of its format, with 0.8 when the format is unknown. Compact comes before the type and
    // makes the preview square with the smaller radius.
    void previewShape_data() {
        QTest::addColumn<ItemType>("type");
        QTest::addColumn<std::optional<FormatInfo>>("format");
        QTest::addColumn<bool>("compact");
        QTest::addColumn<double>("aspect");
        QTest::addColumn<double>("radius");
        QTest::newRow("post, unknown format")
            << ItemType::post << std::optional<FormatInfo>() << false << 0.8 << 14.0;
        QTest::newRow("post, 4:5 format")
            << ItemType::post << std::optional(formatWithAspect(0.8)) << false << 0.8 << 14.0;
        QTest::newRow("post, square format")
            << ItemType::post << std::optional(formatWithAspect(1.0)) << false << 1.0 << 14.0;
        // The format says 1.0 and the story must still be 9:16.
        QTest::newRow("story") << ItemType::story << std::optional(formatWithAspect(1.0)) << false << 0.5625
                               << 14.0;
        QTest::newRow("reel") << ItemType::reel << std::optional<FormatInfo>() << false << 0.5625 << 14.0;
        QTest::newRow("compact story is square")
            << ItemType::story << std::optional<FormatInfo>() << true << 1.0 << 8.0;
    }
    void previewShape() {
        QFETCH(ItemType, type);
        QFETCH(std::optional<FormatInfo>, format);
        QFETCH(bool, compact);
        QFETCH(double, aspect);
        QFETCH(double, radius);
        const std::optional<BrandBundle> noBrand;
        const Item item = makeItem("i", type);
        const PreviewLook look = previewLook({item, format, noBrand, themePrimary, origin, compact, 200});
        QCOMPARE(look.aspect, aspect);
        QCOMPARE(look.radius, radius);
    }

    // One finished reel is laid out at a large and a small size, so the differences come from the
    // compact flag and the width alone. The sizes grow with the width but are held within limits,
    // which both widths are chosen to reach.
    void previewTextAndMarks() {
        const std::optional<BrandBundle> noBrand;
        Item item = makeItem("r", ItemType::reel);
        item.kicker = "Bugün";
        item.sub = "Alt satır";
        item.done = true;
        const PreviewLook wide =
            previewLook({item, std::nullopt, noBrand, themePrimary, origin, false, 1000});
        // At width 1000 the raw size is 0.085 × 1000 = 85, cut to the upper limit of 40.
        QCOMPARE(wide.titleSize, 40.0); // 85 clamped
        QCOMPARE(wide.titleMaxLines, 12);
        QCOMPARE(wide.kicker, QStringLiteral("Bugün"));
        QCOMPARE(wide.sub, QStringLiteral("Alt satır"));
        // The margin is 7 % of the width here.
        QCOMPARE(wide.margin, 70.0);
        QVERIFY(wide.playMark);
        QCOMPARE(wide.playSize, 32.0);
        QVERIFY2(!wide.approvedMark, "only compact previews mark approval");

        const PreviewLook small = previewLook({item, std::nullopt, noBrand, themePrimary, origin, true, 48});
        // At width 48 the raw size is 0.13 × 48 = 6.24, raised to the lower limit of 8. The factor
        // differs from that of the full preview.
        QCOMPARE(small.titleSize, 8.0); // 6.24 clamped
        QCOMPARE(small.titleMaxLines, 6);
        // The item still has both texts; the compact form leaves them out.
        QVERIFY(small.kicker.isEmpty());
        QVERIFY(small.sub.isEmpty());
        QCOMPARE(small.playSize, 14.0);
        QVERIFY(small.approvedMark);
        QVERIFY2(small.title.isEmpty(), "too small a thumbnail for a readable title");
        // The title is back at 72, so the width below which it disappears lies above 48 and not
        // above 72.
        QCOMPARE(previewLook({item, std::nullopt, noBrand, themePrimary, origin, true, 72}).title,
                 QString::fromStdString(item.title));
    }

    // An address is used as it stands only if it has the http or https scheme and a host. Anything
    // else is a path on the service, put after the origin with a slash added where it lacks one. A
    // photo appears for the photo and reel variants; tip has none even with a path.
    void previewPhotoAddress_data() {
        QTest::addColumn<ItemVariant>("variant");
        QTest::addColumn<std::optional<std::string>>("path");
        QTest::addColumn<QUrl>("url");
        QTest::newRow("path from the service")
            << ItemVariant::photo << std::optional<std::string>("/media/a.jpg")
            << QUrl(origin + "/media/a.jpg");
        QTest::newRow("full https address")
            << ItemVariant::reel << std::optional<std::string>("https://cdn.example/b.jpg")
            << QUrl("https://cdn.example/b.jpg");
        QTest::newRow("full http address")
            << ItemVariant::photo << std::optional<std::string>("http://cdn.example/c.jpg")
            << QUrl("http://cdn.example/c.jpg");
        // The part after the question mark must stay a query and not become part of the file name.
        QTest::newRow("path without a slash")
            << ItemVariant::photo << std::optional<std::string>("media/a.jpg?v=2")
            << QUrl(origin + "/media/a.jpg?v=2");
        // Glued to the origin these would load from other.example.
        QTest::newRow("path naming a user of another host")
            << ItemVariant::photo << std::optional<std::string>("@other.example/p.png")
            << QUrl(origin + "/@other.example/p.png");
        // The path already starts with a slash, so none is added and both slashes stay behind the
        // origin's host.
        QTest::newRow("path naming another host")
            << ItemVariant::photo << std::optional<std::string>("//other.example/p.png")
            << QUrl(origin + "//other.example/p.png");
        // The first ".." cancels "media" and the second has nothing left to cancel, so the path
        // ends at the root of the origin.
        QTest::newRow("path climbing out")
            << ItemVariant::photo << std::optional<std::string>("/media/../../p.png")
            << QUrl(origin + "/p.png");
        QTest::newRow("a local file")
            << ItemVariant::photo << std::optional<std::string>("file:///etc/passwd")
            << QUrl(origin + "/file:///etc/passwd");
        // The scheme alone isn't enough: without a host the whole text is treated as a path.
        QTest::newRow("web scheme without a host")
            << ItemVariant::photo << std::optional<std::string>("http:p.png") << QUrl(origin + "/http:p.png");
        QTest::newRow("no photo for other variants")
            << ItemVariant::tip << std::optional<std::string>("/media/a.jpg") << QUrl();
        QTest::newRow("no path") << ItemVariant::photo << std::optional<std::string>() << QUrl();
    }
    void previewPhotoAddress() {
        QFETCH(ItemVariant, variant);
        QFETCH(std::optional<std::string>, path);
        QFETCH(QUrl, url);
        // A white brand gives near-black ink, so the check for white text over a photo can't pass
        // by using the ink.
        const std::optional<BrandBundle> brand = brandWith("#ffffff", "#ffffff");
        Item item = makeItem("p");
        item.variant = variant;
        item.photoPath = path;
        const PreviewLook look = previewLook({item, std::nullopt, brand, themePrimary, origin, false, 300});
        QCOMPARE(look.hasPhoto, !url.isEmpty());
        QCOMPARE(look.photoUrl, url);
        // Over a photo the text is white whatever the background.
        QCOMPARE(look.textColor, look.hasPhoto ? QColor(Qt::white) : look.ink);
    }

    // The second toast gets its full display time; the first never comes back.
    void toastTimingRestartsWithEachToast() {
        // The order of declaration matters: the host is destroyed before the timer and the value
        // it was given.
        ToastValue value;
        FakeDisplayTimer timer;
        ToastController host;
        host.setTimer(&timer);
        host.setToast(&value);
        QStringList seen;
        connect(&host, &ToastController::currentChanged, this, [&] { seen << host.message(); });

        value.set(toastWith("Birinci"));
        // 5000 ms of the first toast's 7000 are used up when the second arrives. Without a restart
        // the second would vanish after 2000 ms; 6999 ms later it must still be there.
        timer.advance(5000);
        value.set(toastWith("İkinci"));
        timer.advance(6999);
        QVERIFY(host.visible());
        QCOMPARE(host.message(), QStringLiteral("İkinci"));
        timer.advance(1);
        QVERIFY(!host.visible());
        // Hiding also empties the shared value, so other readers of it see no toast either.
        QVERIFY(!value.value());
        timer.advance(20000);
        // Three changes in all: two messages and the empty one after hiding. The long wait before
        // this added nothing.
        QCOMPARE(seen, (QStringList{"Birinci", "İkinci", ""}));
    }

    // The 7000 ms that clear a toast on a visible host pass here without effect. A message that
    // arrives while the host is hidden is thus not lost unseen.
    void hiddenHostKeepsItsToast() {
        ToastValue value;
        FakeDisplayTimer timer;
        ToastController host;
        host.setTimer(&timer);
        host.setToast(&value);
        host.setShown(false);
        value.set(toastWith("Bekliyor"));
        timer.advance(7000);
        QVERIFY(value.value());
    }

    void actionHidesTheToastFirstThenRuns() {
        ToastValue value;
        FakeDisplayTimer timer;
        ToastController host;
        host.setTimer(&timer);
        host.setToast(&value);
        bool sawNoneWhenRunning = false;
        int runs = 0;
        value.set(toastWith(
            "Onaylandı.",
            [&] {
                ++runs;
                // Looks at the value from inside the action. It must be empty by then; if clearing
                // came afterwards, a new toast set by the action could be wiped with the old one.
                sawNoneWhenRunning = !value.value().has_value();
            },
            "Geri al"));
        QVERIFY(host.hasAction());
        QCOMPARE(host.actionLabel(), QStringLiteral("Geri al"));
        host.runAction();
        QCOMPARE(runs, 1);
        QVERIFY(sawNoneWhenRunning);
        // Running the action ends the countdown too, so it can't fire later and hide the next
        // toast early.
        QVERIFY(!timer.isActive());
        host.runAction(); // nothing left to run
        QCOMPARE(runs, 1);

        // An action without a label still counts, with an empty label.
        value.set(toastWith("Etiketsiz", [&] { ++runs; }));
        QVERIFY(host.hasAction());
        QCOMPARE(host.actionLabel(), QString());
        host.runAction();
        QCOMPARE(runs, 2);

        // A toast without an action must not keep the one from the toast before it.
        value.set(toastWith("Eylemsiz"));
        QVERIFY(!host.hasAction());
    }

    void disposalStopsTheCountdown() {
        ToastValue value;
        FakeDisplayTimer timer;
        {
            // The inner scope ends the host while the timer and the value live on, so leaving it
            // has to stop the running timer.
            ToastController host;
            host.setTimer(&timer);
            host.setToast(&value);
            value.set(toastWith("Kısa"));
            QVERIFY(timer.isActive());
        }
        QVERIFY(!timer.isActive());
        value.set(toastWith("Sonra")); // no listener left to crash
        timer.advance(7000);
        // With the host gone nothing clears the value, so the toast stays after its display time.
        QVERIFY(value.value());
    }
};

// The generated moc code is included below because the Q_OBJECT class is defined in a source file;
// it has to follow the class.
QTEST_MAIN(TestWidgetLogic)
#include "test_widget_logic.moc"
