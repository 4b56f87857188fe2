/*
 * Builds the demo account in one pass: user, legal documents, consents, workspace and brand. The
 * result is a fully onboarded café first, and the starting user then decides how much of that is
 * taken back. Dates hang on the caller's `today` and `stamp`, apart from the fixed legal and
 * consent dates, so the seed keeps its distance from the current day. Asset links are built from
 * the origin passed in.
 */
#include "contract/domain/turkey_time.h"
#include "seed_data.h"

namespace {

// Shared by the workspace and the brand bundle, so both describe the same business under one id
// and name.
constexpr const char* workspaceId = "ws_kahve_duragi";
constexpr const char* workspaceName = "Kahve Durağı";

Asset asset(const QString& origin, std::string id, AssetKind kind, std::string name, AssetMime mime,
            std::int64_t bytes, const std::string& stamp) {
    const std::string url = origin.toStdString() + "/media/" + id;
    return {std::move(id), kind, std::move(name), mime, bytes, stamp, url};
}

BrandBundle brandOf(const QString& origin, const std::string& stamp) {
    // Made once and used twice, as the identity's logo and as the first entry of the asset list,
    // so both carry the same id and link.
    const Asset logo = asset(origin, "brand_logo", AssetKind::logo, "kahve-duragi-logo.png",
                             AssetMime::imagePng, 18432, stamp);
    BrandKit kit{};
    kit.seed = "#7A4B2A";
    kit.candidate = BrandKitCandidate::sector;
    kit.finish = BrandKitFinish::matte;
    kit.radius = BrandKitRadius::soft;
    kit.space = BrandKitSpace::balanced;
    kit.font = BrandKitFont::warm;
    kit.cornerPx = 14;
    kit.studioState = OrderedJson{{"step", "done"}, {"swatches", {"#7A4B2A", "#E8C39E", "#2F5D50"}}};
    // The settled colours repeat the seed and the identity's primary and secondary below. Change
    // them together, or the kit and the identity will show different brands. `colours` in the web
    // pages also falls back to these values.
    kit.settledSeed = "#7A4B2A";
    kit.settledSecondary = "#E8C39E";
    kit.settledDark = "#2B1B12";
    kit.settledLight = "#FBF5EE";
    kit.settledMiddle = "#B07A4F";
    kit.headingFamily = "Poppins";
    kit.bodyFamily = "Inter";
    kit.engineVersion = "kit-3.2";
    kit.accepted = BrandKitAccepted::asIs;
    kit.settledAt = stamp;
    kit.updatedAt = stamp;

    BrandIdentity identity{};
    identity.source = BrandIdentitySource::generated;
    identity.primary = "#7A4B2A";
    identity.secondary = "#E8C39E";
    identity.paletteVersion = 2;
    identity.logoLayout = "stacked";
    identity.logoFont = BrandIdentityLogoFont::poppins;
    identity.logoSymbol = "coffee-cup";
    identity.logoAsset = logo;
    identity.reading = LogoReading{LogoReadingKind::two,
                                   "#FBF5EE",
                                   {{"#7A4B2A", wire::Number(0.62), wire::Number(0.31), false},
                                    {"#E8C39E", wire::Number(0.38), wire::Number(0.22), false}}};

    // Filled by position: the five numbers have the same type, so a swapped pair would compile
    // without complaint.
    const BrandVoice voice{"samimi-uzman",
                           70,
                           40,
                           55,
                           30,
                           65,
                           std::nullopt,
                           "Günaydın Moda! Filtre kahveniz 3 dakikada hazır; acele etmeyin, biz bekleriz.",
                           "voice-2.0",
                           BrandVoiceAccepted::asIs,
                           stamp};
    const WebsiteReading website{"#7A4B2A", "#E8C39E", WebsiteReadingStatus::read, stamp};

    return {
        workspaceId,
        workspaceName,
        "cafe",
        "specialty-coffee",
        7,
        voice,
        identity,
        kit,
        website,
        {logo,
         asset(origin, "brand_menu", AssetKind::catalogue, "menu-kis.pdf", AssetMime::applicationPdf, 245760,
               stamp),
         asset(origin, "brand_photo", AssetKind::image, "vitrin.jpg", AssetMime::imageJpeg, 312000, stamp)}};
}

} // namespace

AccountState seedAccount(StartingUser user, const QString& origin, const QString& today,
                         const std::string& stamp) {
    AccountState account;
    account.userId = "usr_ayse";
    account.displayName = "Ayşe Demir";
    account.preferences = {std::nullopt, false, std::nullopt, std::nullopt};

    // The newest terms are not accepted yet, so the app asks for consent before it opens the plan.
    account.legalDocuments = {{1, LegalDocumentKind::privacy, "2025-09", "2025-09-01"},
                              {2, LegalDocumentKind::terms, "2025-09", "2025-09-01"},
                              {3, LegalDocumentKind::terms, "2026-11", "2026-11-01"},
                              {4, LegalDocumentKind::deletion, "2025-09", "2025-09-01"}};
    // Each consent repeats the version and date of a document above. Terms stop at 2025-09 here,
    // which is what leaves 2026-11 open.
    account.consents = {{ConsentKind::privacy, "2025-09", "2025-09-01", "2025-09-14T09:12:00Z"},
                        {ConsentKind::terms, "2025-09", "2025-09-01", "2025-09-14T09:12:00Z"}};

    // Thirty days back: a `today` of 2026-03-31 gives 2026-03-01. The workspace uses it as a bare
    // date and, with a time appended, as a timestamp, so it has to stay a plain date string.
    const std::string planStart = addDays(today, -30).toStdString();
    account.workspace = {workspaceId,
                         workspaceName,
                         "cafe",
                         "specialty-coffee",
                         WorkspaceBusinessRole::owner,
                         "https://kahveduragi.example",
                         planStart,
                         6,
                         planStart + "T08:00:00Z",
                         7,
                         stamp,
                         {"Öğrenciler", "Mahalle sakinleri", "Uzaktan çalışanlar"},
                         {"Özenli demleme", "Samimiyet", "Yerel üretici"},
                         false};
    account.brand = brandOf(origin, stamp);

    // Only the listing flag changes; the workspace data itself stays filled in.
    if (user == StartingUser::noWorkspace)
        account.workspaceListed = false;
    // Both unfinished users go back to step 2, with no completion time and no plan start. This has
    // to run after the workspace is assigned, since that assignment would overwrite it.
    if (user == StartingUser::noWorkspace || user == StartingUser::onboarding) {
        account.workspace.onboardingStep = 2;
        account.workspace.onboardingCompletedAt.reset();
        account.workspace.planStartDate.reset();
    }
    return account;
}
