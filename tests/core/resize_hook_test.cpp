// screenResized(): a component that laid itself out at start hears of each new screen size once,
// before its next hook, whether it was active through the change or shown again after it; one not
// started yet starts at the new size and hears nothing.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <utility>

#include "Probe.h"
#include "platform/input/Input.h"

using namespace coretest;
using ::testing::ElementsAreArray;

namespace {

using testsupport::kDt;

// Notes its hooks with the screen width it sees.
class Layout : public pf::Component {
  public:
    void start() override { note("start"); }
    void screenResized() override { note("resized"); }
    void update() override { note("update"); }
    void note(const char* what) const {
        journal().push_back(std::string(what) + "@" + std::to_string(pf::Input::screenWidth()));
    }
};

// Laid out at start and on a resize, and nothing else: only the frame's resize pass reaches it.
class LayoutOnly : public pf::Component {
  public:
    void start() override { note("start"); }
    void screenResized() override { note("resized"); }
    void note(const char* what) const {
        journal().push_back(std::string(what) + "@" + std::to_string(pf::Input::screenWidth()));
    }
};

// Shows its target in its next update (before the target's own update in that pass).
class Shower : public pf::Component {
  public:
    pf::Object* target = nullptr;
    bool armed = false;
    void update() override {
        if (std::exchange(armed, false)) target->setActive(true);
    }
};

// Steps: "frame", "off", "on" (the component's object between frames), "show" (shown during the
// next frame's updates), or a width ("800": the screen becomes 800 x 720 between frames).
struct Case {
    const char* name;
    bool layoutOnly;
    const char* steps;
    std::vector<std::string> journal;
};

const Case kCases[] = {
    {"a new size",
     false,
     "frame 800 frame frame",
     {"start@1280", "update@1280", "resized@800", "update@800", "update@800"}},
    {"the same size set again",
     false,
     "frame 1280 frame",
     {"start@1280", "update@1280", "update@1280"}},
    {"two sizes between two frames: one call, the last size",
     false,
     "frame 800 1024 frame",
     {"start@1280", "update@1280", "resized@1024", "update@1024"}},
    {"away and back between two frames: no call",
     false,
     "frame 800 1280 frame",
     {"start@1280", "update@1280", "update@1280"}},
    {"not started yet: starts at the new size",
     false,
     "off frame 800 frame on frame",
     {"start@800", "update@800"}},
    {"inactive through two sizes: one call when shown",
     false,
     "frame off 800 frame 1024 frame on frame",
     {"start@1280", "update@1280", "resized@1024", "update@1024"}},
    {"inactive through a size and back: no call",
     false,
     "frame off 800 frame 1280 frame on frame",
     {"start@1280", "update@1280", "update@1280"}},
    {"inactive through a size, shown during the frame: before its update",
     false,
     "frame off 800 frame show frame",
     {"start@1280", "update@1280", "resized@800", "update@800"}},
    {"no other hook: the frame's pass", true, "frame 800 frame", {"start@1280", "resized@800"}},
    {"no other hook, shown again after a size",
     true,
     "frame off 800 frame on frame",
     {"start@1280", "resized@800"}},
};

TEST(ScreenResized, ReachesEachStartedComponentOnceForEachNewSize) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        auto e = makeEngine("empty");
        auto* shower = e->scene()->createObject("shower")->addComponent<Shower>();
        pf::Object* o = e->scene()->createObject("laidOut");
        shower->target = o;
        if (c.layoutOnly)
            o->addComponent<LayoutOnly>();
        else
            o->addComponent<Layout>();
        std::istringstream steps(c.steps);
        for (std::string step; steps >> step;) {
            if (step == "frame")
                e->frame(kDt);
            else if (step == "off" || step == "on")
                o->setActive(step == "on");
            else if (step == "show")
                shower->armed = true;
            else
                pf::Input::setScreenSize(std::stoi(step), 720);
        }
        EXPECT_THAT(journal(), ElementsAreArray(c.journal));
    }
}

TEST(ScreenResized, ASceneLoadedAfterAResizeStartsAtTheNewSizeAndHearsNothing) {
    auto e = makeEngine("empty");
    e->frame(kDt);
    pf::Input::setScreenSize(800, 600);
    e->loadSceneNow("empty");
    e->scene()->createObject("laidOut")->addComponent<Layout>();
    e->frame(kDt);
    e->frame(kDt);
    EXPECT_THAT(journal(), ElementsAreArray({"start@800", "update@800", "update@800"}));
}

}  // namespace
