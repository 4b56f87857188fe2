/*
 * Builds up one nested record, BrandBundle, in which the voice, identity, kit and web site reading
 * can each be missing while the workspace's own fields and the asset list are present. Every
 * struct lists its wire names and member pointers in declaration order, and every enum supplies
 * its words, so generic code can fill a record without knowing its type. Parts are held by value,
 * which fixes the order of definitions: Asset and LogoReading come before BrandIdentity, and all
 * parts before the bundle. Equality follows the same nesting.
 */
#pragma once

// Records of the brand bundle: the visual kit, the logo identity with its colour reading, the voice,
// the reading of the brand's web site and the uploaded assets. Only ever received.

#include "wire.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// ---- Assets ---------------------------------------------------------------------------------

enum class AssetKind { logo, catalogue, image, postMedia, unknown };
template <> struct wire::EnumWords<AssetKind> {
    static constexpr std::string_view className = "AssetKind";
    // The last word is spelled differently from its enumerator: postMedia is 3 and words[3] is
    // "post_media". The enumerator unknown is 4 and lies past the end of the array, so words must
    // not be indexed with it.
    static constexpr std::array<std::string_view, 4> words{"logo", "catalogue", "image", "post_media"};
};

// Exact words: upper case or a parameter ("; charset=…") reads as unknown.
enum class AssetMime { imagePng, imageJpeg, imageWebp, imageSvgXml, videoMp4, applicationPdf, unknown };
template <> struct wire::EnumWords<AssetMime> {
    static constexpr std::string_view className = "AssetMime";
    // Six words for seven enumerators, in the same order across the line break: imageSvgXml is 3
    // and words[3] is "image/svg+xml".
    static constexpr std::array<std::string_view, 6> words{"image/png",     "image/jpeg", "image/webp",
                                                           "image/svg+xml", "video/mp4",  "application/pdf"};
};

// One uploaded or generated file of the brand.
struct Asset {
    std::string id;
    AssetKind kind;
    std::optional<std::string> originalName;
    AssetMime mime;
    // Signed 64 bits also hold sizes above 2,147,483,647, where a 32-bit count would end.
    std::int64_t bytes; // size of the file
    std::string createdAt;
    std::string url;

    static constexpr std::string_view className = "Asset";
    // The strings and member pointers here are the link between wire names and members. A new
    // member has to be added both to the struct and to this tuple; leaving it out of the tuple is
    // not a compile error.
    static constexpr auto fields() {
        return std::tuple{field("id", &Asset::id),
                          field("kind", &Asset::kind),
                          field("originalName", &Asset::originalName),
                          field("mime", &Asset::mime),
                          field("bytes", &Asset::bytes),
                          field("createdAt", &Asset::createdAt),
                          field("url", &Asset::url)};
    }
    bool operator==(const Asset&) const = default;
};

// ---- Kit ------------------------------------------------------------------------------------

enum class BrandKitCandidate { style, sector, twist, given, swatch, unknown };
template <> struct wire::EnumWords<BrandKitCandidate> {
    static constexpr std::string_view className = "BrandKitCandidate";
    static constexpr std::array<std::string_view, 5> words{"style", "sector", "twist", "given", "swatch"};
};

enum class BrandKitFinish { vivid, matte, unknown };
template <> struct wire::EnumWords<BrandKitFinish> {
    static constexpr std::string_view className = "BrandKitFinish";
    static constexpr std::array<std::string_view, 2> words{"vivid", "matte"};
};

enum class BrandKitRadius { sharp, soft, round, unknown };
template <> struct wire::EnumWords<BrandKitRadius> {
    static constexpr std::string_view className = "BrandKitRadius";
    static constexpr std::array<std::string_view, 3> words{"sharp", "soft", "round"};
};

enum class BrandKitSpace { tight, balanced, airy, unknown };
template <> struct wire::EnumWords<BrandKitSpace> {
    static constexpr std::string_view className = "BrandKitSpace";
    static constexpr std::array<std::string_view, 3> words{"tight", "balanced", "airy"};
};

