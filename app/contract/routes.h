/*
 * Holds the service contract as constants: each route ties a dotted name to an HTTP method, a path
 * template, an auth word and a repeat rule. The constants are declared one by one so that code can
 * name a route directly, and `all` gathers copies of them for code that walks the whole contract.
 * Nothing here sends a request or fills in a path. A route is identified by method and path
 * together, since several paths serve two methods.
 */
#pragma once

#include <array>
#include <string_view>

// How a route may be repeated.
enum class Idempotency {
    // Each GET route below has this value, and no other method uses it.
    safe,    // a read
    // Used by the PUT and DELETE routes, whose path names the exact thing being set or removed.
    put,     // repeating sets the same state
    natural, // the service treats a repeat as the same action
    // Only items.add asks for this: its path names no item, so the path alone cannot tell a repeat
    // from a second new item.
    key,     // the client must send an idempotency key
    none,    // must not be repeated by the client
};

// One endpoint of the service contract. Compile-time constants only.
struct ApiRoute {
    // The views own no text. The routes below point at string literals, which live as long as the
    // program; a route built from a temporary string would dangle.
    std::string_view name;
    std::string_view method;
    // Parts in braces, such as {ws} or {id}, are plain text here and must be replaced before the
    // path is used in a request.
    std::string_view path;
    // Compared as text, so the compiler accepts a misspelt word; keep to the exact spellings.
    std::string_view auth; // "public", "session", "member" or "session_open"
    Idempotency idempotency;
    std::string_view stage; // "live" or "review"; carried, not acted on

    // True for the exact word "public" only; "session_open" gives false just as "session" and
    // "member" do.
    constexpr bool isPublic() const { return auth == "public"; }
};

