#pragma once

#include <QObject>

// The application's two web sessions. Visible pages share one; the hidden render page has its own,
// so a render job's hand-off and the clearing after it never touch a visible page's sign-in.
enum class WebSession { pages, render };

// The engine's profiles live in a small library of ours that is loaded the first time a page needs
// one, so the engine's own libraries are never loaded at start-up. When the library cannot be
// loaded (said once), pages fall back to the engine's default profile and cookies are kept.

// The profile of `session` for a page's view (a WebEngineProfile), made the first time it is asked
// for; null without the library.
QObject* webProfile(WebSession session);
// Deletes every cookie of `session`'s profile; nothing when it was never made.
void deleteWebCookies(WebSession session);