// The order matters: the word list below follows it, so a font inserted in the middle of one has
// to go to the same place in the other.
enum class BrandKitFont {
    plain,
    warm,
    elegant,
    energetic,
    serious,
    readable,
    playful,
    system,
    pairClean,
    pairRead,
    pairBold,
    unknown
};
template <> struct wire::EnumWords<BrandKitFont> {
    static constexpr std::string_view className = "BrandKitFont";
    // Eleven words for twelve enumerators. The pair fonts take a hyphen: pairClean is 8 and
    // words[8] is "pair-clean". One word too many does not compile, but one too few does, and
    // leaves an empty word in the last slot.
    static constexpr std::array<std::string_view, 11> words{
        "plain",   "warm",   "elegant",    "energetic", "serious",  "readable",
        "playful", "system", "pair-clean", "pair-read", "pair-bold"};
};

// Shares its words with BrandVoiceAccepted but is a separate type, so the accepted values of a kit
// and a voice cannot be compared directly.
enum class BrandKitAccepted { asIs, skipped, unknown };
template <> struct wire::EnumWords<BrandKitAccepted> {
    static constexpr std::string_view className = "BrandKitAccepted";
    static constexpr std::array<std::string_view, 2> words{"as-is", "skipped"};
};

// The visual kit. The studio fields belong to the service's web studio: kept and sent back as received.
struct BrandKit {
    // Part of every kit, whereas settledSeed may be empty. The record does not copy one into the
    // other, so a reader chooses which of them it wants.
    std::string seed;
    BrandKitCandidate candidate;
    BrandKitFinish finish;
    BrandKitRadius radius;
    BrandKitSpace space;
    BrandKitFont font;
    std::int64_t cornerPx;
    // Held as untyped data, so contents this application has no members for can be carried along.
    // It takes part in operator==, as studioDraft does: a difference in the studio state alone
    // makes two kits unequal.
    std::optional<OrderedJson> studioState;
    std::optional<OrderedJson> studioDraft;
    std::optional<std::string> settledSeed; // "#rrggbb", turned into a colour only by the post preview
    // Every settled colour is optional by itself, so a kit may hold some of them and lack others;
    // having settledSeed does not promise the rest.
    std::optional<std::string> settledSecondary;
    std::optional<std::string> settledDark;
    std::optional<std::string> settledLight;
    std::optional<std::string> settledMiddle;
    std::optional<std::string> headingFamily;
    std::optional<std::string> bodyFamily;
    std::string engineVersion;
    BrandKitAccepted accepted;
    // Optional although accepted is not, so a kit can carry its accepted value without a time
    // here.
    std::optional<std::string> settledAt;
    std::string updatedAt;

    static constexpr std::string_view className = "BrandKit";
    static constexpr auto fields() {
        return std::tuple{field("seed", &BrandKit::seed),
                          field("candidate", &BrandKit::candidate),
                          field("finish", &BrandKit::finish),
                          field("radius", &BrandKit::radius),
                          field("space", &BrandKit::space),
                          field("font", &BrandKit::font),
                          field("cornerPx", &BrandKit::cornerPx),
                          field("studioState", &BrandKit::studioState),
                          field("studioDraft", &BrandKit::studioDraft),
                          field("settledSeed", &BrandKit::settledSeed),
                          field("settledSecondary", &BrandKit::settledSecondary),
                          field("settledDark", &BrandKit::settledDark),
                          field("settledLight", &BrandKit::settledLight),
                          field("settledMiddle", &BrandKit::settledMiddle),
                          field("headingFamily", &BrandKit::headingFamily),
                          field("bodyFamily", &BrandKit::bodyFamily),
                          field("engineVersion", &BrandKit::engineVersion),
                          field("accepted", &BrandKit::accepted),
                          field("settledAt", &BrandKit::settledAt),
                          field("updatedAt", &BrandKit::updatedAt)};
    }
    bool operator==(const BrandKit&) const = default;
};

// ---- Identity -------------------------------------------------------------------------------