namespace routes {

// With inline, every source file that includes this header shares one object per route instead of
// getting its own copy.
inline constexpr ApiRoute authStart{"auth.start",      "GET", "/api/v1/auth/google/start", "public",
                                    Idempotency::safe, "live"};
// Shares its path with auth.handoffUse. The POST needs a session and the GET is public, so a
// lookup by path alone would mix up their auth rules.
inline constexpr ApiRoute authHandoffCreate{"auth.handoffCreate", "POST", "/api/v1/auth/handoff", "session",
                                            Idempotency::none,    "live"};
inline constexpr ApiRoute authHandoffUse{"auth.handoffUse", "GET", "/api/v1/auth/handoff", "public",
                                         Idempotency::safe, "live"};
inline constexpr ApiRoute authRefresh{"auth.refresh",    "POST", "/api/v1/auth/refresh", "public",
                                      Idempotency::none, "live"};
// The only route with "session_open".
inline constexpr ApiRoute authSignOut{"auth.signOut",       "POST", "/api/v1/auth/sign-out", "session_open",
                                      Idempotency::natural, "live"};
inline constexpr ApiRoute authToken{"auth.token",      "POST", "/api/v1/auth/token", "public",
                                    Idempotency::none, "live"};
inline constexpr ApiRoute meGet{"me.get", "GET", "/api/v1/me", "session", Idempotency::safe, "live"};
inline constexpr ApiRoute meAcceptLegal{"me.acceptLegal",     "POST", "/api/v1/me/consents", "session",
                                        Idempotency::natural, "live"};
inline constexpr ApiRoute meConsents{"me.consents",     "GET", "/api/v1/me/consents", "session",
                                     Idempotency::safe, "live"};
inline constexpr ApiRoute mePreferences{"me.preferences",     "PATCH", "/api/v1/me/preferences", "session",
                                        Idempotency::natural, "live"};
inline constexpr ApiRoute legalDocuments{"legal.documents", "GET", "/api/v1/legal/documents", "public",
                                         Idempotency::safe, "live"};
inline constexpr ApiRoute catalogPlatforms{"catalog.platforms", "GET", "/api/v1/catalog/platforms", "session",
                                           Idempotency::safe,   "live"};
inline constexpr ApiRoute catalogTimes{
    "catalog.times", "GET", "/api/v1/catalog/sectors/{sector}/times", "session", Idempotency::safe, "live"};
inline constexpr ApiRoute catalogSpecialDays{
    "catalog.specialDays", "GET", "/api/v1/catalog/special-days", "session", Idempotency::safe, "live"};
// From here to the last route, every path starts with /api/v1/workspaces/{ws} and every route
// needs "member".
inline constexpr ApiRoute workspaceGet{"workspace.get",   "GET", "/api/v1/workspaces/{ws}", "member",
                                       Idempotency::safe, "live"};
inline constexpr ApiRoute brandGet{"brand.get",       "GET", "/api/v1/workspaces/{ws}/brand", "member",
                                   Idempotency::safe, "live"};
inline constexpr ApiRoute itemsAdd{"items.add", "POST",           "/api/v1/workspaces/{ws}/items",
                                   "member",    Idempotency::key, "live"};
inline constexpr ApiRoute itemsList{"items.list",      "GET", "/api/v1/workspaces/{ws}/items", "member",
                                    Idempotency::safe, "live"};
inline constexpr ApiRoute itemsGet{"items.get",       "GET", "/api/v1/workspaces/{ws}/items/{id}", "member",
                                   Idempotency::safe, "live"};
inline constexpr ApiRoute itemsApprove{
    "items.approve",      "POST", "/api/v1/workspaces/{ws}/items/{id}/approve", "member",
    Idempotency::natural, "live"};
// Unlike approve, to-library and unplan, this action and unapprove are marked none, so a client
// that lost the answer must not simply send them again.
inline constexpr ApiRoute itemsToDraft{
    "items.toDraft",   "POST", "/api/v1/workspaces/{ws}/items/{id}/to-draft", "member",
    Idempotency::none, "live"};
inline constexpr ApiRoute itemsToLibrary{
    "items.toLibrary",    "POST", "/api/v1/workspaces/{ws}/items/{id}/to-library", "member",
    Idempotency::natural, "live"};
inline constexpr ApiRoute itemsUnapprove{
    "items.unapprove", "POST", "/api/v1/workspaces/{ws}/items/{id}/unapprove", "member",
    Idempotency::none, "live"};
inline constexpr ApiRoute itemsUnplan{
    "items.unplan",       "POST", "/api/v1/workspaces/{ws}/items/{id}/unplan", "member",
    Idempotency::natural, "live"};
inline constexpr ApiRoute lockedDaysList{
    "lockedDays.list", "GET", "/api/v1/workspaces/{ws}/locked-days", "member", Idempotency::safe, "live"};
inline constexpr ApiRoute lockedDaysLock{
    "lockedDays.lock", "PUT", "/api/v1/workspaces/{ws}/locked-days/{date}", "member",
    Idempotency::put,  "live"};
// A DELETE counts as put because removing the same date twice ends in the same state.
inline constexpr ApiRoute lockedDaysUnlock{
    "lockedDays.unlock", "DELETE", "/api/v1/workspaces/{ws}/locked-days/{date}", "member",
    Idempotency::put,    "live"};
inline constexpr ApiRoute connectionsList{
    "connections.list", "GET", "/api/v1/workspaces/{ws}/connections", "member", Idempotency::safe, "live"};
// Connect, authorize and options are the "review" routes; list and disconnect in the same group
// are "live".
inline constexpr ApiRoute connectionsConnect{
    "connections.connect", "POST",  "/api/v1/workspaces/{ws}/connections/{provider}", "member",
    Idempotency::natural,  "review"};
inline constexpr ApiRoute connectionsDisconnect{
    "connections.disconnect", "DELETE", "/api/v1/workspaces/{ws}/connections/{provider}", "member",
    Idempotency::put,         "live"};
inline constexpr ApiRoute connectionsAuthorize{
    "connections.authorize", "POST",  "/api/v1/workspaces/{ws}/connections/{provider}/authorize", "member",
    Idempotency::natural,    "review"};
inline constexpr ApiRoute connectionsOptions{
    "connections.options", "GET",   "/api/v1/workspaces/{ws}/connections/{provider}/options", "member",
    Idempotency::safe,     "review"};

// A new route must be added here as well as declared above, and the size raised with it. One entry
// too many does not compile, while a size left too large fills the rest with empty routes whose
// idempotency is safe, the first enumerator. The entries are copies, so compare routes by name,
// not by address.
inline constexpr std::array<ApiRoute, 32> all{
    authStart,
    authHandoffCreate,
    authHandoffUse,
    authRefresh,
    authSignOut,
    authToken,
    meGet,
    meAcceptLegal,
    meConsents,
    mePreferences,
    legalDocuments,
    catalogPlatforms,
    catalogTimes,
    catalogSpecialDays,
    workspaceGet,
    brandGet,
    itemsAdd,
    itemsList,
    itemsGet,
    itemsApprove,
    itemsToDraft,
    itemsToLibrary,
    itemsUnapprove,
    itemsUnplan,
    lockedDaysList,
    lockedDaysLock,
    lockedDaysUnlock,
    connectionsList,
    connectionsConnect,
    connectionsDisconnect,
    connectionsAuthorize,
    connectionsOptions,
};

} // namespace routes
