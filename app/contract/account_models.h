/*
 * Gives the records exchanged with the service a compile-time description: each struct pairs field
 * names with its own members in fields(), and each enum lists its words in wire::EnumWords, so
 * generic code can walk a record without being written for it. Records marked isBody are requests
 * and define no equality; the others compare member by member. Larger records hold smaller ones by
 * value, as Me holds Preferences and WorkspaceSummary, so a part must be defined before its whole.
 * The structs are plain data and enforce no rules between their fields.
 */
#pragma once

// Records of the account, sign-in, consent, legal-document and connection routes.

#include "settings_build.h"
#include "wire.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// ---- Account --------------------------------------------------------------------------------

enum class PreferencesTheme { light, dark, unknown };
// The specialisation has to stand before the first use that would instantiate wire::EnumWords for
// this enum, so it follows the enum directly.
template <> struct wire::EnumWords<PreferencesTheme> {
    static constexpr std::string_view className = "PreferencesTheme";
    // Words and enumerators correspond by position: light is 0 and words[0] is "light". The
    // enumerator unknown comes last and has no word, so the array is one shorter than the enum. A
    // new value needs its word at the same index and a larger array size.
    static constexpr std::array<std::string_view, 2> words{"light", "dark"};
};

struct Preferences {
    // No value and PreferencesTheme::unknown are different states: the first is an empty optional,
    // the second a theme that has no word in the list.
    std::optional<PreferencesTheme> theme;
    // Has no initialiser: Preferences{} sets it to false, while a variable declared without braces
    // leaves it indeterminate until it is assigned.
    bool charKeys;
    std::optional<std::string> studioTourSeenAt;
    std::optional<std::string> contentTourSeenAt;

    static constexpr std::string_view className = "Preferences";
    // Each name is written by hand beside its member pointer. Renaming a member does not change
    // its name on the wire, and a member left out here still compiles and still counts in
    // operator==, so this list has to grow along with the struct.
    static constexpr auto fields() {
        return std::tuple{field("theme", &Preferences::theme), field("charKeys", &Preferences::charKeys),
                          field("studioTourSeenAt", &Preferences::studioTourSeenAt),
                          field("contentTourSeenAt", &Preferences::contentTourSeenAt)};
    }
    // An empty optional equals only another empty one, so a tour time that is missing differs from
    // one that is an empty string.
    bool operator==(const Preferences&) const = default;
};

// Not interchangeable with WorkspaceBusinessRole: both have an owner, but scoped enums do not
// convert into each other.
enum class WorkspaceSummaryRole { owner, member, unknown };
template <> struct wire::EnumWords<WorkspaceSummaryRole> {
    static constexpr std::string_view className = "WorkspaceSummaryRole";
    static constexpr std::array<std::string_view, 2> words{"owner", "member"};
};

// Apart from role, its members also exist in Workspace with the same types. The two structs are
// not related in code, so a change to a shared field has to be made in both.
struct WorkspaceSummary {
    std::string id;
    std::string name;
    // Value-initialising the record gives enumerator 0, which is owner and not unknown, so code
    // that builds a summary by hand has to set the role itself.
    WorkspaceSummaryRole role;
    std::int64_t onboardingStep;
    std::optional<std::string> onboardingCompletedAt;
    std::optional<std::string> planStartDate;
    std::int64_t revision;
    bool deletionPending;

    static constexpr std::string_view className = "WorkspaceSummary";
    static constexpr auto fields() {
        return std::tuple{field("id", &WorkspaceSummary::id),
                          field("name", &WorkspaceSummary::name),
                          field("role", &WorkspaceSummary::role),
                          field("onboardingStep", &WorkspaceSummary::onboardingStep),
                          field("onboardingCompletedAt", &WorkspaceSummary::onboardingCompletedAt),
                          field("planStartDate", &WorkspaceSummary::planStartDate),
                          field("revision", &WorkspaceSummary::revision),
                          field("deletionPending", &WorkspaceSummary::deletionPending)};
    }
    bool operator==(const WorkspaceSummary&) const = default;
};