enum class LogoReadingKind { two, one, mono, empty, unknown };
// The enumerator empty is a regular result with its own word, while unknown has none; code that
// handles one must not take it for the other.
template <> struct wire::EnumWords<LogoReadingKind> {
    static constexpr std::string_view className = "LogoReadingKind";
    static constexpr std::array<std::string_view, 4> words{"two", "one", "mono", "empty"};
};

// One colour found in the logo; `share` and `chroma` keep the integer or real the service sent.
struct LogoColour {
    // Compared as text, so "#AABBCC" and "#aabbcc" make two colours unequal.
    std::string hex;
    wire::Number share;
    wire::Number chroma;
    bool gradientEnd;

    static constexpr std::string_view className = "LogoColour";
    static constexpr auto fields() {
        return std::tuple{field("hex", &LogoColour::hex), field("share", &LogoColour::share),
                          field("chroma", &LogoColour::chroma),
                          field("gradientEnd", &LogoColour::gradientEnd)};
    }
    bool operator==(const LogoColour&) const = default;
};

// What the service read from the logo.
struct LogoReading {
    LogoReadingKind kind;
    std::optional<std::string> background;
    // May hold no colours at all. The order counts in operator==, so the same colours in another
    // order make a different reading.
    std::vector<LogoColour> colours;

    static constexpr std::string_view className = "LogoReading";
    static constexpr auto fields() {
        return std::tuple{field("kind", &LogoReading::kind), field("background", &LogoReading::background),
                          field("colours", &LogoReading::colours)};
    }
    bool operator==(const LogoReading&) const = default;
};

enum class BrandIdentitySource { upload, generated, unknown };
template <> struct wire::EnumWords<BrandIdentitySource> {
    static constexpr std::string_view className = "BrandIdentitySource";
    static constexpr std::array<std::string_view, 2> words{"upload", "generated"};
};

enum class BrandIdentityLogoFont { poppins, inter, nunito, playfair, source, unknown };
template <> struct wire::EnumWords<BrandIdentityLogoFont> {
    static constexpr std::string_view className = "BrandIdentityLogoFont";
    static constexpr std::array<std::string_view, 5> words{"poppins", "inter", "nunito", "playfair",
                                                           "source"};
};

// The logo and the two identity colours.
struct BrandIdentity {
    BrandIdentitySource source;
    std::string primary; // "#rrggbb", turned into a colour only by the post preview
    // Required like primary, so an identity has both colours; a WebsiteReading, in contrast, may
    // give either one alone.
    std::string secondary;
    std::int64_t paletteVersion;
    std::optional<std::string> logoLayout;
    // Has three outcomes to handle: no value, a listed font, or unknown, which has a value but
    // names no font.
    std::optional<BrandIdentityLogoFont> logoFont;
    std::optional<std::string> logoSymbol;
    // A complete Asset held by value and not a reference into BrandBundle::assets, so changing one
    // does not change the other.
    std::optional<Asset> logoAsset;
    // A missing reading is an empty optional, which differs from a reading that is present with
    // the kind LogoReadingKind::empty.
    std::optional<LogoReading> reading;

    static constexpr std::string_view className = "BrandIdentity";
    static constexpr auto fields() {
        return std::tuple{field("source", &BrandIdentity::source),
                          field("primary", &BrandIdentity::primary),
                          field("secondary", &BrandIdentity::secondary),
                          field("paletteVersion", &BrandIdentity::paletteVersion),
                          field("logoLayout", &BrandIdentity::logoLayout),
                          field("logoFont", &BrandIdentity::logoFont),
                          field("logoSymbol", &BrandIdentity::logoSymbol),
                          field("logoAsset", &BrandIdentity::logoAsset),
                          field("reading", &BrandIdentity::reading)};
    }
    bool operator==(const BrandIdentity&) const = default;
};

// ---- Voice ----------------------------------------------------------------------------------

enum class BrandVoiceAccepted { asIs, skipped, unknown };
template <> struct wire::EnumWords<BrandVoiceAccepted> {
    static constexpr std::string_view className = "BrandVoiceAccepted";
    static constexpr std::array<std::string_view, 2> words{"as-is", "skipped"};
};

