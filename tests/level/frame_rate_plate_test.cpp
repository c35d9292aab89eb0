// The F3 frame-rate reading and its dark plate keep clear of every element of a level's screen:
// the controls, the countdown and the pause and camera buttons while it runs, the results panel
// (box, message, stars, buttons) once it has ended, on every screen shape from 4:3 to 21:9.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "level/k_LevelManager.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Gui.h"
#include "platform/ui/ScreenLabel.h"
#include "platform/ui/ScreenSprite.h"
#include "platform/ui/TextAnchor.h"
#include "support/PlayTest.h"

namespace {

struct Shown {
    std::string what;
    pf::Rect rect;  // screen pixels, origin bottom-left
};

bool overlap(const pf::Rect& a, const pf::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

/// A screen label's text block, taken generously: 0.6 of the size a character, 1.2 a line.
pf::Rect labelBlock(const pf::ScreenLabel& l) {
    size_t longest = 0, lines = 1, run = 0;
    for (char c : l.text) {
        if (c == '\n') {
            ++lines;
            run = 0;
        } else {
            longest = std::max(longest, ++run);
        }
    }
    const float size = static_cast<float>(l.effectiveFontSize());
    const float w = 0.6f * size * static_cast<float>(longest), h = 1.2f * size * lines;
    const pf::Vec2 p = l.screenPosition() + l.pixelOffset;
    return {p.x - w * pf::anchorX(l.anchor), p.y - h * (1 - pf::anchorYFromTop(l.anchor)), w, h};
}

/// Everything on the screen now but the reading's own object, and the reading's plate.
std::vector<Shown> onScreen(pf::Engine& e, pf::Rect& plate) {
    std::vector<Shown> out;
    const float H = static_cast<float>(Input::screenHeight());
    for (const auto& o : e.scene()->objects()) {
        if (!o->active()) continue;
        if (const auto* s = o->getComponent<pf::ScreenSprite>(); s && s->enabled()) {
            if (o->name == "F3FrameRate")
                plate = s->screenRect();
            else
                out.push_back({o->name, s->screenRect()});
        }
        if (const auto* l = o->getComponent<pf::ScreenLabel>();
            l && l->enabled() && !l->text.empty())
            out.push_back({o->name + " \"" + l->text + "\"", labelBlock(*l)});
    }
    // The GUI's controls (the steering wheel's picture, the reading's own label apart).
    for (const pf::GuiRecord& r : pf::Gui::records())
        if (r.text.rfind("FPS: ", 0) != 0)
            out.push_back({"gui " + r.kind + " " + r.texture,
                           {r.rect.x, H - r.rect.y - r.rect.height, r.rect.width, r.rect.height}});
    return out;
}

}  // namespace

TEST(FrameRatePlate, ClearOfTheHudAndTheResultsPanelOnEveryShape) {
    const std::pair<int, int> shapes[] = {{800, 600}, {1024, 768},  {1280, 720},
                                          {915, 412}, {2400, 1080}, {2520, 1080}};
    for (const auto& [w, h] : shapes)
        for (const bool won : {false, true}) {
            SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h) + (won ? " won" : " driving"));
            pf::EngineOptions o;
            o.scenesDir = std::string(TRUCKGAME_SOURCE_DIR) + "/scenes";
            o.width = w;
            o.height = h;
            auto e = testsupport::startEngine(o, "level_1");
            Input::keyEvent("F3", true);
            e->frame(kDt);
            Input::keyEvent("F3", false);
            testsupport::frames(*e, 3);
            if (won) {
                comp<k_LevelManager>(*e, "lm").Win();
                testsupport::frames(*e, 3);
            }
            pf::Rect plate{};
            const auto shown = onScreen(*e, plate);
            ASSERT_GT(plate.width, 0) << "no plate";
            EXPECT_GE(plate.x, 0);
            EXPECT_LE(plate.y + plate.height, static_cast<float>(h));
            for (const Shown& s : shown)
                EXPECT_FALSE(overlap(plate, s.rect))
                    << s.what << " at " << s.rect.x << ", " << s.rect.y << " " << s.rect.width
                    << " x " << s.rect.height;
            if (won) {
                // The results panel is what this looks at: it is on the screen.
                const bool panel = std::any_of(shown.begin(), shown.end(), [](const Shown& s) {
                    return s.what == "ResultsBox";
                });
                EXPECT_TRUE(panel);
            }
        }
}