struct Me {
    std::string userId;
    std::optional<std::string> displayName;
    Preferences preferences;
    // A user without workspaces has an empty vector. The order counts in operator==: the same two
    // workspaces listed the other way round make two Me values unequal.
    std::vector<WorkspaceSummary> workspaces;

    static constexpr std::string_view className = "Me";
    static constexpr auto fields() {
        return std::tuple{field("userId", &Me::userId), field("displayName", &Me::displayName),
                          field("preferences", &Me::preferences), field("workspaces", &Me::workspaces)};
    }
    bool operator==(const Me&) const = default;
};

enum class WorkspaceBusinessRole { owner, agency, unknown };
template <> struct wire::EnumWords<WorkspaceBusinessRole> {
    static constexpr std::string_view className = "WorkspaceBusinessRole";
    static constexpr std::array<std::string_view, 2> words{"owner", "agency"};
};

struct Workspace {
    std::string id;
    std::string name;
    std::string sectorId;
    std::optional<std::string> subSectorId;
    WorkspaceBusinessRole businessRole;
    std::optional<std::string> websiteUrl;
    std::optional<std::string> planStartDate;
    std::int64_t onboardingStep;
    std::optional<std::string> onboardingCompletedAt;
    std::int64_t revision;
    // Compared as text, so one moment spelled in two ways counts as two different values.
    std::string updatedAt;
    // Like values below, a plain vector and not an optional: this record cannot tell an absent
    // list from an empty one.
    std::vector<std::string> audiences;
    std::vector<std::string> values;
    bool deletionPending;

    static constexpr std::string_view className = "Workspace";
    static constexpr auto fields() {
        return std::tuple{field("id", &Workspace::id),
                          field("name", &Workspace::name),
                          field("sectorId", &Workspace::sectorId),
                          field("subSectorId", &Workspace::subSectorId),
                          field("businessRole", &Workspace::businessRole),
                          field("websiteUrl", &Workspace::websiteUrl),
                          field("planStartDate", &Workspace::planStartDate),
                          field("onboardingStep", &Workspace::onboardingStep),
                          field("onboardingCompletedAt", &Workspace::onboardingCompletedAt),
                          field("revision", &Workspace::revision),
                          field("updatedAt", &Workspace::updatedAt),
                          field("audiences", &Workspace::audiences),
                          field("values", &Workspace::values),
                          field("deletionPending", &Workspace::deletionPending)};
    }
    bool operator==(const Workspace&) const = default;
};

// ---- Sign-in and session --------------------------------------------------------------------

struct AuthTokenBody {
    // Both members are strings, so a positional initialiser with the two swapped still compiles;
    // the code comes first and the verifier second.
    std::string authCode;
    std::string codeVerifier;

    static constexpr bool isBody = true;
    static constexpr std::string_view className = "AuthTokenBody";
    static constexpr auto fields() {
        return std::tuple{field("authCode", &AuthTokenBody::authCode),
                          field("codeVerifier", &AuthTokenBody::codeVerifier)};
    }
};

struct AuthRefreshBody {
    std::string refreshToken;

    // Sets request records apart from the received ones, which do not declare this constant, so
    // generic code can test for it at compile time.
    static constexpr bool isBody = true;
    static constexpr std::string_view className = "AuthRefreshBody";
    static constexpr auto fields() {
        return std::tuple{field("refreshToken", &AuthRefreshBody::refreshToken)};
    }
};

struct AuthTokens {
    std::string accessToken;
    std::string refreshToken;
    // Text and not a time value, so code that compares it with a clock has to parse it first.
    std::string expiresAt;
    std::string userId;

    static constexpr std::string_view className = "AuthTokens";
    static constexpr auto fields() {
        return std::tuple{field("accessToken", &AuthTokens::accessToken),
                          field("refreshToken", &AuthTokens::refreshToken),
                          field("expiresAt", &AuthTokens::expiresAt), field("userId", &AuthTokens::userId)};
    }
    bool operator==(const AuthTokens&) const = default;
};