struct BrandVoice {
    std::string card;
    // From here to confidence five integers of one type follow each other, so a positional
    // initialiser with two of them swapped still compiles. The type sets no range for them either.
    std::int64_t temperature;
    std::int64_t distance;
    std::int64_t energy;
    std::int64_t humour;
    std::int64_t confidence;
    std::optional<std::string> answer;
    std::optional<std::string> sampleCard;
    std::string engineVersion;
    BrandVoiceAccepted accepted;
    // Required, unlike BrandKit::settledAt: a voice that is present has a decision time.
    std::string decidedAt;

    static constexpr std::string_view className = "BrandVoice";
    static constexpr auto fields() {
        return std::tuple{field("card", &BrandVoice::card),
                          field("temperature", &BrandVoice::temperature),
                          field("distance", &BrandVoice::distance),
                          field("energy", &BrandVoice::energy),
                          field("humour", &BrandVoice::humour),
                          field("confidence", &BrandVoice::confidence),
                          field("answer", &BrandVoice::answer),
                          field("sampleCard", &BrandVoice::sampleCard),
                          field("engineVersion", &BrandVoice::engineVersion),
                          field("accepted", &BrandVoice::accepted),
                          field("decidedAt", &BrandVoice::decidedAt)};
    }
    bool operator==(const BrandVoice&) const = default;
};

// ---- Web site -------------------------------------------------------------------------------

enum class WebsiteReadingStatus { read, empty, failed, unknown };
// As in LogoReadingKind, empty is a result of its own here, with the value 1, and is separate from
// failed and from unknown.
template <> struct wire::EnumWords<WebsiteReadingStatus> {
    static constexpr std::string_view className = "WebsiteReadingStatus";
    static constexpr std::array<std::string_view, 3> words{"read", "empty", "failed"};
};

// The colours read from the brand's web site.
struct WebsiteReading {
    // The type does not tie the colours to the status, so code tests primary and secondary before
    // using them, even when the status is read.
    std::optional<std::string> primary;
    std::optional<std::string> secondary;
    WebsiteReadingStatus status;
    std::string readAt;

    static constexpr std::string_view className = "WebsiteReading";
    static constexpr auto fields() {
        return std::tuple{field("primary", &WebsiteReading::primary),
                          field("secondary", &WebsiteReading::secondary),
                          field("status", &WebsiteReading::status), field("readAt", &WebsiteReading::readAt)};
    }
    bool operator==(const WebsiteReading&) const = default;
};

// ---- Bundle ---------------------------------------------------------------------------------

// Everything the service knows about the look and voice of a workspace's brand.
struct BrandBundle {
    std::string workspaceId;
    std::string name;
    std::string sectorId;
    std::optional<std::string> subSectorId;
    std::int64_t revision;
    // This and the next three parts may be missing. Reading through an empty optional, as in
    // bundle.kit->font without a kit, is undefined behaviour, so each part is tested first.
    std::optional<BrandVoice> voice;
    std::optional<BrandIdentity> identity;
    std::optional<BrandKit> kit;
    std::optional<WebsiteReading> website;
    // A brand without files has an empty vector, so this can be looped over without a test.
    std::vector<Asset> assets;

    static constexpr std::string_view className = "BrandBundle";
    static constexpr auto fields() {
        // The fields run from left to right, two in a row: workspaceId, name, then sectorId,
        // subSectorId. Read that way they match the declarations above, and a new field belongs at
        // the same place in both.
        return std::tuple{
            field("workspaceId", &BrandBundle::workspaceId), field("name", &BrandBundle::name),
            field("sectorId", &BrandBundle::sectorId),       field("subSectorId", &BrandBundle::subSectorId),
            field("revision", &BrandBundle::revision),       field("voice", &BrandBundle::voice),
            field("identity", &BrandBundle::identity),       field("kit", &BrandBundle::kit),
            field("website", &BrandBundle::website),         field("assets", &BrandBundle::assets)};
    }
    // Compares the whole tree, times included: two bundles that differ only in kit->updatedAt are
    // unequal, although the brand looks the same.
    bool operator==(const BrandBundle&) const = default;
};
