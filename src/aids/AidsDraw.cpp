/*
 * Makes the aids' two textures on first use and draws plates, frames and fitted text through
 * pf::Gui. A plate is the white pixel stretched over a rectangle and tinted by the GUI colour, and
 * a frame is four thin plates. Each drawing call names its control just before drawing it. Text
 * keeps its fitted font size per control name, so the fitting is not repeated on every draw.
 */
#include "aids/AidsDraw.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "platform/ui/Gui.h"
#include "platform/ui/Resources.h"

namespace aids {

const std::shared_ptr<pf::Texture>& white() {
    static std::shared_ptr<pf::Texture> t;
    if (!t) t = pf::Resources::makeTexture("aids_white", 1, 1, {255, 255, 255, 255});
    return t;
}

const std::shared_ptr<pf::Texture>& arrowPicture() {
    static std::shared_ptr<pf::Texture> t;
    if (t) return t;
    // A white arrow with a dark rim, pointing right, on a clear 64 x 64 square: a shaft and a
    // head whose point touches the right edge's middle.
    constexpr int n = 64;
    // u runs 0 to 1 from left to right and v from -0.5 to 0.5 about the middle line; grow widens
    // the shape to give the rim.
    auto inside = [](float u, float v, float grow) {
        const bool shaft = u >= 0.08f - grow && u <= 0.55f && std::abs(v) <= 0.11f + grow;
        // The head narrows in a straight line: half its height is 0.4 at u = 0.5 and 0 at the tip,
        // u = 0.95.
        const float half = 0.4f * (0.95f - u) / 0.45f + grow;
        const bool head = u >= 0.5f - grow && u <= 0.95f + grow && std::abs(v) <= half;
        return shaft || head;
    };
    // All zeros is fully clear, so pixels outside both shapes need no writing.
    std::vector<uint8_t> px(n * n * 4, 0);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const float u = (static_cast<float>(x) + 0.5f) / n,
                        v = (static_cast<float>(y) + 0.5f) / n - 0.5f;
            uint8_t* p = &px[static_cast<size_t>((y * n + x) * 4)];
            if (inside(u, v, 0)) {
                p[0] = p[1] = p[2] = p[3] = 255;
            } else if (inside(u, v, 0.04f)) {
                // Inside the grown shape but not the plain one: the dark rim, slightly
                // see-through.
                p[0] = p[1] = p[2] = 30;
                p[3] = 220;
            }
        }
    t = pf::Resources::makeTexture("aids_arrow", n, n, std::move(px));
    return t;
}

void plate(const pf::Rect& r, const pf::Color& colour, const std::string& name) {
    // The GUI colour is shared by later drawing, so it is saved here and restored at the end.
    const pf::Color kept = pf::Gui::color();
    pf::Gui::color() = colour;
    pf::Gui::setNextControlName(name);
    pf::Gui::drawTexture(r, white());
    pf::Gui::color() = kept;
}

void frame(const pf::Rect& r, float t, const pf::Color& colour, const std::string& name) {
    plate({r.x, r.y, r.width, t}, colour, name);
    plate({r.x, r.y + r.height - t, r.width, t}, colour, name);
    plate({r.x, r.y, t, r.height}, colour, name);
    plate({r.x + r.width - t, r.y, t, r.height}, colour, name);
}

void text(const pf::Rect& r, const std::string& s, int maxFont, const std::string& name) {
    pf::GuiStyle st = pf::Gui::skin().label;
    st.wordWrap = true;
    st.alignment = pf::TextAnchor::MiddleCenter;
    st.textColor = {1, 1, 1, 1};
    st.bold = false;
    st.fontSize = std::max(8, maxFont);
    // Fitted again only when the text or its place changes (the card stays up for seconds).
    struct Fitted {
        std::string text;
        pf::Rect r;
        int maxFont = 0, size = 0;
    };
    // Keyed by control name, so a name should stand for one text at a time: two texts taking turns
    // under one name would be fitted again on every call.
    static std::map<std::string, Fitted> fitted;
    Fitted& f = fitted[name];
    // st.fontSize still holds the upper limit here; the fitted size replaces it below.
    if (f.text != s || !(f.r == r) || f.maxFont != st.fontSize) {
        f = {s, r, st.fontSize, pf::Gui::fitBoxText(r, s, st)};
    }
    st.fontSize = f.size;
    pf::Gui::setNextControlName(name);
    pf::Gui::label(r, s, st);
}

}  // namespace aids