struct HandoffBody {
    static constexpr bool isBody = true;
    static constexpr std::string_view className = "HandoffBody";
    // A request without fields still provides fields(): with the empty tuple the same generic code
    // can handle it and finds nothing to walk.
    static constexpr auto fields() { return std::tuple<>{}; }
};

struct HandoffResult {
    std::string code;
    std::string expiresAt;

    static constexpr std::string_view className = "HandoffResult";
    static constexpr auto fields() {
        return std::tuple{field("code", &HandoffResult::code), field("expiresAt", &HandoffResult::expiresAt)};
    }
    bool operator==(const HandoffResult&) const = default;
};

// ---- Legal documents and consents -----------------------------------------------------------

enum class LegalDocumentKind { privacy, terms, deletion, unknown };
template <> struct wire::EnumWords<LegalDocumentKind> {
    static constexpr std::string_view className = "LegalDocumentKind";
    static constexpr std::array<std::string_view, 3> words{"privacy", "terms", "deletion"};
};

// Has the same words as LegalDocumentKind but is a type of its own. Matching a Consent to a
// LegalDocument therefore needs an explicit conversion, and a kind that applies to both has to be
// added to both enums.
enum class ConsentKind { privacy, terms, deletion, unknown };
template <> struct wire::EnumWords<ConsentKind> {
    static constexpr std::string_view className = "ConsentKind";
    static constexpr std::array<std::string_view, 3> words{"privacy", "terms", "deletion"};
};

struct LegalDocument {
    // A number, unlike the string ids of workspaces and connections; AcceptLegalBody::documents
    // holds the same integer type.
    std::int64_t id;
    LegalDocumentKind kind;
    std::string version;
    std::string effectiveDate;

    static constexpr std::string_view className = "LegalDocument";
    static constexpr auto fields() {
        return std::tuple{field("id", &LegalDocument::id), field("kind", &LegalDocument::kind),
                          field("version", &LegalDocument::version),
                          field("effectiveDate", &LegalDocument::effectiveDate)};
    }
    bool operator==(const LegalDocument&) const = default;
};

struct LegalDocumentList {
    // The list is a named field of a record and not a bare array, which is why the vector has a
    // struct of its own.
    std::vector<LegalDocument> data;

    static constexpr std::string_view className = "LegalDocumentList";
    static constexpr auto fields() { return std::tuple{field("data", &LegalDocumentList::data)}; }
    bool operator==(const LegalDocumentList&) const = default;
};

// Tells which text was accepted by kind, version and date. Unlike LegalDocument it carries no id,
// so the two cannot be matched by number.
struct Consent {
    ConsentKind kind;
    std::string version;
    std::string effectiveDate;
    std::string acceptedAt;

    static constexpr std::string_view className = "Consent";
    static constexpr auto fields() {
        return std::tuple{field("kind", &Consent::kind), field("version", &Consent::version),
                          field("effectiveDate", &Consent::effectiveDate),
                          field("acceptedAt", &Consent::acceptedAt)};
    }
    bool operator==(const Consent&) const = default;
};

struct ConsentList {
    std::vector<Consent> data;

    static constexpr std::string_view className = "ConsentList";
    static constexpr auto fields() { return std::tuple{field("data", &ConsentList::data)}; }
    bool operator==(const ConsentList&) const = default;
};

struct AcceptLegalBody {
    std::vector<std::int64_t> documents;

    static constexpr bool isBody = true;
    static constexpr std::string_view className = "AcceptLegalBody";
    static constexpr auto fields() { return std::tuple{field("documents", &AcceptLegalBody::documents)}; }
};

// ---- Connections ----------------------------------------------------------------------------

enum class ConnectionCardProvider { instagram, facebook, whatsapp, canva, unknown };
template <> struct wire::EnumWords<ConnectionCardProvider> {
    static constexpr std::string_view className = "ConnectionCardProvider";
    static constexpr std::array<std::string_view, 4> words{"instagram", "facebook", "whatsapp", "canva"};
};

enum class ConnectionCardAvailability { available, review, soon, unknown };
template <> struct wire::EnumWords<ConnectionCardAvailability> {
    static constexpr std::string_view className = "ConnectionCardAvailability";
    static constexpr std::array<std::string_view, 3> words{"available", "review", "soon"};
};

