#include "platform/ui/MenuFocus.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/UiModule.h"
#include "platform/ui/Gui.h"
#include "platform/ui/Resources.h"
#include "platform/ui/ScreenSprite.h"

namespace pf {

namespace {

struct FocusState {
    bool has = false;
    Rect rect{};
    bool releasePending = false;
    Vec2 pressedAt{0.0f};
    // While a dialog shows, the focus is among its answers; where it was before comes back after.
    bool inDialog = false;
    bool hadBefore = false;
    Rect before{};
};

FocusState& focus() {
    static FocusState f;
    return f;
}

Vec2 centre(const Rect& r) {
    return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
}

bool onScreen(const Rect& r, float w, float h) {
    return r.width > 0 && r.height > 0 && r.x < w && r.y < h && r.x + r.width > 0 &&
           r.y + r.height > 0;
}

}  // namespace

namespace {
Rect onScreenRect(const GuiRecord& r) {
    const float H = static_cast<float>(Input::screenHeight());
    return {r.rect.x, H - r.rect.y - r.rect.height, r.rect.width, r.rect.height};
}
}  // namespace

std::vector<Rect> MenuFocus::answers(Rect* safe) {
    std::vector<Rect> out;
    for (const GuiRecord& r : Gui::records()) {
        if (!r.answer || (r.kind != "button" && r.kind != "imageButton")) continue;
        out.push_back(onScreenRect(r));
        if (r.safeAnswer && safe) *safe = out.back();
    }
    return out;
}

std::vector<Rect> MenuFocus::targets(const Scene* scene) {
    const float W = static_cast<float>(Input::screenWidth());
    const float H = static_cast<float>(Input::screenHeight());
    // A dialog's answers are all there is while it shows: nothing beneath takes the focus.
    std::vector<Rect> out = answers();
    if (!out.empty()) return out;
    for (const GuiRecord& r : Gui::records())
        if (r.kind == "button" || r.kind == "imageButton" || r.kind == "textField")
            out.push_back(onScreenRect(r));
    // GUI buttons drawn over the screen's sprites are a dialog or an overlay: only they count.
    if (!scene || !out.empty()) return out;
    for (const auto& o : scene->objects()) {
        if (!o->active() || o->components().size() < 2) continue;
        const auto* s = o->getComponent<ScreenSprite>();
        if (!s || !s->enabled() || !s->texture) continue;
        const Rect r = s->screenRect();
        // Backgrounds fill the screen; a button never does.
        if (r.width > W * 0.5f && r.height > H * 0.5f) continue;
        if (onScreen(r, W, H)) out.push_back(r);
    }
    return out;
}

Rect MenuFocus::step(const std::vector<Rect>& targets, const Rect& from, Vec2 dir) {
    const Vec2 c = centre(from);
    Rect best = from;
    float bestScore = std::numeric_limits<float>::max();
    for (const Rect& t : targets) {
        const Vec2 d = centre(t) - c;
        const float ahead = glm::dot(d, dir);
        if (ahead <= 1.0f) continue;
        const float side = std::fabs(dir.x * d.y - dir.y * d.x);
        const float score = ahead + 2 * side;
        if (score < bestScore) {
            bestScore = score;
            best = t;
        }
    }
    return best;
}

bool MenuFocus::focused(Rect& out) {
    if (!focus().has) return false;
    out = focus().rect;
    return true;
}

namespace {

class MenuFocusModule : public EngineModule {
  public:
    explicit MenuFocusModule(SceneHost& host) : host_(host) { focus() = FocusState{}; }

    void sceneCreated(Scene&) override {
        focus().has = false;
        focus().inDialog = false;
    }
    // An interstitial's close button is a GUI button too: a player with only a pad closes it.
    bool runsWhileCovered() const override { return true; }

