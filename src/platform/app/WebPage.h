#pragma once
// The browser build's side of the page (cmake/web/page.html, pre.js): the settings store's folder
// kept in IndexedDB (or in memory where the browser keeps none), the touch test that makes a
// phone, the browser's back as the back key, the page's texts in the player's language, the
// frames held while the page is hidden, the phone upright or the GL context lost, failures shown
// on the page, and a hook that shows the game's state to the page's tests.

namespace pf {

class Engine;
struct EngineOptions;

/// Data folder on the page's IndexedDB and phone or desktop by the device's input; listens for
/// the GL context's loss and return.
void webPrepare(EngineOptions& options);
/// After every frame: writes the store's changes back to IndexedDB once they are committed, and
/// tells the page of the first frame and of the player's language.
void webAfterFrame(Engine& engine);
/// The game has quit. A page cannot close its own tab (browsers allow that only for windows a
/// script opened), so the frames stop and the page says the game has ended, with a way to start
/// it again.
void webEnded();
/// The game could not start, or stopped: the page says so (with the last error line) and offers a
/// reload; a page has no exit status to show.
void webFailed();
/// Why no frame may run now, if any: the player is away (the page is hidden, or the phone held
/// upright and the page's card asks to turn it), or the GL context is lost.
enum class WebHold { None, Away, ContextLost };
WebHold webHold();
/// The GL context came back since the last call: every GPU resource must be made again.
bool webContextRestored();
/// CSS pixels to the canvas's pixels.
float webPixelRatio();
/// The canvas's own size in pixels: the one rounding of its CSS size times the pixel ratio.
void webCanvasSize(int& width, int& height);

}  // namespace pf
