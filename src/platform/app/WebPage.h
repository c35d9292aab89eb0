#pragma once
// The browser build's side of the page (cmake/web/shell.html, pre.js): the settings store's folder
// kept in IndexedDB, the touch test that makes a phone, the browser's back as the back key, and a
// hook that shows the game's state to the page's tests.

namespace pf {

class Engine;
struct EngineOptions;

/// Data folder on the page's IndexedDB and phone or desktop by the device's input.
void webPrepare(EngineOptions& options);
/// After every frame: writes the store's changes back to IndexedDB once they are committed.
void webAfterFrame(Engine& engine);
/// The game has quit. A page cannot close its own tab (browsers allow that only for windows a
/// script opened), so the frames stop and the page says the game has ended, with a way to start
/// it again.
void webEnded();

}  // namespace pf