    void beginFrame() override {
        FocusState& f = focus();
        // The click that A started ends a frame later, as a quick tap would.
        if (f.releasePending) {
            Input::mouseButtonEvent(0, false, f.pressedAt);
            f.releasePending = false;
        }
        if (Input::isPhone()) return;  // touches only: no focus, and the back key is the app's
        Rect safe{};
        if (followDialog(safe) && Input::backKeyDown()) {
            // Escape or B answers the dialog as its safe button would, and reaches nothing else.
            Input::takeBackKey();
            press(safe);
            return;
        }
        // The arrow keys and Enter belong to a text field while one is being typed in.
        const bool typing = !Gui::focusedControlName().empty();
        static const std::vector<Vec2> none;
        const std::vector<Vec2>& moves = typing ? none : Input::menuMoves();
        const bool pressed = !typing && Input::actionDown(Action::Press);
        if (moves.empty() && !(pressed && f.has)) return;
        const auto all = MenuFocus::targets(host_.currentScene());
        if (all.empty()) {
            f.has = false;
            return;
        }
        const float H = static_cast<float>(Input::screenHeight());
        if (f.has) {
            // Screens lay themselves out anew: keep to the target now nearest the old place.
            auto nearest =
                std::min_element(all.begin(), all.end(), [&](const Rect& a, const Rect& b) {
                    return glm::distance(centre(a), centre(f.rect)) <
                           glm::distance(centre(b), centre(f.rect));
                });
            f.rect = *nearest;
        }
        for (const Vec2 move : moves) {
            if (!f.has) {
                // The first push lands on the button nearest the top-left corner.
                f.rect =
                    *std::min_element(all.begin(), all.end(), [&](const Rect& a, const Rect& b) {
                        return glm::distance(centre(a), Vec2(0, H)) <
                               glm::distance(centre(b), Vec2(0, H));
                    });
                f.has = true;
            } else {
                f.rect = MenuFocus::step(all, f.rect, move);
            }
        }
        if (pressed && f.has) press(f.rect);
    }

    void guiEnd() override {
        // Drawn inside the GUI pass, over everything: a yellow frame just outside the button.
        Rect r;
        if (!MenuFocus::focused(r)) return;
        if (!white_) white_ = Resources::makeTexture("menu_focus", 1, 1, {255, 255, 255, 255});
        const float H = static_cast<float>(Input::screenHeight());
        const float t = std::max(3.0f, H / 150.0f);
        const float x = r.x - t, y = H - r.y - r.height - t, w = r.width + 2 * t,
                    h = r.height + 2 * t;
        const GuiMatrix keptMatrix = Gui::matrix();
        const Color keptColour = Gui::color();
        Gui::resetMatrix();
        Gui::color() = Color{1.0f, 0.85f, 0.15f, 1.0f};
        Gui::drawTexture({x, y, w, t}, white_);
        Gui::drawTexture({x, y + h - t, w, t}, white_);
        Gui::drawTexture({x, y, t, h}, white_);
        Gui::drawTexture({x + w - t, y, t, h}, white_);
        Gui::color() = keptColour;
        Gui::setMatrix(keptMatrix);
    }

  private:
    /// Follows the dialogs of the last GUI pass: when one comes up the focus goes to its safe
    /// answer (a No, a close button) and keeps to its answers as they are laid out; when it goes
    /// the focus returns to where it was. Whether a dialog shows; `safe` receives its safe answer.
    bool followDialog(Rect& safe) {
        FocusState& f = focus();
        safe = Rect{};
        const auto answers = MenuFocus::answers(&safe);
        if (answers.empty()) {
            if (f.inDialog) {
                f.inDialog = false;
                f.has = f.hadBefore;
                f.rect = f.before;
            }
            return false;
        }
        if (safe.width <= 0) safe = answers.back();
        if (!f.inDialog) {
            f.inDialog = true;
            f.hadBefore = f.has;
            f.before = f.rect;
            f.has = true;
            f.rect = safe;
        }
        f.rect =
            *std::min_element(answers.begin(), answers.end(), [&](const Rect& a, const Rect& b) {
                return glm::distance(centre(a), centre(f.rect)) <
                       glm::distance(centre(b), centre(f.rect));
            });
        return true;
    }

    /// A click at the centre of `r`, as a mouse's would be: down now, up a frame later.
    void press(const Rect& r) {
        FocusState& f = focus();
        f.rect = r;
        f.has = true;
        f.pressedAt = centre(r);
        Input::mouseButtonEvent(0, true, f.pressedAt);
        f.releasePending = true;
    }

    SceneHost& host_;
    std::shared_ptr<Texture> white_;
};

}  // namespace

std::unique_ptr<EngineModule> makeMenuFocusModule(SceneHost& host) {
    return std::make_unique<MenuFocusModule>(host);
}

}  // namespace pf
