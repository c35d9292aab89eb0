#include "aids/FPSCounter.h"

#include "platform/core/Reflection.h"

#include <cstdio>

#include "platform/core/Ref.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/scene/FrameHooks.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Gui.h"
#include "platform/ui/Resources.h"
#include "platform/ui/ScreenSprite.h"

namespace {
bool f3Shown = false;  // the player's choice, for the rest of the run

// Down the left edge just under a level's pause button (W / 12.5 square, its bottom W / 12 from
// the top), for the screen of this frame: above the steering wheel (its top is half way down),
// left of the results panel (from 0.21 of the width) and below the car rig's hint box (50 px).
void placeF3Reading(FPSCounter& c, pf::ScreenSprite& plate) {
    const int W = pf::Input::screenWidth(), H = pf::Input::screenHeight();
    c.x_location = W - 8;
    c.y_location = H - (W / 12 + 12);
    // The dark plate under the reading: the label's 100 x 30 (origin top-left) grown by 4 pixels.
    const float left = static_cast<float>(W - c.x_location);
    const float bottom = static_cast<float>(c.y_location - 30);
    plate.rect = {left - 4, bottom - 4, 108, 38};
}
}  // namespace

void FPSCounter::installF3Toggle() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    pf::Statics::add(
        "FPSCounter.f3Shown", [] { return pf::Json(f3Shown); }, [] { f3Shown = false; });
    pf::FrameHooks::add([](pf::Scene& scene) {
        if (!pf::Input::isPhone() && pf::Input::keyDown("F3")) f3Shown = !f3Shown;
        // Only this hook makes the reading, so it keeps its own handle instead of looking the
        // object up by name among all of a level's every frame. Switched off, it waits to be
        // shown again.
        static pf::Ref<pf::Object> made;
        pf::Object* o = made.get();
        if (o && &o->scene() != &scene) o = nullptr;
        if (!o && f3Shown) {
            o = scene.createObject("F3FrameRate");
            made = o;
            if (const pf::TypeInfo* t = pf::TypeRegistry::global().find("FPSCounter")) {
                o->addComponent(*t);
                // A dark plate under the white reading, which is otherwise lost over a white
                // truck or sky.
                auto* plate = o->addComponent<pf::ScreenSprite>();
                plate->texture = pf::Resources::makeTexture("f3_plate", 1, 1, {0, 0, 0, 150});
                o->setLocalPosition({0, 0, 100});  // over the scene's own sprites
            }
        }
        if (o && o->activeOwn() != f3Shown) o->setActive(f3Shown);
        // Placed every frame: it follows a resized window at once.
        if (o && f3Shown)
            if (auto* c = o->getComponent<FPSCounter>())
                if (auto* plate = o->getComponent<pf::ScreenSprite>()) placeF3Reading(*c, *plate);
    });
}

// The GUI here has no automatic layout pass, so the fixed-position label needs nothing switched
// off.

void FPSCounter::start() {
    frames = 0;
    lastInterval = pf::Time::realtimeSinceStartup();
}

void FPSCounter::update() {
    ++frames;
    const double now = pf::Time::realtimeSinceStartup();
    if (lastInterval + updateInterval < now) {
        fps = static_cast<float>(static_cast<double>(frames) / (now - lastInterval));
        frames = 0;
        lastInterval = now;
    }
}

void FPSCounter::drawGui() {
    char text[48];
    std::snprintf(text, sizeof text, "FPS: %.2f", static_cast<double>(fps));
    const float W = static_cast<float>(pf::Input::screenWidth());
    const float H = static_cast<float>(pf::Input::screenHeight());
    // The label is 100 x 30 pixels: a small type fits the reading in it on every screen.
    pf::GuiStyle style = pf::Gui::skin().label;
    style.fontSize = 18;
    style.wordWrap = false;
    pf::Gui::label(
        {W - static_cast<float>(x_location), H - static_cast<float>(y_location), 100, 30}, text,
        style);
}

void FPSCounter::fields(pf::TypeBuilder<FPSCounter>& t) {
    PF_FIELD(t, updateInterval);
    PF_FIELD(t, x_location);
    PF_FIELD(t, y_location);
    PF_FIELD(t, lastInterval);
    PF_FIELD(t, frames);
    PF_FIELD(t, fps);
}