enum class ConnectionCardStatus { active, needsReauth, unknown };
template <> struct wire::EnumWords<ConnectionCardStatus> {
    static constexpr std::string_view className = "ConnectionCardStatus";
    // The word is not spelled like its enumerator: needsReauth is 1 and words[1] is
    // "needs_reauth". A word can therefore not be derived from the enumerator's name.
    static constexpr std::array<std::string_view, 2> words{"active", "needs_reauth"};
};

struct ConnectionCard {
    ConnectionCardProvider provider;
    ConnectionCardAvailability availability;
    // This and the next three members are optional independently of each other. The type does not
    // tie a status to a connectionId, so a reader tests the very member it is about to use.
    std::optional<std::string> connectionId;
    std::optional<std::string> account;
    std::optional<ConnectionCardStatus> status;
    std::optional<std::string> connectedAt;

    static constexpr std::string_view className = "ConnectionCard";
    static constexpr auto fields() {
        return std::tuple{field("provider", &ConnectionCard::provider),
                          field("availability", &ConnectionCard::availability),
                          field("connectionId", &ConnectionCard::connectionId),
                          field("account", &ConnectionCard::account),
                          field("status", &ConnectionCard::status),
                          field("connectedAt", &ConnectionCard::connectedAt)};
    }
    bool operator==(const ConnectionCard&) const = default;
};

struct ConnectionCardList {
    std::vector<ConnectionCard> data;

    static constexpr std::string_view className = "ConnectionCardList";
    static constexpr auto fields() { return std::tuple{field("data", &ConnectionCardList::data)}; }
    bool operator==(const ConnectionCardList&) const = default;
};

struct PickOption {
    std::string id;
    std::string label;

    static constexpr std::string_view className = "PickOption";
    static constexpr auto fields() {
        return std::tuple{field("id", &PickOption::id), field("label", &PickOption::label)};
    }
    bool operator==(const PickOption&) const = default;
};

// The field is called options here, while the document, consent and card lists call theirs data,
// so the name has to be given for each list record.
struct PickOptionList {
    std::vector<PickOption> options;

    static constexpr std::string_view className = "PickOptionList";
    static constexpr auto fields() { return std::tuple{field("options", &PickOptionList::options)}; }
    bool operator==(const PickOptionList&) const = default;
};

// The one client this application is; its word is the deployment's client kind.
enum class AuthorizeBodyClient { thisApp, unknown };
template <> struct wire::EnumWords<AuthorizeBodyClient> {
    static constexpr std::string_view className = "AuthorizeBodyClient";
    // The array is constexpr, so the client kind must be a constant known to the compiler. A
    // Settings object that holds another client kind at run time does not change this word.
    static constexpr std::array<std::string_view, 1> words{buildsettings::clientKind};
};

struct AuthorizeBody {
    // The default makes AuthorizeBody{} complete as it stands. The other enumerator, unknown, has
    // no word, so it is not a value to send.
    AuthorizeBodyClient client = AuthorizeBodyClient::thisApp;

    static constexpr bool isBody = true;
    static constexpr std::string_view className = "AuthorizeBody";
    static constexpr auto fields() { return std::tuple{field("client", &AuthorizeBody::client)}; }
};

struct AuthorizeResult {
    // Kept as text; turning it into a URL is left to the code that opens it.
    std::string authorizeUrl;

    static constexpr std::string_view className = "AuthorizeResult";
    static constexpr auto fields() {
        return std::tuple{field("authorizeUrl", &AuthorizeResult::authorizeUrl)};
    }
    bool operator==(const AuthorizeResult&) const = default;
};

struct ConnectBody {
    // One string and not a list, so a body names a single option; PickOption::id has the same
    // type.
    std::string optionId;

    static constexpr bool isBody = true;
    static constexpr std::string_view className = "ConnectBody";
    static constexpr auto fields() { return std::tuple{field("optionId", &ConnectBody::optionId)}; }
};
