// The aids keep clear of the HUD: at 4:3, 16:9, 20:9 and 21:9, in a level's first seconds with the
// lever in reverse (task card, rear-view inset, the beacon's arrow), paused (task card, the aids
// card's button) and with the aids card open, no control the aids drew overlaps a HUD element (a
// sprite on screen, the steering wheel, the pause overlay's buttons) or another aid; and once the
// results panel shows, the aids draw nothing and the dump's "aids" is empty.

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "aids/AidsGame.h"
#include "level/k_LevelManager.h"
#include "level/z_cameraakontrol.h"
#include "platform/scene/Scene.h"
#include "support/PlayTest.h"
#include "truck/k_PalancaCambios.h"

namespace {

using aidstest::json;

struct Shape {
    const char* name;
    int w, h;
};
constexpr Shape kShapes[] = {
    {"4:3", 1024, 768}, {"16:9", 1280, 720}, {"20:9", 2400, 1080}, {"21:9", 2520, 1080}};

struct Box {
    std::string what;
    pf::Rect r;
};

bool overlap(const pf::Rect& a, const pf::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

// A turned control reaches out to the square round its turned self.
pf::Rect reach(const pf::GuiRecord& g) {
    if (std::fmod(std::abs(g.rotation), 90.0f) < 1e-3f) return g.rect;
    const float grow = (std::sqrt(2.0f) - 1) * 0.5f * std::max(g.rect.width, g.rect.height);
    return {g.rect.x - grow, g.rect.y - grow, g.rect.width + 2 * grow, g.rect.height + 2 * grow};
}

// The HUD as the dump shows it: every sprite on screen, and the GUI's controls that are not the
// aids' (less the pause overlay's backdrop over the whole screen), in GUI coordinates.
std::vector<Box> hudOf(const json& dump, int W, int H) {
    std::vector<Box> out;
    for (const json& o : dump["objects"]) {
        if (!o["active"].get<bool>() || !o.contains("sprite")) continue;
        const json& s = o["sprite"];
        if (!s["enabled"].get<bool>()) continue;
        const json& r = s["screenRect"];
        const float w = r[2].get<float>(), h = r[3].get<float>();
        if (w <= 0 || h <= 0) continue;
        out.push_back({o["path"], {r[0].get<float>(), H - r[1].get<float>() - h, w, h}});
    }
    for (const pf::GuiRecord& g : pf::Gui::records()) {
        if (g.name.rfind("aids.", 0) == 0) continue;
        if (g.rect.width >= W * 0.9f && g.rect.height >= H * 0.9f) continue;
        out.push_back({g.kind + " '" + g.text + "' " + g.texture, reach(g)});
    }
    return out;
}

std::string where(const pf::Rect& r) {
    return "(" + std::to_string(static_cast<int>(r.x)) + ", " +
           std::to_string(static_cast<int>(r.y)) + ", " +
           std::to_string(static_cast<int>(r.width)) + " x " +
           std::to_string(static_cast<int>(r.height)) + ")";
}

void expectClear(pf::Engine& e, const Shape& s, const std::vector<std::string>& mustShow) {
    const std::vector<Box> hud = hudOf(e.dump(), s.w, s.h);
    const std::vector<pf::GuiRecord> mine = aidstest::aidControls();
    for (const std::string& name : mustShow) EXPECT_TRUE(aidstest::drew(name)) << name;
    for (const pf::GuiRecord& a : mine) {
        const pf::Rect ra = reach(a);
        EXPECT_GE(ra.x, 0) << a.name;
        EXPECT_GE(ra.y, 0) << a.name;
        EXPECT_LE(ra.x + ra.width, s.w) << a.name;
        EXPECT_LE(ra.y + ra.height, s.h) << a.name;
        for (const Box& b : hud)
            EXPECT_FALSE(overlap(ra, b.r))
                << a.name << " " << where(ra) << " over " << b.what << " " << where(b.r);
        // Nor one aid over another (a card's text on its own plate is one aid).
        for (const pf::GuiRecord& o : mine) {
            const std::string ka = a.name.substr(0, a.name.find('.', 5));
            const std::string ko = o.name.substr(0, o.name.find('.', 5));
            if (ka != ko) {
                EXPECT_FALSE(overlap(ra, reach(o))) << a.name << " over " << o.name;
            }
        }
    }
}

k_PalancaCambios& lever(pf::Engine& e) {
    for (const auto& o : e.scene()->objects())
        if (auto* l = o->getComponent<k_PalancaCambios>()) return *l;
    throw std::runtime_error("no lever");
}

void press(pf::Engine& e, const char* key) {
    Input::keyEvent(key, true);
    e.frame(kDt);
    Input::keyEvent(key, false);
    e.frame(kDt);
}

void click(pf::Engine& e, const pf::Rect& gui, int H) {
    const pf::Vec2 at{gui.x + gui.width * 0.5f, static_cast<float>(H) - gui.y - gui.height * 0.5f};
    Input::mouseButtonEvent(0, true, at);
    e.frame(kDt);
    Input::mouseButtonEvent(0, false, at);
    e.frame(kDt);
    e.frame(kDt);
}

struct Row {
    const char* level;
    std::vector<std::string> reversing;  // what must show in the first seconds in reverse
};

TEST(AidsLayout, NothingOverlapsTheHudAtAnyScreenShape) {
    const Row rows[] = {
        // The bay behind: the arrow points down past the pedals.
        {"level_2", {"aids.task", "aids.rearView", "aids.arrow"}},
        // The kingpin of a trailer to fetch, and the hitch button's place.
        {"level_13", {"aids.task", "aids.rearView"}},
        // A hitched trailer reversing: the inset looks back from the trailer.
        {"level_10", {"aids.task", "aids.rearView"}},
    };
    for (const Row& row : rows)
        for (const Shape& s : kShapes) {
            SCOPED_TRACE(std::string(row.level) + " at " + s.name);
            auto e = aidstest::level(row.level, s.w, s.h, pf::Platform::Desktop);
            testsupport::frames(*e, 3);
            lever(*e).flip();
            testsupport::frames(*e, 20);
            {
                SCOPED_TRACE("in reverse, the task card up");
                expectClear(*e, s, row.reversing);
            }
            press(*e, "P");
            {
                SCOPED_TRACE("paused");
                expectClear(*e, s, {"aids.task", "aids.cardButton"});
            }
            pf::Rect button{};
            for (const pf::GuiRecord& g : aidstest::aidControls())
                if (g.name == "aids.cardButton") button = g.rect;
            click(*e, button, s.h);
            {
                SCOPED_TRACE("the aids card open");
                expectClear(*e, s, {"aids.card", "aids.card.close", "aids.card.rearView"});
            }
            // Resumed, then the level won: the results panel alone.
            for (const auto& o : e->scene()->objects())
                if (auto* z = o->getComponent<z_cameraakontrol>()) z->resumeGame();
            testsupport::frames(*e, 2);
            e->scene()->findById("lm")->getComponent<k_LevelManager>()->Win();
            testsupport::frames(*e, 2);
            EXPECT_TRUE(aidstest::aidControls().empty());
            const json a = aidstest::aids(*e);
            EXPECT_TRUE(a["task"].is_null());
            EXPECT_TRUE(a["beacon"].is_null());
            EXPECT_TRUE(a["guide"].empty());
            EXPECT_TRUE(a["sensor"]["interval"].is_null());
        }
}

}  // namespace
