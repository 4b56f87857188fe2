#pragma once

// The web engine's cookie store lives in a small library of ours that is loaded the first time it
// is needed, so the engine's own libraries are never loaded at start-up. Deletes every cookie of the
// shared profile; does nothing (and says so once) when the library cannot be loaded.
void deleteAllWebCookies();
